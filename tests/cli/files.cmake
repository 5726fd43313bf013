# plexaro-cli save and --file: a design saved and read again is described, listed and drawn as
# the options describe it; a file is used as read; files that cannot be used are refused.
include(${SOURCE_DIR}/tests/cli/support/helpers.cmake)

# expect_same_output(<what> <args a> -- <args b>): both runs succeed and print the same.
function(expect_same_output what)
  list(FIND ARGN "--" at)
  list(SUBLIST ARGN 0 ${at} a)
  math(EXPR from "${at} + 1")
  list(SUBLIST ARGN ${from} -1 b)
  run_cli(ra ${a})
  expect_ok(ra "${what}: ${a}")
  run_cli(rb ${b})
  expect_ok(rb "${what}: ${b}")
  if(NOT ra_out STREQUAL rb_out)
    fail("${what}: '${a}' prints\n${ra_out}\nbut '${b}' prints\n${rb_out}")
  endif()
  if(ra_out STREQUAL "")
    fail("${what}: nothing printed")
  endif()
endfunction()

# The default design: the 17-byte record and one series of 20 bytes.
run_cli(r save -o default.RUG)
expect_ok(r "save the default design")
file(SIZE "${WORK}/default.RUG" size)
if(NOT size EQUAL 37)
  fail("the default design saves to ${size} bytes, not 37")
endif()

# Round trips: each design saved, then read, is the design of its options to info, loops, table
# and materials. The first multicolour design is saved after two remixes, which reading does
# not repeat.
set(d_default)
set(d_solid --shape rect --product chairpads --material cotton --width 14.5 --length 17
  --series "10:7F0000/tweed/FFFF00,BFBFBF,00007F/plaid/102030<sc>6<sc>8:FFFFFF,BFBFBF/plaid/090807,000000")
set(d_round --shape round --width 20 --series "24:7F0000,BFBFBF,00007F<sc>8")
set(multi_colours --multicolor "50:7F0000<sc>30:E0C080/tweed/203060<sc>20:206020/plaid/FFFFFF")
set(d_multi ${multi_colours} --remixes 2)
set(d_multi_fringe --shape fringe --product placemats --material polyester --width 12 --length 18
  --multicolor "1:000000<sc>99:FFFFFF/tweed/000000")
foreach(name default solid round multi multi_fringe)
  run_cli(r save ${d_${name}} -o ${name}.RUG)
  expect_ok(r "save ${name}")
  expect_same_output("info of ${name}" info ${d_${name}} -- info --file ${name}.RUG)
  expect_same_output("loops of ${name}" loops ${d_${name}} -- loops --file ${name}.RUG)
  expect_same_output("materials of ${name}" materials --format csv ${d_${name}} -- materials --file ${name}.RUG --format csv)
  # Saving again gives the same bytes.
  run_cli(r save ${d_${name}} -o again.RUG)
  file(SHA256 "${WORK}/${name}.RUG" first)
  file(SHA256 "${WORK}/again.RUG" second)
  if(NOT first STREQUAL second)
    fail("${name}: two saves of the same options differ")
  endif()
endforeach()
foreach(name multi multi_fringe)
  expect_same_output("table of ${name}" table ${d_${name}} -- table --file ${name}.RUG)
endforeach()

# A file read and remixed draws as the options remixed as often in a fresh run do; reading
# alone draws nothing new.
expect_same_output("file remixed once" table --file multi.RUG --remixes 1 -- table ${multi_colours} --remixes 1)
run_cli(r table --file multi.RUG --remixes 1)
expect_ok(r "table of a file remixed")
run_cli(r2 table --file multi.RUG)
if(r_out STREQUAL r2_out)
  fail("--remixes 1 with --file changed nothing")
endif()

# Only the view and the command's own options go with --file.
expect_info(file_client ARGS --file default.RUG --client 320x240 LINES "zoom: 0.153110042" "loops: 1808")
expect_info(file_magnified ARGS --file=default.RUG --magnify 100,60 LINES "zoom: 0.800000012")
run_cli(r render --file multi.RUG --client 200x150 -o multi.png)
expect_ok(r "render of a file")
file(READ "${WORK}/multi.png" head LIMIT 4 HEX)
if(NOT head STREQUAL "89504e47")
  fail("render --file wrote no PNG")
