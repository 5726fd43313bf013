# plexaro-cli --help and --version: usage and version on stdout, exit status 0, whatever else
# the command line holds.
include(${SOURCE_DIR}/tests/cli/support/helpers.cmake)

run_cli(r --version)
expect_ok(r "--version")
if(NOT r_out STREQUAL "plexaro-cli 2.0.0\n")
  fail("--version prints '${r_out}'")
endif()

foreach(args "--help" "-h" "info<sc>--help" "render<sc>--width<sc>abc<sc>--help")
  string(REPLACE "<sc>" ";" args "${args}")
  run_cli(r ${args})
  expect_ok(r "${args}")
  foreach(word "Usage: plexaro-cli" "info" "loops" "render" "--shape" "--product" "--material" "--width"
               "--length" "--series" "--multicolor" "--remixes" "--file" "table" "save" "--client" "--magnify" "-o FILE" "--version")
    string(FIND "${r_out}" "${word}" at)
    if(at LESS 0)
      fail("${args}: the usage does not mention ${word}")
    endif()
  endforeach()
endforeach()
