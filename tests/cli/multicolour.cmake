# plexaro-cli --multicolor and table: the colours as written, the table the remixes draw, its
# rows and counts in info, the loops it colours, and the same table from one run to the next.
include(${SOURCE_DIR}/tests/cli/support/helpers.cmake)

set(three "50:7F0000<sc>30:E0C080/tweed/203060<sc>20:206020/plaid/FFFFFF")

# table_of(<var> args...): the table printed for the options, checked line by line: rows
# numbered from 0 in order, three colour numbers each below the number of colours given in
# colours (a variable of the caller).
function(table_of var)
  run_cli(r table ${ARGN})
  expect_ok(r "table ${ARGN}")
  set(${var} "${r_out}" PARENT_SCOPE)
  if(r_out STREQUAL "")
    return()
  endif()
  lines_of(rows "${r_out}")
  set(n 0)
  foreach(row IN LISTS rows)
    if(NOT row MATCHES "^([0-9]+) ([0-9]+) ([0-9]+) ([0-9]+)$")
      fail("table ${ARGN}: row '${row}' is not ROW E0 E1 E2")
      return()
    endif()
    if(NOT CMAKE_MATCH_1 EQUAL n)
      fail("table ${ARGN}: row ${n} is numbered ${CMAKE_MATCH_1}")
      return()
    endif()
    foreach(e ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
      if(NOT e LESS colours)
        fail("table ${ARGN}: row ${n} names colour ${e} of ${colours}")
      endif()
    endforeach()
    math(EXPR n "${n} + 1")
  endforeach()
endfunction()

# The default oval: 1810 loops need 76 rows of 24; the colours keep their order, percentages
# and kinds, and every one of the 228 entries names one of them.
set(colours 3)
run_cli(r info --multicolor "${three}")
expect_ok(r "info, three colours")
if(NOT r_out MATCHES "coloring: multicolor\n.*totalPlacas: 1810\nrows: 76\ncolour 0: 50 7F0000 entries ([0-9]+)\ncolour 1: 30 E0C080/tweed/203060 entries ([0-9]+)\ncolour 2: 20 206020/plaid/FFFFFF entries ([0-9]+)\n$")
  fail("info, three colours:\n${r_out}")
else()
  math(EXPR total "${CMAKE_MATCH_1} + ${CMAKE_MATCH_2} + ${CMAKE_MATCH_3}")
  if(NOT total EQUAL 228 OR CMAKE_MATCH_3 EQUAL 0)
    fail("info, three colours: entries ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3}")
  endif()
endif()

# entries_of(<var> <table> <colour>): how many entries of the table name the colour.
function(entries_of var table colour)
  lines_of(rows "${table}")
  set(n 0)
  foreach(row IN LISTS rows)
    string(REGEX MATCH "^[0-9]+ ([0-9]+) ([0-9]+) ([0-9]+)$" row "${row}")
    foreach(e ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3})
      if(e EQUAL colour)
        math(EXPR n "${n} + 1")
      endif()
    endforeach()
  endforeach()
  set(${var} ${n} PARENT_SCOPE)
endfunction()

# The entry counts of info are those of the table itself.
set(info "${r_out}")
table_of(table --multicolor "${three}")
foreach(c 0 1 2)
  entries_of(count "${table}" ${c})
  string(REGEX MATCH "\ncolour ${c}: [^\n]* entries ([0-9]+)" line "${info}")
  if(NOT CMAKE_MATCH_1 EQUAL count)
    fail("colour ${c}: info counts ${CMAKE_MATCH_1} entries, the table ${count}")
  endif()
endforeach()

# The same options give the same table in every run: each run starts the generator afresh.
table_of(again --multicolor "${three}")
if(NOT again STREQUAL table)
  fail("two runs of the same options give different tables")
endif()

# Each remix draws a new table; without one the design has no rows yet.
table_of(twice --multicolor "${three}" --remixes 2)
if(twice STREQUAL table)
  fail("--remixes 2 gives the table of --remixes 1")
endif()
table_of(once --multicolor "${three}" --remixes=1)
if(NOT once STREQUAL table)
  fail("--remixes 1 is not the default")
endif()
table_of(none --multicolor "${three}" --remixes 0)
if(NOT none STREQUAL "")
  fail("--remixes 0 gives a table:\n${none}")
endif()
expect_info(no_remix ARGS --multicolor "${three}" --remixes 0
  LINES "rows: 0" "colour 0: 50 7F0000 entries 0" "colour 2: 20 206020/plaid/FFFFFF entries 0")

# One colour takes every entry; a design with no loops has no rows.
set(colours 1)
expect_info(one_colour ARGS --multicolor 100:0a0B0c LINES "rows: 76" "colour 0: 100 0A0B0C entries 228")
expect_info(no_loops ARGS --shape fringe --width 1 --length 1 --multicolor 100:7F0000 LINES "loops: 0" "rows: 0")
# The largest table the design can have: 4999 rows.
expect_info(largest ARGS --width 250 --length 413.8 --multicolor "60:7F0000<sc>40:000000"
  LINES "rows: 4999" "totalPlacas: 119974")

# The remix spreads the shares as the percentages ask: with 50 and 50 each colour takes half of
# the entries, up to one pick of rounding.
set(colours 2)
table_of(halves --shape rect --width 60 --length 96 --multicolor "50:7F0000<sc>50:000000")
entries_of(n0 "${halves}" 0)
entries_of(n1 "${halves}" 1)
math(EXPR d "${n0} - ${n1}")
if(d GREATER 1 OR d LESS -1)
  fail("50/50: entries ${n0} and ${n1}")
endif()

# The loops take the table in drawing order: loop k has row k / 24 and entry k % 3 of it.
set(colours 3)
set(small --shape round --width 12 --multicolor "${three}")
table_of(table ${small})
run_cli(r loops ${small})
expect_ok(r "loops of a multicolour design")
lines_of(loops "${r_out}")
lines_of(rows "${table}")
set(hex 7F0000 E0C080 206020)
set(k 0)
foreach(loop IN LISTS loops)
  math(EXPR row "${k} / 24")
  math(EXPR entry "${k} % 3")
  list(GET rows ${row} line)
  string(REPLACE " " ";" line "${line}")
  math(EXPR at "${entry} + 1")
  list(GET line ${at} colour)
  list(GET hex ${colour} want)
  if(NOT loop MATCHES "^[0-9]+ [0-9]+ ${entry} ${want} ")
    fail("loop ${k}: '${loop}' is not strand ${entry} in ${want} (row ${row})")
    break()
  endif()
  math(EXPR k "${k} + 1")
endforeach()
if(k LESS 24)
  fail("the small round rug draws only ${k} loops")
endif()
