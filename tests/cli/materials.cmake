# plexaro-cli materials: the table of each fabric in text, CSV and JSON, counted from the same
# loops that info counts.
include(${SOURCE_DIR}/tests/cli/support/helpers.cmake)

# The loops info reports for a design.
function(info_loops var)
  run_cli(i info ${ARGN})
  string(REGEX MATCH "loops: ([0-9]+)" m "${i_out}")
  set(${var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# A fixed-point figure of three decimals as thousandths.
function(thousandths var text)
  string(REPLACE "." "" t "${text}")
  math(EXPR t "${t}")
  set(${var} "${t}" PARENT_SCOPE)
endfunction()

# The default design as text: the title, a row per strand's fabric, the total, the braid and the
# assumptions.
run_cli(r materials)
expect_ok(r "text")
foreach(part "Oval wool rug, 31 by 50 inches, solid turns: 1808 loops\n"
             "\nFabric       Loops  Feet of strip  Strips   Yards   Pounds\n#7F0000 "
             "\nTotal         1808 " "in a loop on average" "21 strips side by side"
             "12.0 oz per yard" "Rule of thumb, 1 yard per square foot: 9.34 sq ft"
             "Finished size: 30 by 51.25 inches.\n" "\nTo buy, with 10 % spare: "
             "tapered end 10 in of braid; 10 % spare to buy")
  string(FIND "${r_out}" "${part}" at)
  if(at LESS 0)
    fail("text: no '${part}' in\n${r_out}")
  endif()
endforeach()

# Every design's total counts the loops info counts, and its yards agree with the rule of thumb
# within a factor of 1.5.
set(designs
  "--shape|oval"
  "--shape|round|--width|40|--series|24:7F0000,BFBFBF/tweed/000000,00007F<sc>8"
  "--shape|rect|--width|36|--length|60"
  "--shape|fringe|--material|cotton"
  "--product|chairpads|--shape|round|--width|15"
  "--product|placemats|--width|12|--length|18|--series|10:112233,445566,778899/plaid/FFFFFF<sc>22")
foreach(d IN LISTS designs)
  string(REPLACE "|" ";" args "${d}")
  info_loops(loops ${args})

  run_cli(c materials --format csv ${args})
  expect_ok(c "csv ${d}")
  lines_of(rows "${c_out}")
  list(GET rows 0 header)
  list(GET rows -2 total)
  list(GET rows -1 to_buy)
  if(NOT to_buy MATCHES "^To buy with 10 % spare,,,,,,,[0-9]+\\.[0-9]+,")
    fail("csv ${d}: last row ${to_buy}")
  endif()
  if(NOT header STREQUAL "color,red,green,blue,loops,feet,strips,yards,pounds,kind,second_color")
    fail("csv ${d}: header ${header}")
  endif()
  if(NOT total MATCHES "^Total,,,,${loops},")
    fail("csv ${d}: total ${total}, not ${loops} loops")
  endif()

  run_cli(j materials --format=json ${args})
  expect_ok(j "json ${d}")
  string(JSON n ERROR_VARIABLE bad GET "${j_out}" loops)
  if(bad)
    fail("json ${d}: ${bad}\n${j_out}")
    continue()
  endif()
  if(NOT n EQUAL loops)
    fail("json ${d}: ${n} loops, info says ${loops}")
  endif()
  # As written: CMake reads JSON numbers back as doubles of many digits.
  string(REGEX MATCH "\"total\": {[^}]*\"yards\": ([0-9]+\\.[0-9]+)" m "${j_out}")
  set(yards "${CMAKE_MATCH_1}")
  string(REGEX MATCH "\"rule_of_thumb_yards\": ([0-9]+\\.[0-9]+)" m "${j_out}")
  set(rule "${CMAKE_MATCH_1}")
  string(JSON fabrics LENGTH "${j_out}" fabrics)
  string(JSON census LENGTH "${j_out}" census)
  if(fabrics LESS 3 OR census LESS fabrics)
    fail("json ${d}: ${fabrics} fabrics from ${census} census lines")
  endif()
  # A tweed or plaid is one fabric: its second colour has no row of its own.
  if(c_out MATCHES "\n#000000,|\n#FFFFFF,")
    fail("csv ${d}: a row for a colour that no strand is:\n${c_out}")
  endif()
  thousandths(y "${yards}")
  thousandths(t "${rule}")
  math(EXPR over "2 * ${y} - 3 * ${t}")
  math(EXPR under "2 * ${t} - 3 * ${y}")
  if(over GREATER 0 OR under GREATER 0)
    fail("json ${d}: ${yards} yards against the rule of thumb's ${rule}")
  endif()
endforeach()

# Cotton has no weight; wool has one.
run_cli(r materials --material cotton)
expect_ok(r "cotton")
if(r_out MATCHES "Pounds| oz ")
  fail("cotton shows a weight:\n${r_out}")
endif()

# Mistakes are one line on stderr and exit status 2.
foreach(case "--format|xml|is not a format" "info|--format|csv|--format is for materials and plan only"
             "--width|900|--length|1200|")
  string(REPLACE "|" ";" args "${case}")
  list(POP_BACK args message)
  if(NOT args MATCHES "^info")
    list(PREPEND args materials)
  endif()
  run_cli(e ${args})
  if(NOT e_rc EQUAL 2 OR NOT e_out STREQUAL "" OR NOT e_err MATCHES "^plexaro-cli: [^\n]*${message}[^\n]*\n$")
    fail("${case}: exit ${e_rc}, stdout '${e_out}', stderr '${e_err}'")
  endif()
endforeach()
