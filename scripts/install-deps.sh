#!/bin/sh
# Installs the Debian 12 packages that building, running and testing Orvensa need.
# This is the only place that lists them; it does nothing when all are present.
set -eu

PACKAGES="
cmake
g++
make
pkg-config
qt6-base-dev
qt6-translations-l10n
libgl-dev
libgif-dev
libx11-dev
libgtest-dev
libbenchmark-dev
xvfb
xauth
xdotool
x11-utils
imagemagick
fonts-liberation
fonts-liberation2
fonts-dejavu-core
dpkg-dev
lintian
file
appstream
desktop-file-utils
dbus
at-spi2-core
python3-pyatspi
emscripten
node-acorn
chromium
"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    as_root=""
else
    as_root="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$as_root apt-get update -q
# shellcheck disable=SC2086
$as_root apt-get install -y -q --no-install-recommends $missing
