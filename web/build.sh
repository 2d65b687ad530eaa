#!/bin/sh
# Builds the web edition into OUT (build-web/site): the core and the raster
# compiled to WebAssembly with Debian's em++, the page, its manifest, its
# service worker, the icons and the one encoder it uses. Static files only.
#   web/build.sh OUT
set -eu
cd "$(dirname "$0")/.."
wyjscie=${1:-build-web/site}
obiekty=$(dirname "$wyjscie")/obj
mkdir -p "$wyjscie" "$obiekty"
web/pakiety.sh

# em++ at -O2 runs a JavaScript optimizer that needs Debian's acorn module.
export NODE_PATH=/usr/share/nodejs
flagi="-std=c++20 -O2 -Wall -Wextra -Wpedantic -Werror -Icore -Iraster"
lista=""
for plik in core/*.cpp raster/*.cpp web/api.cpp; do
    obiekt="$obiekty/$(basename "$plik" .cpp).o"
    if [ ! -f "$obiekt" ] || [ "$plik" -nt "$obiekt" ] || [ -n "$(find core raster -name '*.h' -newer "$obiekt")" ]; then
        # shellcheck disable=SC2086
        em++ $flagi -c "$plik" -o "$obiekt"
    fi
    lista="$lista $obiekt"
done
# The page's module, loaded as an ES module. Its memory grows for the finer
# frames of dense screens; the page takes a fresh view of it for every read.
# shellcheck disable=SC2086
em++ $flagi $lista -o "$wyjscie/orvensa.js" \
    -sMODULARIZE=1 -sEXPORT_ES6=1 -sEXPORT_NAME=utworzModul -sENVIRONMENT=web \
    -sFILESYSTEM=0 -sINITIAL_MEMORY=16777216 -sALLOW_MEMORY_GROWTH=1 \
    -sEXPORTED_RUNTIME_METHODS=HEAPU8,HEAP32

cp web/index.html web/styl.css web/strona.js web/manifest.webmanifest "$wyjscie/"
cp web/node_modules/gifenc/dist/gifenc.esm.js "$wyjscie/gifenc.js"
cp resources/bok.jpg "$wyjscie/"
cp resources/ikona.png "$wyjscie/ikona-32.png"
for rozmiar in 16 22 24 48 64 128 256; do
    cp "resources/ikona-$rozmiar.png" "$wyjscie/"
done

# The service worker keeps every file; its version changes with any of them.
pliki=$(cd "$wyjscie" && ls | grep -v '^sw\.js$' | sort)
wersja=$(cd "$wyjscie" && cat $pliki | sha256sum | cut -c1-16)
lista_js=$(printf '%s\n' "./" $pliki | sed 's/.*/"&"/' | paste -sd, -)
sed -e "s/@WERSJA@/orvensa-$wersja/" -e "s|'@PLIKI@'|$lista_js|" web/sw.js > "$wyjscie/sw.js"
echo "web edition in $wyjscie"
