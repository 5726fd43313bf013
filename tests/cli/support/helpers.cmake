# Helpers of the plexaro-cli tests. Each test script gets CLI (the program), WORK (a directory of
# its own) and SOURCE_DIR.

cmake_minimum_required(VERSION 3.25)

if(NOT CLI OR NOT WORK)
  message(FATAL_ERROR "run with -DCLI=<plexaro-cli> -DWORK=<directory>")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# run_cli(<prefix> args...): runs the program in WORK; sets <prefix>_rc, <prefix>_out and
# <prefix>_err. CMake lists cannot carry a semicolon through function calls, so arguments write
# it as <sc>.
function(run_cli prefix)
  set(cmd "${CLI}")
  foreach(a IN LISTS ARGN)
    string(REPLACE "<sc>" "\\;" a "${a}")
    list(APPEND cmd "${a}")
  endforeach()
  execute_process(COMMAND ${cmd} WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${prefix}_rc "${rc}" PARENT_SCOPE)
  set(${prefix}_out "${out}" PARENT_SCOPE)
  set(${prefix}_err "${err}" PARENT_SCOPE)
endfunction()

# fail(<message>...): reports a failed check and lets the script go on to the next one.
function(fail)
  string(JOIN "" text ${ARGN})
  message(SEND_ERROR "${text}")
endfunction()

# expect_ok(<prefix> <what>): the run succeeded with nothing on stderr.
function(expect_ok prefix what)
  if(NOT "${${prefix}_rc}" STREQUAL "0" OR NOT "${${prefix}_err}" STREQUAL "")
    fail("${what}: exit ${${prefix}_rc}, stderr: ${${prefix}_err}")
  endif()
endfunction()

# lines_of(<var> <text>): the lines of text as a list (the text holds no semicolons).
function(lines_of var text)
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()

# files_in(<var>): the names of the files in WORK, sorted.
function(files_in var)
  file(GLOB names RELATIVE "${WORK}" "${WORK}/*" "${WORK}/.*")
  list(SORT names)
  set(${var} "${names}" PARENT_SCOPE)
endfunction()

# expect_info(<name> ARGS <args>... LINES <lines>...): info succeeds and prints every one of the
# lines.
function(expect_info name)
  cmake_parse_arguments(PARSE_ARGV 1 c "" "" "ARGS;LINES")
  run_cli(r info ${c_ARGS})
  expect_ok(r "${name}")
  lines_of(got "${r_out}")
  foreach(line IN LISTS c_LINES)
    if(NOT line IN_LIST got)
      fail("${name}: no line '${line}' in\n${r_out}")
    endif()
  endforeach()
endfunction()
