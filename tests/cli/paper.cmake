# The paper of every PDF plexaro-cli writes, the design view's and the order page's: that of the
# system's locale, or the one --page names.
include(${SOURCE_DIR}/tests/cli/support/helpers.cmake)

set(ENV{PLEXARO_PICTURES} "${SOURCE_DIR}/resources/pictures")
set(a4 "595.000000 842.000000")
set(letter "612.000000 792.000000")

# Each case: LC_ALL, LC_PAPER, LANG ("-" for unset), the --page option or "-", the paper.
set(cases
  "-|-|-|-|a4"
  "-|-|C.UTF-8|-|a4"
  "-|-|en_US.UTF-8|-|letter"
  "-|-|de_DE.UTF-8|-|a4"
  "-|en_CA.UTF-8|de_DE.UTF-8|-|letter"
  "-|es_MX|-|-|letter"
  "fr_FR.UTF-8|en_US.UTF-8|en_US.UTF-8|-|a4"
  "-|-|de_DE.UTF-8|letter|letter"
  "-|-|en_US.UTF-8|a4|a4")
foreach(c IN LISTS cases)
  string(REPLACE "|" ";" f "${c}")
  list(GET f 0 lc_all)
  list(GET f 1 lc_paper)
  list(GET f 2 lang)
  list(GET f 3 page)
  list(GET f 4 paper)
  foreach(v lc_all lc_paper lang)
    string(TOUPPER "${v}" name)
    if(${v} STREQUAL "-")
      unset(ENV{${name}})
    else()
      set(ENV{${name}} "${${v}}")
    endif()
  endforeach()
  set(option)
  if(NOT page STREQUAL "-")
    set(option --page ${page})
  endif()
  foreach(kind view order)
    set(args render)
    if(kind STREQUAL "order")
      list(APPEND args --order)
    endif()
    run_cli(r ${args} ${option} -o ${kind}.pdf)
    expect_ok(r "${c}: ${kind}")
    file(STRINGS "${WORK}/${kind}.pdf" box REGEX "/MediaBox")
    if(NOT box MATCHES "\\[0 0 ${${paper}}\\]")
      fail("${c}: the ${kind} PDF is not on ${paper} paper: ${box}")
    endif()
  endforeach()
endforeach()
unset(ENV{LC_ALL})
unset(ENV{LC_PAPER})
unset(ENV{LANG})

# --page is for a PDF, and knows two papers.
foreach(bad "render --page letter -o x.png|--page is for a PDF only"
            "save --page a4 -o x.RUG|--page is for a PDF only"
            "render --page legal -o x.pdf|--page: 'legal' is not a paper size \\(a4, letter\\)")
  string(REPLACE "|" ";" f "${bad}")
  list(GET f 0 line)
  list(GET f 1 pattern)
  separate_arguments(args UNIX_COMMAND "${line}")
  run_cli(r ${args})
  if(NOT r_rc STREQUAL "2" OR NOT r_err MATCHES "^plexaro-cli: ${pattern}")
    fail("${line}: exit ${r_rc}, stderr '${r_err}'")
  endif()
endforeach()
