# plexaro-cli loops: one line per loop drawn, in drawing order, with the pixels the surface got.
include(${SOURCE_DIR}/tests/cli/support/helpers.cmake)

set(hex "[0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F]")
set(pt " -?[0-9]+,-?[0-9]+")
set(line_format "^(-?[0-9]+) ([0-9]+) ([0-2]) (${hex})${pt}${pt}${pt}${pt}${pt}$")

# check_loops(<name> <first loop number> <loops expected, or "" for what info says> args...):
# every line is well formed; loop numbers run on by one from the first; strands go 0, 1, 2 from
# the first loop; turns never go back; the count is the one info reports.
function(check_loops name first count)
  run_cli(r loops ${ARGN})
  expect_ok(r "${name}")
  run_cli(i info ${ARGN})
  if(NOT i_out MATCHES "\nloops: ([0-9]+)\n")
    fail("${name}: info has no loops line")
    return()
  endif()
  set(info_loops ${CMAKE_MATCH_1})
  if(count STREQUAL "")
    set(count ${info_loops})
  endif()
  lines_of(lines "${r_out}")
  list(LENGTH lines n)
  if(r_out STREQUAL "")
    set(n 0)
  endif()
  if(NOT n EQUAL count OR NOT n EQUAL info_loops)
    fail("${name}: ${n} lines, info says ${info_loops} loops, expected ${count}")
  endif()
  set(placa ${first})
  set(vuelta 0)
  set(k 0)
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "${line_format}")
      fail("${name}: bad line '${line}'")
      return()
    endif()
    math(EXPR strand "${k} % 3")
    if(NOT CMAKE_MATCH_1 EQUAL placa OR NOT CMAKE_MATCH_3 EQUAL strand OR CMAKE_MATCH_2 LESS vuelta)
      fail("${name}: line ${k} is '${line}', after loop ${placa} of turn ${vuelta} with strand ${strand} due")
      return()
    endif()
    set(vuelta ${CMAKE_MATCH_2})
    math(EXPR placa "${placa} + 1")
    math(EXPR k "${k} + 1")
  endforeach()
endfunction()

check_loops(fringe 0 1968 --shape fringe)
check_loops(round_20 2 498 --shape round --width 20)
check_loops(default_oval 2 "")
check_loops(no_turn 2 0 --shape round --width 2.4)

# The first loops of the fringed rug: the lower and upper loop at the start of the braid just
# below the centre line, at scale 0.3, in the default colours of their strands.
run_cli(r loops --shape fringe)
lines_of(lines "${r_out}")
list(SUBLIST lines 0 3 head)
string(JOIN "\n" head ${head})
set(want "0 1 0 7F0000 1,196 16,196 21,190 13,187 6,190
1 1 1 BFBFBF 9,181 24,181 28,187 21,190 13,187
2 1 2 00007F 16,196 31,196 36,190 28,187 21,190")
if(NOT head STREQUAL want)
  fail("first fringed loops:\n${head}")
endif()

# Magnified about (100, 60) at 0.8: the offset is (266, 159).
run_cli(r loops --shape fringe --magnify 100,60)
string(REGEX MATCH "^[^\n]*" first "${r_out}")
if(NOT first STREQUAL "0 1 0 7F0000 -261,365 -221,365 -209,349 -229,341 -249,349")
  fail("first magnified loop: ${first}")
endif()
