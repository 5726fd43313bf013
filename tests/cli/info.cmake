# plexaro-cli info: the figures of a design, in their order.
include(${SOURCE_DIR}/tests/cli/support/helpers.cmake)

# The default design, line for line.
run_cli(r info)
expect_ok(r "info")
set(expected
"shape: oval
product: rugs
material: wool
coloring: solid
width: 31.00
length: 50.00
w: 24
h: 41
finished: 30 by 51.25 inches
zoom: 0.300000012
")
if(NOT r_out MATCHES "^${expected}loops: [0-9]+\ntotalPlacas: [0-9]+\nseries 0: 24 7F0000 BFBFBF 00007F\n$")
  fail("default design:\n${r_out}")
endif()
# The loops of a spiral layout are numbered from 2, so its total is two more than it draws.
if(r_out MATCHES "loops: ([0-9]+)\ntotalPlacas: ([0-9]+)")
  math(EXPR two "${CMAKE_MATCH_2} - ${CMAKE_MATCH_1}")
  if(NOT two EQUAL 2)
    fail("default oval: totalPlacas is not loops + 2:\n${r_out}")
  endif()
endif()

expect_info(round_20 ARGS --shape round --width 20 --length 90
  LINES "shape: round" "width: 20.00" "length: 20.00" "w: 16" "h: 19" "loops: 498" "totalPlacas: 500"
        "finished: 20 by 20 inches")
# 21 / 1.05 in extended precision is just below 20.
expect_info(round_21 ARGS --shape round --width 21 LINES "w: 16" "h: 19" "length: 21.00")
expect_info(fringe ARGS --shape fringe
  LINES "shape: fringe" "w: 24" "h: 41" "loops: 1968" "totalPlacas: 1968" "zoom: 0.300000012")
expect_info(fringe_small_client ARGS --shape fringe --client 320x240 LINES "zoom: 0.153110042" "loops: 1968")
expect_info(fringe_magnified ARGS --shape fringe --magnify 100,60 LINES "zoom: 0.800000012" "loops: 1968")
expect_info(chair_pad ARGS --product chairpads --width 14 --length 16
  LINES "product: chairpads" "w: 28" "h: 32" "series 0: 28 7F0000 BFBFBF 00007F")
expect_info(placemat ARGS --product=placemats --material=polyester
  LINES "product: placemats" "material: polyester" "w: 82" "series 0: 82 7F0000 BFBFBF 00007F")
# Nine braid widths across lay four turns: eight inches, and the straights one braid width shorter.
expect_info(stair_tread ARGS --shape rect --product stairtreads --material cotton --width 9 --length 30
  LINES "shape: rect" "product: stairtreads" "material: cotton" "w: 9" "h: 30" "width: 9.00" "length: 30.00"
        "finished: 8 by 29 inches")
# The record is taken as given: a 30-inch rug stays a rug, an oval with equal sides an oval.
expect_info(as_given ARGS --width 30 --length 30 LINES "shape: oval" "product: rugs" "w: 24" "h: 24")
expect_info(fractions ARGS --width 2.375 --length 1e1 LINES "width: 2.38" "length: 10.00" "w: 1")
# Too narrow for a turn: nothing is drawn.
expect_info(no_turn ARGS --shape round --width 2.4 LINES "w: 1" "loops: 0" "totalPlacas: 2")

# The keys come in one order whatever the design.
run_cli(r info --shape fringe --series "4<sc>4<sc>4")
expect_ok(r "key order")
string(REGEX REPLACE ":[^\n]*" "" keys "${r_out}")
string(REPLACE "\n" " " keys "${keys}")
if(NOT keys STREQUAL "shape product material coloring width length w h finished zoom loops totalPlacas series 0 series 1 series 2 ")
  fail("key order: ${keys}")
endif()

# A user who writes a decimal comma has it read as the point, and a full stop too; whatever
# follows the number is still refused, and a user of the point is refused the comma.
set(ENV{LC_ALL} de_DE.UTF-8)
expect_info(decimal_comma ARGS --width 36,5 --length=48.25 LINES "width: 36.50" "length: 48.25")
run_cli(r info --width 36,5in)
if(NOT r_rc STREQUAL "2" OR NOT r_err MATCHES "--width: '36,5in' is not a number")
  fail("decimal comma with text after it: exit ${r_rc}, stderr ${r_err}")
endif()
set(ENV{LC_ALL} C)
run_cli(r info --width 36,5)
if(NOT r_rc STREQUAL "2" OR NOT r_err MATCHES "--width: '36,5' is not a number")
  fail("decimal comma in the C locale: exit ${r_rc}, stderr ${r_err}")
endif()
unset(ENV{LC_ALL})
