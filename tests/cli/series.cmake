# plexaro-cli --series: the solid series exactly as written, with default or given colours,
# tweed and plaid strands, and the loops they colour.
include(${SOURCE_DIR}/tests/cli/support/helpers.cmake)

expect_info(defaults_for_missing_colours ARGS --series "24:7F0000,BFBFBF,00007F<sc>16"
  LINES "series 0: 24 7F0000 BFBFBF 00007F" "series 1: 16 7F0000 BFBFBF 00007F")
expect_info(upper_case_output ARGS "--series=10:ff00aa,00Ff00,0000fF"
  LINES "series 0: 10 FF00AA 00FF00 0000FF")
expect_info(tweed_and_plaid ARGS --series 12:7f0000/tweed/ffff00,BFBFBF/plaid/000000,00007F
  LINES "series 0: 12 7F0000/tweed/FFFF00 BFBFBF/plaid/000000 00007F")
expect_info(plaid_third_strand ARGS --series "4<sc>8:111111,222222,333333/plaid/444444"
  LINES "series 0: 4 7F0000 BFBFBF 00007F" "series 1: 8 111111 222222 333333/plaid/444444")
# Counts are taken as written, not fitted to the width (24 half-turns here), and a count of 0 stays.
expect_info(as_written ARGS --series "4<sc>0<sc>4"
  LINES "w: 24" "series 0: 4 7F0000 BFBFBF 00007F" "series 1: 0 7F0000 BFBFBF 00007F" "series 2: 4 7F0000 BFBFBF 00007F")
# Without --series the one series fills the design's width.
expect_info(fitted_to_width ARGS --width 50 LINES "w: 40" "series 0: 40 7F0000 BFBFBF 00007F")
expect_info(fitted_to_product ARGS --product chairpads --width 10 LINES "w: 20" "series 0: 20 7F0000 BFBFBF 00007F")

run_cli(r info --series "24<sc>16")
lines_of(got "${r_out}")
list(FILTER got INCLUDE REGEX "^series")
list(LENGTH got n)
if(NOT n EQUAL 2)
  fail("two series give ${n} series lines")
endif()

# The series colour the loops by turn: with counts 2 and 46, turn 1 takes series 0 and every
# later turn series 1. The fringed rug has 12 turns of 164 loops.
run_cli(r loops --shape fringe --series "2:FF0000,FF0000,FF0000<sc>46:0000FF,0000FF,0000FF")
expect_ok(r "loops by series")
string(REGEX MATCHALL "\n[0-9]+ 1 [0-2] FF0000 " first "\n${r_out}")
string(REGEX MATCHALL "\n[0-9]+ ([2-9]|1[0-2]) [0-2] 0000FF " later "\n${r_out}")
list(LENGTH first n1)
list(LENGTH later n2)
if(NOT n1 EQUAL 164 OR NOT n2 EQUAL 1804)
  fail("loops of turn 1 in series 0: ${n1}, of later turns in series 1: ${n2}")
endif()

# Each strand of a series takes its own colour, tweed and plaid strands their main colour.
run_cli(r loops --shape fringe --series "48:7F0000/tweed/FFFF00,BFBFBF/plaid/000000,00007F")
expect_ok(r "strand colours")
string(REGEX MATCHALL "\n[0-9]+ [0-9]+ 0 7F0000 " s0 "\n${r_out}")
string(REGEX MATCHALL "\n[0-9]+ [0-9]+ 1 BFBFBF " s1 "\n${r_out}")
string(REGEX MATCHALL "\n[0-9]+ [0-9]+ 2 00007F " s2 "\n${r_out}")
list(LENGTH s0 n0)
list(LENGTH s1 n1)
list(LENGTH s2 n2)
if(NOT n0 EQUAL 656 OR NOT n1 EQUAL 656 OR NOT n2 EQUAL 656)
  fail("strand colours: ${n0} ${n1} ${n2} loops of 656 each")
endif()
