#!/bin/sh
# Installs the Debian 12 packages that Orvensa needs for one purpose:
#   scripts/install-deps.sh [run|test|deb|web|bench]...   (run when none is named)
#     run    build and run the program: compiler, CMake, Qt, a font
#     test   everything the whole test suite needs (all of the groups below)
#     deb    build and check the Debian package
#     web    build the web edition with em++ and serve it
#     bench  the benchmarks, native and in the browser
# This is the only place that lists them; it does nothing when all are present.
set -eu

# What building and running the program itself takes. Qt's X11 and offscreen
# platform plugins come with its libraries; the Polish texts of Qt's own
# dialogs and the faces the window is laid out in are loaded at run time.
# libvpx encodes the videos.
RUN="
cmake
g++
make
pkg-config
qt6-base-dev
libvpx-dev
qt6-translations-l10n
qt6-l10n-tools
libgl-dev
fonts-dejavu-core
fonts-liberation2
"

# node and qrencode make the teacher's worksheets the package carries.
DEB="
nodejs
qrencode
dpkg-dev
lintian
file
appstream
desktop-file-utils
"

# brotli writes the site's .br files beside its .gz ones; qrencode the
# teacher's worksheets' QR codes.
WEB="
emscripten
node-acorn
nodejs
python3
brotli
qrencode
"

BENCH="
libbenchmark-dev
libgtest-dev
libx11-dev
chromium
xvfb
xauth
"

# Test-only: the suites, the real window under Xvfb, the screen reader's bus,
# the fonts the window's layout is checked against, the code checks, clang
# with libFuzzer for the view reader's fuzz test, and the renderer that draws
# the SVG pictures, zbarimg, which reads the worksheets' QR codes back, and
# ffmpeg and libwebm's parser, which read the videos back.
TEST="
$RUN
libgif-dev
libwebm-dev
$DEB
$WEB
$BENCH
xdotool
x11-utils
imagemagick
librsvg2-bin
ffmpeg
fonts-liberation
dbus
at-spi2-core
python3-pyatspi
clang-format
clang-tidy
clang
libclang-rt-dev
zbar-tools
"

[ $# -eq 0 ] && set -- run
wanted=""
for group in "$@"; do
    case $group in
        run) wanted="$wanted $RUN" ;;
        test) wanted="$wanted $TEST" ;;
        deb) wanted="$wanted $RUN $DEB" ;;
        web) wanted="$wanted $RUN $WEB" ;;
        bench) wanted="$wanted $RUN $WEB $BENCH" ;;
        *) echo "install-deps.sh: unknown group '$group' (run, test, deb, web, bench)" >&2; exit 2 ;;
    esac
done

missing=""
for p in $wanted; do
    case " $missing " in *" $p "*) continue ;; esac
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
# Debian's own Node comes without npm, which is a package of its own there;
# a Node from elsewhere brings its npm and conflicts with Debian's.
for p in $wanted; do
    if [ "$p" = nodejs ] && ! command -v npm > /dev/null 2>&1; then
        missing="$missing npm"
        break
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
