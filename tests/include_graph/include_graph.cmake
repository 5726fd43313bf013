# The include graph of src/ keeps its rules, and the check would notice if it did not: run on a
# small tree where each rule is broken once, beside includes that every rule allows, it must fail
# and name exactly the broken ones.
set(check ${SOURCE_DIR}/cmake/check_include_graph.cmake)

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -P ${check}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "src/ breaks the include rules:\n${err}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR}/tests/include_graph/broken -P ${check}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "the check passed a tree that breaks every rule")
endif()
# Only the report's own lines: the path of the check itself may hold "src/" too, when the
# checkout lies in a folder of that name.
string(REGEX MATCHALL "src/[^ \n]*: #include <[^>\n]*> \\([^)\n]*\\)" named "${err}")
set(expected
  "src/cli/order.cpp: #include <app/printing.h> (cli/ includes app/)"
  "src/dialogs/about.cpp: #include <app/frame.h> (dialogs/ includes app/)"
  "src/geometry/curva.cpp: #include <model/rug.h> (geometry/ includes model/)"
  "src/model/rug.cpp: #include <QImage> (Qt in model/)"
  "src/model/rug.cpp: #include <ui/pages.h> (the core includes ui/)"
  "src/model/rug.cpp: #include <output/plan_printout.h> (the core includes output/)"
  "src/output/printout.cpp: #include <dialogs/export_dialog.h> (output/ includes dialogs/)"
  "src/platform/qt/qt_dc.cpp: #include <ui/pages.h> (platform/qt/ includes ui/)"
  "src/ui/pages.cpp: #include <QString> (Qt in ui/)")
if(NOT "${named}" STREQUAL "${expected}")
  string(REPLACE ";" "\n  " named "${named}")
  string(REPLACE ";" "\n  " expected "${expected}")
  message(FATAL_ERROR "the check named\n  ${named}\ninstead of\n  ${expected}")
endif()
