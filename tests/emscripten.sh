#!/bin/sh
# core/ and raster/ compiled with Debian's em++, warnings as errors, and the
# WebAssembly wave run under node against the native one, 100,000 ticks with
# the sliders moved at random, two seeds: the same screen
# tables and times, tick for tick.
#   tests/emscripten.sh SOURCES NATIVE_FINGERPRINT_TOOL [WEB_OBJECTS]
# With WEB_OBJECTS, the folder where the web edition's build left its em++
# objects of core/ and raster/ (same flags), those are linked, not compiled again.
set -eu
zrodla=$1
natywny=$2
gotowe=${3:-}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# em++ at -O2 runs a JavaScript optimizer that needs Debian's acorn module.
export NODE_PATH=/usr/share/nodejs

flagi="-std=c++20 -O2 -Wall -Wextra -Wpedantic -Werror -I$zrodla/core -I$zrodla/raster"
obiekty=""
for plik in "$zrodla"/core/*.cpp "$zrodla"/raster/*.cpp; do
    obiekt="${gotowe:-$tmp}/$(basename "$plik" .cpp).o"
    if [ -z "$gotowe" ]; then
        # shellcheck disable=SC2086
        em++ $flagi -c "$plik" -o "$obiekt"
    fi
    obiekty="$obiekty $obiekt"
done
# shellcheck disable=SC2086
em++ $flagi "$zrodla/tests/rdzen_odcisk.cpp" $obiekty -o "$tmp/odcisk.js" \
    -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 -sSINGLE_FILE=1

# The two seeds side by side: each run is minutes of software quad precision.
for ziarno in 1 2026; do
    "$natywny" "$ziarno" 100000 10000 > "$tmp/natywny-$ziarno.txt"
    node "$tmp/odcisk.js" "$ziarno" 100000 10000 > "$tmp/wasm-$ziarno.txt" &
done
wait
for ziarno in 1 2026; do
    [ -s "$tmp/natywny-$ziarno.txt" ]
    diff -u "$tmp/natywny-$ziarno.txt" "$tmp/wasm-$ziarno.txt"
done
echo "core/ and raster/ compile with em++; the WebAssembly wave equals the native one"
