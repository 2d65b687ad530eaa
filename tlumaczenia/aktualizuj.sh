#!/bin/sh
# Brings the .ts files up to date with the sources, as lupdate sees them: the
# C++ of both faces and the page's own texts (web/teksty.mjs). New texts come
# in unfinished, gone ones vanish.
#   tlumaczenia/aktualizuj.sh SOURCES TS...
set -eu
zrodla=$(cd "$1" && pwd)
shift
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$zrodla"
# What the C++ holds, so that the page's list leaves those texts out.
"$lupdate" -silent -locations none -no-ui-lines -tr-function-alias QT_TRANSLATE_NOOP+=doTlumaczenia \
    core ui dialogs qt srodowisko tools -ts "$tmp/cpp.ts" >/dev/null
node web/teksty.mjs "$zrodla" "$tmp/strona.js" "$tmp/cpp.ts"
for ts in "$@"; do
    "$lupdate" -silent -locations none -no-ui-lines -tr-function-alias QT_TRANSLATE_NOOP+=doTlumaczenia \
        core ui dialogs qt srodowisko tools "$tmp/strona.js" -ts "$ts" >/dev/null
done
