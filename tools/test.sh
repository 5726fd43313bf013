#!/bin/sh
# Installs what Plexaro needs, builds it and runs every test, then again under AddressSanitizer
# and UndefinedBehaviorSanitizer. Both builds take compiler warnings for errors.
set -e
cd "$(dirname "$0")/.."
sh tools/deps.sh
# Every source keeps to the checked-in .clang-format (sh tools/format.sh --fix formats them).
sh tools/format.sh --check
# The compiler cache finds what another clone of the repository compiled.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
JOBS=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLEXARO_WERROR=ON
cmake --build build -j "$JOBS"
ctest --test-dir build --output-on-failure -j "$JOBS"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLEXARO_SANITIZE=ON -DPLEXARO_BENCH=OFF -DPLEXARO_WERROR=ON
cmake --build build-sanitize -j "$JOBS"
ctest --test-dir build-sanitize --output-on-failure -j "$JOBS"
