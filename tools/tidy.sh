#!/bin/sh
# Runs clang-tidy with the checked-in .clang-tidy over the program's sources (src/), and fails on
# any finding. It takes a few minutes, so it is not part of tools/test.sh:
#   sh tools/tidy.sh              every source
#   sh tools/tidy.sh src/cli/*.cpp  the files named
# It configures a build tree of its own (build-tidy, or $BUILD) for the compile commands.
set -e
cd "$(dirname "$0")/.."
CLANG_TIDY=${CLANG_TIDY:-clang-tidy}
B=${BUILD:-build-tidy}
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S . -B "$B" -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DPLEXARO_BENCH=OFF -DBUILD_TESTING=OFF >/dev/null
# The files Qt's meta-object compiler reads are made by the build; the sources include them.
cmake --build "$B" --target plexaro_app_autogen plexaro_output_autogen plexaro_qt_autogen >/dev/null 2>&1 || true
if [ $# -gt 0 ]; then files="$*"; else files=$(git ls-files 'src/*.cpp'); fi
echo "$files" | tr ' ' '\n' | xargs -P "$JOBS" -n 4 "$CLANG_TIDY" -p "$B" --quiet
echo "tidy.sh: clang-tidy finds nothing in $(echo "$files" | wc -w) files"
