#!/bin/sh
# The WebAssembly wave, built by the web edition's tree from the same core
# objects as its page, run under node against the native one: 100,000 ticks
# with the sliders moved, the modes switched and the time jumped at random,
# two seeds, the same screen tables, flow of energy and times every 100
# ticks.
#   tests/emscripten.sh NATIVE_FINGERPRINT_TOOL WASM_FINGERPRINT_JS
set -eu
natywny=$1
wasm=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The two seeds side by side.
for ziarno in 1 2026; do
    "$natywny" "$ziarno" 100000 100 > "$tmp/natywny-$ziarno.txt"
    node "$wasm" "$ziarno" 100000 100 > "$tmp/wasm-$ziarno.txt" &
done
wait
for ziarno in 1 2026; do
    [ -s "$tmp/natywny-$ziarno.txt" ]
    diff -u "$tmp/natywny-$ziarno.txt" "$tmp/wasm-$ziarno.txt"
done
echo "core/ compiles with em++; the WebAssembly wave equals the native one"
