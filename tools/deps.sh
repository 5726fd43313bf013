#!/bin/sh
# Installs the Debian packages that the build, the program and the tests need.
set -e
PACKAGES="cmake ninja-build g++ ccache pkg-config qt6-base-dev libqt6svg6-dev \
zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-liberation2 poppler-utils locales \
xvfb xdotool x11-utils imagemagick python3 clang-format clang-tidy"
if [ "$(id -u)" -eq 0 ]; then SUDO=; else SUDO=sudo; fi
missing=
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
fi
# A locale with a decimal comma, so that the test of size texts under such a locale runs.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  $SUDO localedef -i de_DE -c -f UTF-8 -A /usr/share/locale/locale.alias de_DE.UTF-8
fi
