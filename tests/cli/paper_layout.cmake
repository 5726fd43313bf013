# The check of printed tables (tests/support/paper_layout.py) on small pages of word boxes made
# here: it passes a sound table and names each fault that a table on paper can have.
include(${SOURCE_DIR}/tests/cli/support/helpers.cmake)
find_program(PYTHON python3 REQUIRED)
set(check ${SOURCE_DIR}/tests/support/paper_layout.py)

# bbox(<file> <word>...): a pdftotext -bbox file of pages 200 points wide; a word is
# "x0 x1 y text", one point high, and "PAGE" starts a page.
function(bbox file)
  set(out "<doc>\n")
  set(open 0)
  foreach(w IN LISTS ARGN)
    if(w STREQUAL "PAGE")
      if(open)
        string(APPEND out "</page>\n")
      endif()
      string(APPEND out "<page width=\"200.000000\" height=\"200.000000\">\n")
      set(open 1)
    else()
      string(REPLACE " " ";" f "${w}")
      list(GET f 0 x0)
      list(GET f 1 x1)
      list(GET f 2 y)
      list(GET f 3 text)
      math(EXPR y1 "${y} + 8")
      string(APPEND out "<word xMin=\"${x0}\" yMin=\"${y}\" xMax=\"${x1}\" yMax=\"${y1}\">${text}</word>\n")
    endif()
  endforeach()
  string(APPEND out "</page>\n</doc>\n")
  file(WRITE "${WORK}/${file}" "${out}")
endfunction()

# A page of the table Name | Qty under its titles, and its page number.
set(titles "10 30 10 Name" "80 95 10 Qty")
set(footer "80 84 190 Page" "86 88 190 1" "90 94 190 of" "96 98 190 1")
set(rows "10 28 22 wool" "85 95 22 12" "10 24 34 red" "26.5 44 34 blue" "90 95 34 3")

# case name | expected message (empty: passes) | the words, between commas, with <titles>, <rows>
# and <footer> standing for the lists above
set(cases
  "sound||PAGE,<titles>,<rows>,<footer>"
  "a wrapped cell continues its row||PAGE,<titles>,10 28 22 wool,85 95 22 12,10 25 30 (yarn),10 24 42 red,90 95 42 3,<footer>"
  "two cells run together|Name 'red blue 3'|PAGE,<titles>,10 28 22 wool,85 95 22 12,10 24 34 red,26.5 88 34 blue,90 95 34 3,<footer>"
  "a cell runs into the next column's space|Name 'woollen' .* ends at 83.0, where Qty 'Qty'|PAGE,<titles>,10 83 22 woollen,90 95 22 1,<footer>"
  "a figure out of line|'12' .* lines up with no column|PAGE,<titles>,10 28 22 wool,83 93 22 12,<footer>"
  "a title runs into the next|Name 'Name' .* ends at 78.0|PAGE,10 78 10 Name,80 95 10 Qty,10 28 22 wool,85 95 22 12,<footer>"
  "a word past the page|'12' runs past the page|PAGE,10 30 10 Name,190 205 10 Qty,10 28 22 wool,195 205 22 12,<footer>"
  "the page number moves|page 2: '\\^Page' at 191.00|PAGE,<titles>,<rows>,<footer>,PAGE,<titles>,<rows>,80 84 191 Page,86 88 191 2,90 94 191 of,96 98 191 2"
  "rows missing|2 rows, not 3|PAGE,<titles>,<rows>,<footer>"
  "no titles|no page has the titles|PAGE,<rows>,<footer>")
foreach(c IN LISTS cases)
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 name)
  list(GET parts 1 expected)
  list(GET parts 2 words)
  string(REPLACE "," ";" words "${words}")
  string(REPLACE "<titles>" "${titles}" words "${words}")
  string(REPLACE "<rows>" "${rows}" words "${words}")
  string(REPLACE "<footer>" "${footer}" words "${words}")
  bbox(page.html ${words})
  set(count)
  if(name STREQUAL "rows missing")
    set(count --count 3)
  endif()
  execute_process(COMMAND ${PYTHON} ${check} ${WORK}/page.html --table "Name:L,Qty:R" --first "^[a-z]" ${count}
    --fixed "^Page"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expected STREQUAL "")
    if(NOT rc EQUAL 0 OR NOT out MATCHES "Name...Qty: 2 rows")
      fail("${name}: exit ${rc}, ${out}${err}")
    endif()
  elseif(rc EQUAL 0 OR NOT err MATCHES "${expected}")
    fail("${name}: exit ${rc}, not '${expected}' in: ${err}")
  endif()
endforeach()
