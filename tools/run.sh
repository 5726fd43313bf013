#!/bin/sh
# Installs what Plexaro needs, builds it and starts the program.
set -e
cd "$(dirname "$0")/.."
sh tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target plexaro plexaro-cli
cd resources/pictures 2>/dev/null || true
exec "$OLDPWD/build/plexaro" "$@"
