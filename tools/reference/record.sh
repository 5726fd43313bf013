#!/bin/sh
# Records what plexaro-cli gives for a matrix of designs, so that a change that must keep every
# output can be checked byte for byte:
#
#   sh tools/reference/record.sh build/plexaro-cli /tmp/ref-before
#   ... change the code, rebuild ...
#   sh tools/reference/record.sh build/plexaro-cli /tmp/ref-after
#   diff -r /tmp/ref-before /tmp/ref-after && echo identical
#
# The matrix: every shape and product, three sizes (small, default, large), the fitted and the
# magnified view, solid turns with tweed and plaid strands, and multicolour. For each case it keeps
# everything a user gets, with each command's exit status and messages: loops, info and the flat
# picture as PNG, SVG and PDF in both views; in the fitted view also the table, the design file,
# the materials and the braiding plan as text, CSV and JSON, the printed plan and the order page
# (PDF) and the realistic PNG. A PDF's creation date is blanked, and Qt's hashing is seeded (it
# orders the fonts a PDF embeds), so that two runs compare equal.
# MANIFEST lists a checksum per file, for a quick comparison. JOBS cases run at once (default:
# the number of processors).
set -eu
CLI=$(realpath "$1")
OUT=$2
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
mkdir -p "$OUT"
OUT=$(realpath "$OUT")

SOLID='8:7F0000/tweed/FFFF00,BFBFBF,00007F/plaid/FF0000;6:102030,405060/tweed/708090,A0B0C0;10'
MULTI='50:7F0000;30:BFBFBF/tweed/00007F;20:00FF00/plaid/FF0000'

cases() {
  for shape in oval round rect fringe; do
    for product in rugs chairpads stairtreads placemats; do
      for size in small:10x14 default:31x50 large:100x160; do
        name=${size%%:*}; wl=${size#*:}; w=${wl%x*}; l=${wl#*x}
        for colouring in solid multi; do
          for view in fitted magnified; do
            echo "$shape $product $name $w $l $colouring $view"
          done
        done
      done
    done
  done
}

one() {
  shape=$1 product=$2 name=$3 w=$4 l=$5 colouring=$6 view=$7
  dir="$OUT/$shape-$product-$name-$colouring-$view"
  mkdir -p "$dir"
  if [ "$colouring" = solid ]; then set -- --series "$SOLID"; else set -- --multicolor "$MULTI"; fi
  set -- --shape "$shape" --product "$product" --width "$w" --length "$l" "$@"
  [ "$view" = magnified ] && set -- "$@" --magnify 320,240
  run() { # name, command...
    out=$1; shift
    if "$CLI" "$@" >"$dir/$out" 2>"$dir/$out.err"; then echo 0 >"$dir/$out.rc"; else echo $? >"$dir/$out.rc"; fi
  }
  run loops.txt loops "$@"
  run info.txt info "$@"
  run render.rc.txt render "$@" -o "$dir/render.png"
  run render-svg.rc.txt render "$@" -o "$dir/render.svg"
  run render-pdf.rc.txt render "$@" -o "$dir/render.pdf"
  if [ "$view" = fitted ]; then
    run table.txt table "$@"
    for format in text csv json; do
      run materials.$format materials --format $format "$@"
      run plan.$format plan --format $format "$@"
    done
    run plan-pdf.rc.txt plan "$@" -o "$dir/plan.pdf"
    run order-pdf.rc.txt render --order "$@" -o "$dir/order.pdf"
    run realistic.rc.txt render --look realistic "$@" -o "$dir/realistic.png"
    run save.rc.txt save "$@" -o "$dir/design.RUG"
  fi
  # The only bytes of a PDF that change from run to run.
  for pdf in "$dir"/*.pdf; do
    [ -f "$pdf" ] && LC_ALL=C sed -i 's/CreationDate (D:[^)]*)/CreationDate (D:)/' "$pdf"
  done
  return 0
}

if [ "${3:-}" = --one ]; then shift 3; one "$@"; exit; fi
export CLI OUT SOLID MULTI
export QT_HASH_SEED=0
cases | xargs -P "$JOBS" -L 1 sh "$0" "$CLI" "$OUT" --one
cd "$OUT" && find . -type f ! -name MANIFEST | LC_ALL=C sort | xargs sha256sum >MANIFEST
echo "$(wc -l <MANIFEST) files in $OUT"
