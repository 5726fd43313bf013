# Fails when a source of the core, or of the main window's logic in ui/, includes a Qt header.
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/platform/*.h ${SOURCE_DIR}/src/platform/*.cpp
  ${SOURCE_DIR}/src/model/* ${SOURCE_DIR}/src/color/* ${SOURCE_DIR}/src/geometry/*
  ${SOURCE_DIR}/src/ui/*)
foreach(f ${sources})
  if(f MATCHES "/platform/qt/")
    continue()
  endif()
  file(STRINGS ${f} lines REGEX "#include[ \t]*[<\"]Q")
  if(lines)
    message(FATAL_ERROR "${f} includes Qt: ${lines}")
  endif()
endforeach()
message(STATUS "core and ui are free of Qt (${CMAKE_CURRENT_LIST_FILE})")
