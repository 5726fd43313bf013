# plexaro-cli --fabrics: a library that cannot be used is one line naming it and exit status 2,
# the file left as it was; a sound one is taken by materials, plan and the realistic render.
include(${SOURCE_DIR}/tests/cli/support/helpers.cmake)

set(good [=[{"fabrics": [{"name": "Navy flannel", "color": "00007F", "kind": "plain", "second_color": "",
  "ounces_per_yard": 12, "width_inches": 54, "on_hand_yards": 2.0, "note": "", "swatch": ""}]}]=])
file(WRITE "${WORK}/good.json" "${good}")
file(WRITE "${WORK}/cut.json" "{\"fabrics\": [{\"name\": \"Navy\"")
file(WRITE "${WORK}/foreign.json" "{\"designs\": []}")
file(WRITE "${WORK}/twice.json"
  "{\"fabrics\": [{\"name\": \"Navy\", \"color\": \"00007F\"}, {\"name\": \"Ink\", \"color\": \"00007f\"}]}")

# expect_refused(<name> <regex> <file> <args>...)
function(expect_refused name pattern path)
  if(EXISTS "${WORK}/${path}")
    file(READ "${WORK}/${path}" before)
  endif()
  run_cli(r ${ARGN})
  if(NOT r_rc STREQUAL "2")
    fail("${name}: exit status ${r_rc}, not 2 (stderr: ${r_err})")
  elseif(NOT r_err MATCHES "^plexaro-cli: [^\n]*\n$")
    fail("${name}: not one line on stderr: '${r_err}'")
  elseif(NOT r_err MATCHES "${pattern}")
    fail("${name}: message '${r_err}' does not match '${pattern}'")
  endif()
  if(NOT r_out STREQUAL "")
    fail("${name}: stdout is not empty: ${r_out}")
  endif()
  if(EXISTS "${WORK}/${path}")
    file(READ "${WORK}/${path}" after)
    if(NOT after STREQUAL before)
      fail("${name}: ${path} was changed")
    endif()
  endif()
endfunction()

expect_refused(damaged "\"cut.json\" is damaged" cut.json materials --fabrics cut.json)
expect_refused(foreign "\"foreign.json\" is not a fabric library" foreign.json plan --fabrics foreign.json)
expect_refused(missing "\"none.json\" cannot be read" none.json materials --fabrics none.json --format json)
expect_refused(two_of_one "\"Navy\" and \"Ink\" are the same fabric" twice.json
  render --look realistic --fabrics twice.json -o rug.png)
expect_refused(empty_name "--fabrics: the file name is empty" good.json materials --fabrics=)
expect_refused(not_for_info "--fabrics is for materials, plan and render --look realistic" good.json
  info --fabrics good.json)
expect_refused(not_for_flat "--fabrics is for materials, plan and render --look realistic" good.json
  render --fabrics good.json -o rug.png)
if(EXISTS "${WORK}/rug.png")
  fail("a refused library left a picture behind")
endif()

foreach(args "materials;--fabrics;good.json" "plan;--fabrics;good.json;--format;csv")
  run_cli(r ${args})
  expect_ok(r "${args}")
endforeach()

# The realistic render draws a fabric with its photo: the dark red of the default design in green.
file(MAKE_DIRECTORY "${WORK}/swatched/swatches")
file(COPY "${SOURCE_DIR}/tests/cli/support/green_swatch.png" DESTINATION "${WORK}/swatched/swatches")
file(WRITE "${WORK}/swatched/fabrics.json"
  "{\"fabrics\": [{\"name\": \"Red wool\", \"color\": \"7F0000\", \"swatch\": \"green_swatch.png\"}]}")
run_cli(plain render --look realistic --size 400x300 -o plain.png)
run_cli(photo render --look realistic --size 400x300 --fabrics swatched/fabrics.json -o photo.png)
expect_ok(plain "render without a library")
expect_ok(photo "render with a swatch")
file(READ "${WORK}/plain.png" plain_png HEX)
file(READ "${WORK}/photo.png" photo_png HEX)
if(plain_png STREQUAL photo_png)
  fail("the swatch photo changed nothing in the realistic render")
endif()
