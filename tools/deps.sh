#!/bin/sh
# Installs the Debian packages that the build, the program and the tests need.
set -e
PACKAGES="cmake ninja-build g++ ccache pkg-config qt6-base-dev libqt6svg6-dev \
libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core poppler-utils"
if [ "$(id -u)" -eq 0 ]; then SUDO=; else SUDO=sudo; fi
missing=
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
fi
