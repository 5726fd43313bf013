# Fails when a source under src/ includes what its layer may not, and names every file that does.
#   - the core (platform/ without platform/qt/, model/, color/, geometry/) and ui/ include no Qt;
#   - the core includes nothing of ui/, output/, app/, dialogs/, cli/ or platform/qt/;
#   - platform/qt/ includes only platform/ (the Qt adapters sit under everything that uses them);
#   - geometry/ includes only platform/ and geometry/;
#   - output/ includes none of app/, dialogs/ and cli/;
#   - dialogs/ does not include app/;
#   - cli/ includes neither app/ nor dialogs/.
# Run as: cmake -DSOURCE_DIR=<repository> -P check_include_graph.cmake
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
set(broken "")
foreach(rel ${sources})
  # The layer of a file: platform/qt, or the first folder.
  if(rel MATCHES "^platform/qt/")
    set(layer platform/qt)
  else()
    string(REGEX REPLACE "/.*" "" layer "${rel}")
  endif()
  set(core OFF)
  if(layer MATCHES "^(platform|model|color|geometry)$")
    set(core ON)
  endif()

  file(STRINGS ${SOURCE_DIR}/src/${rel} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" inc "${line}")
    if(inc MATCHES "^platform/qt/")
      set(target platform/qt)
    elseif(inc MATCHES "/")
      string(REGEX REPLACE "/.*" "" target "${inc}")
    else()
      set(target "")
    endif()
    set(why "")
    if((core OR layer STREQUAL "ui") AND inc MATCHES "^Q")
      set(why "Qt in ${layer}/")
    elseif(core AND target MATCHES "^(ui|output|app|dialogs|cli|platform/qt)$")
      set(why "the core includes ${target}/")
    elseif(layer STREQUAL "platform/qt" AND target AND NOT target MATCHES "^platform(/qt)?$")
      set(why "platform/qt/ includes ${target}/")
    elseif(layer STREQUAL "geometry" AND target AND NOT target MATCHES "^(platform|geometry)$")
      set(why "geometry/ includes ${target}/")
    elseif(layer STREQUAL "output" AND target MATCHES "^(app|dialogs|cli)$")
      set(why "output/ includes ${target}/")
    elseif(layer STREQUAL "dialogs" AND target STREQUAL "app")
      set(why "dialogs/ includes app/")
    elseif(layer STREQUAL "cli" AND target MATCHES "^(app|dialogs)$")
      set(why "cli/ includes ${target}/")
    endif()
    if(why)
      list(APPEND broken "src/${rel}: #include <${inc}> (${why})")
    endif()
  endforeach()
endforeach()
if(broken)
  list(JOIN broken "\n  " text)
  message(FATAL_ERROR "The include graph breaks its rules:\n  ${text}")
endif()
message(STATUS "the include graph keeps its rules")
