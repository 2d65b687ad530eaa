#!/bin/sh
# The site in OUT: the page, its scripts, the module linked in MODUL, the
# manifest and icons, each but the page, the worker and the manifest under
# its content's name, and the service worker, whose version changes with any.
#   web/pliki.sh OUT MODUL     (from the project's root)
set -eu
wyjscie=$1
modul=$2
mkdir -p "$wyjscie"
# Nothing stale stays to be kept by the service worker: all is copied anew.
find "$wyjscie" -maxdepth 1 -type f -delete
cp "$modul/orvensa.js" "$modul/orvensa.wasm" "$wyjscie/"
cp web/index.html web/styl.css web/strona/*.js web/manifest.webmanifest "$wyjscie/"
# The WebM muxer pinned in the npm lock, kept beside the page's own files.
cp web/zewnetrzne/webm-muxer.js "$wyjscie/"
cp web/zewnetrzne/LICENSE.webm-muxer "$wyjscie/webm-muxer.LICENSE.txt"
node web/katalog.mjs tlumaczenia "$wyjscie/katalog.js" "$wyjscie/index.html"
cp resources/bok.jpg "$wyjscie/"
cp resources/ikona.png "$wyjscie/ikona-32.png"
for rozmiar in 16 22 24 48 64 128 256 512; do
    cp "resources/ikona-$rozmiar.png" "$wyjscie/"
done
cp resources/ikona-maskowalna-512.png "$wyjscie/"
pliki=$(node web/odciski.mjs "$wyjscie")
# shellcheck disable=SC2086
wersja=$(cd "$wyjscie" && cat $pliki | sha256sum | cut -c1-16)
lista_js=$(printf '%s\n' "./" $pliki | sed 's/.*/"&"/' | paste -sd, -)
sed -e "s/@WERSJA@/orvensa-$wersja/" -e "s|'@PLIKI@'|$lista_js|" web/sw.js > "$wyjscie/sw.js"

# Each file compressed beside itself, for a server that sends what the
# browser accepts (make serve-web does): gzip always, brotli where it is at hand.
for plik in "$wyjscie"/*; do
    [ -f "$plik" ] || continue
    case $plik in *.gz|*.br|*.png|*.jpg) continue ;; esac
    gzip -9 -n -k -f "$plik"
    if command -v brotli > /dev/null 2>&1; then
        brotli -q 11 -f -k "$plik"
    fi
done
