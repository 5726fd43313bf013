#!/bin/sh
# The C++ sources against the checked-in .clang-format:
#   sh tools/format.sh --check   lists every file that drifts from it and fails if any does
#   sh tools/format.sh --fix     formats those files in place
# It covers src/, tests/, bench/, fuzz/ and tools/, but for the include check's broken tree, whose
# includes are in the order its test expects them. Hand-aligned tables keep their columns
# between "// clang-format off" and "// clang-format on".
set -e
cd "$(dirname "$0")/.."
CLANG_FORMAT=${CLANG_FORMAT:-clang-format}
files=$(git ls-files 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' \
  'fuzz/*.h' 'fuzz/*.cpp' 'tools/*.h' 'tools/*.cpp' | grep -v '^tests/include_graph/')
case "${1:-}" in
  --check)
    # clang-format names each drifting file in its warnings: file:line:column: warning: ...
    drift=$(echo "$files" | xargs -P "${JOBS:-4}" -n 16 "$CLANG_FORMAT" --dry-run --Werror 2>&1 |
      sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: \(warning\|error\): .*/\1/p' | LC_ALL=C sort -u)
    if [ -n "$drift" ]; then
      echo "format.sh: these files drift from .clang-format (sh tools/format.sh --fix formats them):"
      for f in $drift; do echo "  $f"; done
      exit 1
    fi
    echo "format.sh: $(echo "$files" | wc -w) files keep to .clang-format"
    ;;
  --fix)
    echo "$files" | xargs "$CLANG_FORMAT" -i
    ;;
  *)
    echo "usage: sh tools/format.sh --check | --fix" >&2
    exit 2
    ;;
esac
