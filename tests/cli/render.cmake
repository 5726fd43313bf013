# plexaro-cli render: PNG, SVG and PDF pictures of the design view; the same options give the
# same bytes, and a picture replaces its file whole.
include(${SOURCE_DIR}/tests/cli/support/helpers.cmake)

# render_to(<file> args...): renders and checks that it succeeded.
function(render_to file)
  run_cli(r render ${ARGN} -o "${file}")
  expect_ok(r "render ${file} ${ARGN}")
  if(NOT EXISTS "${WORK}/${file}")
    fail("render ${file}: no file written")
  endif()
endfunction()

function(expect_same a b what)
  file(SHA256 "${WORK}/${a}" ha)
  file(SHA256 "${WORK}/${b}" hb)
  if(NOT ha STREQUAL hb)
    fail("${what}: ${a} and ${b} differ")
  endif()
endfunction()

function(expect_different a b what)
  file(SHA256 "${WORK}/${a}" ha)
  file(SHA256 "${WORK}/${b}" hb)
  if(ha STREQUAL hb)
    fail("${what}: ${a} and ${b} are the same")
  endif()
endfunction()

# The default colours with tweed and plaid strands in the first turns: only the patterns tell it
# from the plain rug.
set(design --shape fringe --series "6:7F0000/tweed/FFFF00,BFBFBF/plaid/000000,00007F<sc>30")

# The same options, the same bytes.
render_to(a.png ${design})
render_to(b.png ${design})
expect_same(a.png b.png "PNG")
render_to(a.svg ${design})
render_to(b.svg ${design})
expect_same(a.svg b.svg "SVG")

# Other options, other pictures.
render_to(c.png --shape fringe)
expect_different(a.png c.png "tweed and plaid strands")
render_to(d.png ${design} --magnify 200,150)
expect_different(a.png d.png "magnified view")

# A PNG the size of the client area.
render_to(small.PNG --shape fringe --client 300x200)
file(READ "${WORK}/small.PNG" head LIMIT 24 HEX)
if(NOT head STREQUAL "89504e470d0a1a0a0000000d494844520000012c000000c8")
  fail("PNG of 300x200: header ${head}")
endif()

# An SVG of the client area with a fixed title and no date.
render_to(small.svg --shape fringe --client 300x200)
file(READ "${WORK}/small.svg" svg)
foreach(want "viewBox=\"0 0 300 200\"" "<title>Braided rug design</title>")
  string(FIND "${svg}" "${want}" at)
  if(at LESS 0)
    fail("SVG: no ${want}")
  endif()
endforeach()
if(svg MATCHES "20[0-9][0-9]-[01][0-9]-[0-3][0-9]")
  fail("SVG carries a date")
endif()

# An SVG target cannot repeat a bitmap brush: pattern fills come as images, plain fills do not.
render_to(plain.svg --shape fringe)
file(READ "${WORK}/plain.svg" plain)
file(READ "${WORK}/a.svg" patterned)
string(FIND "${plain}" "<image" plain_at)
string(FIND "${patterned}" "<image" patterned_at)
if(NOT plain_at LESS 0 OR patterned_at LESS 0)
  fail("SVG images of pattern fills: plain at ${plain_at}, patterned at ${patterned_at}")
endif()

# A PDF page, written with --output too.
run_cli(r render --shape fringe --output=page.pdf)
expect_ok(r "PDF")
file(READ "${WORK}/page.pdf" pdf LIMIT 5 HEX)
if(NOT pdf STREQUAL "255044462d")
  fail("PDF: does not start with %PDF-: ${pdf}")
endif()

# Rendering over a file replaces it, and leaves no temporary file beside it.
file(WRITE "${WORK}/c.png" "old")
render_to(c.png --shape fringe)
file(READ "${WORK}/c.png" start LIMIT 4 HEX)
if(NOT start STREQUAL "89504e47")
  fail("c.png was not replaced")
endif()
files_in(names)
if(NOT names STREQUAL "a.png;a.svg;b.png;b.svg;c.png;d.png;page.pdf;plain.svg;small.PNG;small.svg")
  fail("files in the work directory: ${names}")
endif()

# --size draws the whole rug at that size: a PNG and an SVG of it, the same bytes each time.
render_to(whole.png --size 300x200)
file(READ "${WORK}/whole.png" head LIMIT 24 HEX)
if(NOT head STREQUAL "89504e470d0a1a0a0000000d494844520000012c000000c8")
  fail("PNG of the whole rug at 300x200: header ${head}")
endif()
render_to(whole.svg --size 800x500)
render_to(again.svg --size 800x500)
expect_same(whole.svg again.svg "SVG of the whole rug")
file(READ "${WORK}/whole.svg" svg)
string(FIND "${svg}" "viewBox=\"0 0 800 500\"" at)
if(at LESS 0)
  fail("SVG of the whole rug: no viewBox of 800 by 500")
endif()