endif()
# Set up from the options, a multicolour design shows its braid's free end below the last turn,
# as the design dialog leaves it; opened from its file it is trimmed as any opened design is.
run_cli(r render ${d_multi} --client 200x150 -o options.png)
expect_ok(r "render of the options")
file(SHA256 "${WORK}/options.png" a)
file(SHA256 "${WORK}/multi.png" b)
if(a STREQUAL b)
  fail("the multicolour design set up and opened draw alike")
endif()
set(ENV{PLEXARO_PICTURES} "${SOURCE_DIR}/resources/pictures")
run_cli(r render --file multi.RUG --order -o order.pdf)
expect_ok(r "order page of a file")

# A save replaces the file whole.
file(WRITE "${WORK}/old.RUG" "not a design at all, and longer than any design here is")
run_cli(r save --shape round --width 20 -o old.RUG)
expect_ok(r "save over a file")
expect_same_output("replaced file" info --shape round --width 20 -- info --file old.RUG)

# write_bytes(<file> <bytes>): writes bytes a CMake string cannot hold, NUL among them, given
# as printf's \xHH escapes.
function(write_bytes file bytes)
  execute_process(COMMAND printf "${bytes}" OUTPUT_FILE "${WORK}/${file}" RESULT_VARIABLE rc)
  if(NOT rc STREQUAL "0")
    message(FATAL_ERROR "printf could not write ${file}")
  endif()
endfunction()

# A file cut short is used as far as it goes, with a warning: here a round multicolour record of
# 257 rows holds two bytes of its table; the material and product codes it holds are kept as
# read.
write_bytes(cut.RUG "\\x00\\x01\\x00\\x07\\x01\\x01\\x00\\x04\\x09\\x00\\x00\\xF8\\x41\\x00\\x00\\xF8\\x41\\x01\\x01\\x05\\x05")
run_cli(r info --file cut.RUG)
if(NOT r_rc STREQUAL "0")
  fail("a file cut short: exit ${r_rc}: ${r_err}")
endif()
if(NOT r_err MATCHES "^plexaro-cli: warning: cut.RUG: the design file is cut short: it ends inside row 1 of the 257 rows[^\n]*\n$")
  fail("a file cut short: stderr '${r_err}'")
endif()
foreach(line "shape: round" "material: unknown (263)" "product: unknown (2308)" "coloring: multicolor" "rows: 257")
  string(FIND "${r_out}" "${line}\n" at)
  if(at LESS 0)
    fail("a file cut short: no '${line}' in\n${r_out}")
  endif()
endforeach()

# Files whose record no design has are refused, named, whatever else they hold.
string(ASCII 1 one)
string(REPEAT "${one}" 21 ones)
file(WRITE "${WORK}/ones.RUG" "${ones}")
file(WRITE "${WORK}/notes.txt" "This is a plain text file and not a design at all.\n")
foreach(case
    "ones.RUG|its shape code is 257, not 0 to 3"
    "notes.txt|its shape code is 26984, not 0 to 3")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 why)
  run_cli(r info --file ${name})
  if(NOT r_rc STREQUAL "2" OR NOT r_err STREQUAL "plexaro-cli: ${name}: not a Plexaro design file: ${why}\n")
    fail("not a design: ${name}: exit ${r_rc}, stderr '${r_err}'")
  endif()
endforeach()

# A multicolour table longer than any design can have is refused: the file is damaged.
write_bytes(long.RUG "\\x00\\x00\\x00\\x00\\x00\\x01\\x00\\x00\\x00\\x00\\x00\\xF8\\x41\\x00\\x00\\x48\\x42\\x7F\\x7F")
run_cli(r table --file long.RUG)
if(NOT r_rc STREQUAL "2" OR NOT r_err MATCHES "^plexaro-cli: long.RUG: damaged design file: the multicolour table has 32639 rows[^\n]*\n$")
  fail("a table too long: exit ${r_rc}, stderr '${r_err}'")
endif()

# A solid design file has no table to show or remix.
run_cli(r table --file default.RUG)
if(NOT r_rc STREQUAL "2" OR NOT r_err MATCHES "the design is solid")
  fail("table of a solid file: exit ${r_rc}, stderr '${r_err}'")
endif()
run_cli(r info --file default.RUG --remixes 1)
if(NOT r_rc STREQUAL "2" OR NOT r_err MATCHES "^plexaro-cli: --remixes: default.RUG holds no multicolour design\n$")
  fail("remix of a solid file: exit ${r_rc}, stderr '${r_err}'")
endif()
