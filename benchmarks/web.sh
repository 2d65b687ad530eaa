#!/bin/sh
# The web edition's figures, in one run: the WebAssembly tick against the
# native one, the page's CPU against the yardstick page, the first frame's
# time, the page's GIF against the frame tool's, and the site's size compressed.
#   benchmarks/web.sh SITE BUILD WASM_FINGERPRINT_JS
# The WebAssembly wave is the web edition's tree's own build of the same objects.
set -eu
cd "$(dirname "$0")/.."
site=$1
build=$2
odcisk=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

teraz() { date +%s%N; }
# Enough ticks that node's own start-up (about 0.1 s) is a small part of the time.
takty=200000
t0=$(teraz); "$build/tests/orvensa-rdzen-odcisk" 1 $takty 0; t1=$(teraz)
node "$odcisk" 1 $takty 0; t2=$(teraz)
awk -v n=$((t1 - t0)) -v w=$((t2 - t1)) -v t=$takty 'BEGIN {
    printf "tick: native %.4f ms, WebAssembly in node %.4f ms, ratio %.1f\n", n / t / 1e6, w / t / 1e6, w / n }'

mkdir -p "$tmp/wzorzec"
# The module's variant with the benchmarks' calls, beside the web build.
cp benchmarks/wzorzec_strony/index.html benchmarks/wzorzec_strony/podloga.html "$(dirname "$odcisk")/proby/orvensa.js" \
    "$(dirname "$odcisk")/proby/orvensa.wasm" "$tmp/wzorzec/"
node benchmarks/web.mjs "$site" "$tmp/wzorzec" "$build/tools/orvensa-klatka"

razem=0
surowe=0
for plik in "$site"/*; do
    # The site's own files, not the compressed copies the build writes beside
    # them, nor the teacher's folder copied in beside them.
    case $plik in *.gz|*.br) continue ;; esac
    [ -f "$plik" ] || continue
    razem=$((razem + $(gzip -9c "$plik" | wc -c)))
    surowe=$((surowe + $(wc -c < "$plik")))
done
echo "site: $surowe bytes, $razem bytes compressed (gzip -9, file by file)"
