# plexaro-cli render --order: the printed order page, one PDF page with the order picture and the
# design's order form under it; errors leave nothing behind.
include(${SOURCE_DIR}/tests/cli/support/helpers.cmake)

# Run from a directory without pictures and with no folder named for them, the program of a
# build tree finds the pictures beside itself.
unset(ENV{PLEXARO_PICTURES})
run_cli(r render --order -o beside.pdf)
expect_ok(r "render --order, pictures beside the program")
if(NOT EXISTS "${WORK}/beside.pdf")
  fail("render --order, pictures beside the program: no file written")
endif()
file(REMOVE "${WORK}/beside.pdf")

set(ENV{PLEXARO_PICTURES} "${SOURCE_DIR}/resources/pictures")

run_cli(r render --order --series "16<sc>8:00A000,BFBFBF,00007F" -o order.pdf)
expect_ok(r "render --order")
if(NOT EXISTS "${WORK}/order.pdf")
  fail("render --order: no file written")
else()
  file(READ "${WORK}/order.pdf" pdf)
  string(FIND "${pdf}" "%PDF" head)
  string(FIND "${pdf}" "/Count 1" pages)
  if(NOT head EQUAL 0 OR pages LESS 0)
    fail("render --order: not a PDF of one page")
  endif()
  # The text itself is compressed in the file; read it back where the machine has a reader.
  find_program(PDFTOTEXT pdftotext)
  if(PDFTOTEXT)
    execute_process(COMMAND ${PDFTOTEXT} -layout "${WORK}/order.pdf" - OUTPUT_VARIABLE text)
    foreach(want "RUG DATA" "31.00,50.00,0,0,0,0"
                 "127,0,0,191,191,191,0,0,127,-1,-1,-1,-1,-1,-1,-1,-1,-1,0,0,0,0,0,0,8,"
                 "0,160,0,191,191,191,0,0,127,-1,-1,-1,-1,-1,-1,-1,-1,-1,0,0,0,0,0,0,4,")
      string(FIND "${text}" "${want}" at)
      if(at LESS 0)
        fail("render --order: the page does not read '${want}':\n${text}")
      endif()
    endforeach()
  endif()
  # The form's text is in the program's own face: a machine with other fonts and no DejaVu
  # writes the same bytes, the creation date aside.
  set(bare "$ENV{FONTCONFIG_FILE}")
  set(ENV{FONTCONFIG_FILE} "${SOURCE_DIR}/tests/fonts/other.conf")
  run_cli(o render --order --series "16<sc>8:00A000,BFBFBF,00007F" -o other.pdf)
  set(ENV{FONTCONFIG_FILE} "${bare}")
  expect_ok(o "render --order under other fonts")
  file(READ "${WORK}/order.pdf" a HEX)
  file(READ "${WORK}/other.pdf" b HEX)
  file(REMOVE "${WORK}/other.pdf")
  # "(D:" and the digits of the date.
  string(REGEX REPLACE "28443a(3[0-9])+" "" a "${a}")
  string(REGEX REPLACE "28443a(3[0-9])+" "" b "${b}")
  if(NOT a STREQUAL b)
    fail("render --order: other fonts give other bytes")
  endif()
endif()

# expect_refused(<name> <regex of the message> <args>...): exit status 2, one line naming the
# problem, and no file but order.pdf in the work directory.
function(expect_refused name pattern)
  run_cli(r ${ARGN})
  if(NOT r_rc STREQUAL "2" OR NOT r_err MATCHES "^plexaro-cli: [^\n]*\n$" OR NOT r_err MATCHES "${pattern}")
    fail("${name}: exit ${r_rc}, stderr '${r_err}'")
  endif()
  files_in(names)
  if(NOT names STREQUAL "order.pdf")
    fail("${name}: files in the work directory: ${names}")
  endif()
endfunction()

expect_refused(png "writes a PDF" render --order -o order.png)
expect_refused(info "for render only" info --order)
expect_refused(value "--order takes no value" render --order=yes -o x.pdf)

# The picture is looked for in the working folder first, and read as a BMP only: a picture of
# another kind under its name is refused, not printed.
unset(ENV{PLEXARO_PICTURES})
run_cli(r render -o drawn.png)
file(RENAME "${WORK}/drawn.png" "${WORK}/RUGORDER.BMP")
run_cli(r render --order -o png.pdf)
if(NOT r_rc STREQUAL "2" OR NOT r_err MATCHES "RUGORDER.BMP could not be read \\(it is not a BMP picture\\)"
   OR EXISTS "${WORK}/png.pdf")
  fail("a PNG named RUGORDER.BMP: exit ${r_rc}, stderr '${r_err}'")
endif()
file(REMOVE "${WORK}/RUGORDER.BMP")

file(MAKE_DIRECTORY "${WORK}/empty")
set(ENV{PLEXARO_PICTURES} "${WORK}/empty")
file(REMOVE_RECURSE "${WORK}/empty")
# The folder named for the pictures is the only one searched, and the message says so.
expect_refused(missing "RUGORDER.BMP.*folders searched.*${WORK}/empty" render --order -o missing.pdf)
