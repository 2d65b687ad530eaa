#!/bin/sh
# The WebAssembly wave, built by the web edition's tree from the same core
# objects as its page, run under node against the native one: 100,000 ticks
# with the sliders moved at random (with "tryby", the modes switched and the
# time jumped too), two seeds, the same screen tables, flow of energy and
# times every 100 ticks; with "tryby" also the samples of every kind of wave
# over a period at every amplitude, where phases come to whole turns and
# values to halves.
#   tests/emscripten.sh NATIVE_FINGERPRINT_TOOL WASM_FINGERPRINT_JS [tryby]
set -eu
natywny=$1
wasm=$2
tryby=${3:-}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

przebiegi="1 2026"
if [ -n "$tryby" ]; then
    przebiegi="$przebiegi polowki"
    "$natywny" polowki > "$tmp/natywny-polowki.txt"
    node "$wasm" polowki > "$tmp/wasm-polowki.txt" &
fi
# The two seeds side by side.
for ziarno in 1 2026; do
    # shellcheck disable=SC2086
    "$natywny" "$ziarno" 100000 100 $tryby > "$tmp/natywny-$ziarno.txt"
    # shellcheck disable=SC2086
    node "$wasm" "$ziarno" 100000 100 $tryby > "$tmp/wasm-$ziarno.txt" &
done
wait
for ziarno in $przebiegi; do
    [ -s "$tmp/natywny-$ziarno.txt" ]
    diff -u "$tmp/natywny-$ziarno.txt" "$tmp/wasm-$ziarno.txt"
done
echo "core/ compiles with em++; the WebAssembly wave equals the native one${tryby:+ in every mode}"
