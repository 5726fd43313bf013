# plexaro-cli --units: sizes typed in centimetres are the same design as in inches, and info,
# materials and plan write their figures in the unit, their keys and columns named by it.
include(${SOURCE_DIR}/tests/cli/support/helpers.cmake)

# 80 by 127 cm is 31.496063 by 50 inches: the same loops, pixel for pixel.
run_cli(cm loops --units cm --width 80 --length 127)
run_cli(in loops --width 31.496063 --length 50)
expect_ok(cm "loops in cm")
expect_ok(in "loops in inches")
if(NOT cm_out STREQUAL in_out OR cm_out STREQUAL "")
  fail("80 by 127 cm does not lay out as 31.496063 by 50 inches")
endif()
# The unit may come after the sizes it is for.
run_cli(late loops --width 80 --length 127 --units cm)
if(NOT late_out STREQUAL cm_out)
  fail("--units after the sizes does not apply to them")
endif()

# info: the sizes as typed and the finished size, in the unit.
run_cli(i info --units cm --width 80 --length 127)
expect_ok(i "info in cm")
foreach(line "width: 80.00" "length: 127.00" "finished: 76.2 by 127 cm")
  string(FIND "${i_out}" "\n${line}\n" at)
  if(at LESS 0)
    fail("info in cm: no '${line}' in\n${i_out}")
  endif()
endforeach()

# materials: metres of strip and of fabric, kilograms, the finished size in cm; JSON keys say so.
run_cli(t materials --units cm)
expect_ok(t "materials text in cm")
foreach(part "Oval wool rug, 78.7 by 127 cm" "Finished size: 76.2 by 130.2 cm." "Metres of strip" "Kilograms"
             "metres of fabric" "m long along its centre line, 1.542 cm a loop")
  string(FIND "${t_out}" "${part}" at)
  if(at LESS 0)
    fail("materials in cm: no '${part}' in\n${t_out}")
  endif()
endforeach()
run_cli(j materials --units cm --format json)
expect_ok(j "materials json in cm")
string(JSON width ERROR_VARIABLE bad GET "${j_out}" finished_cm width)
string(JSON metres ERROR_VARIABLE bad2 GET "${j_out}" total metres)
string(JSON fabric ERROR_VARIABLE bad3 GET "${j_out}" total fabric_metres)
string(JSON kilograms ERROR_VARIABLE bad4 GET "${j_out}" total kilograms)
if(bad OR bad2 OR bad3 OR bad4 OR NOT width EQUAL 76.2 OR j_out MATCHES "\"(feet|yards|pounds)\"")
  fail("materials json in cm: ${bad} ${bad2} ${bad3} ${bad4}\n${j_out}")
endif()
run_cli(c materials --units cm --format csv)
lines_of(rows "${c_out}")
list(GET rows 0 header)
if(NOT header STREQUAL "color,red,green,blue,loops,metres,strips,fabric_metres,kilograms,kind,second_color")
  fail("materials csv in cm: header ${header}")
endif()

# plan: lengths along the braid in cm, strip in metres.
run_cli(p plan --units cm --format csv)
expect_ok(p "plan csv in cm")
lines_of(rows "${p_out}")
list(GET rows 0 header)
if(NOT header STREQUAL "strand,run,from_loop,to_loop,from_turn,to_turn,series,colour,kind,second_colour,loops,metres,from_cm,to_cm")
  fail("plan csv in cm: header ${header}")
endif()
run_cli(pt plan --units cm)
if(NOT pt_out MATCHES "a straight run of 54 cm \\(the finished length, 130.2, less the finished width, 76.2\\)")
  fail("plan text in cm:\n${pt_out}")
endif()

# A unit the program has not is refused, naming the ones it has.
run_cli(e info --units mm)
if(NOT e_rc EQUAL 2 OR NOT e_err MATCHES "--units: .mm. is not a unit \\(in, cm\\)")
  fail("--units mm: exit ${e_rc}, stderr ${e_err}")
endif()
