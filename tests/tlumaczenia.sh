#!/bin/sh
# Every text the sources mark for translation is translated, in every
# language, and no translation is left of a text the sources no longer have:
# lupdate brings a copy of each .ts file up to date with the sources, and
# then none may hold an unfinished, vanished or obsolete entry.
#   tests/tlumaczenia.sh SOURCES
set -eu
zrodla=$1
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$zrodla"
wynik=0
for ts in tlumaczenia/*.ts; do
    kopia="$tmp/$(basename "$ts")"
    cp "$ts" "$kopia"
    "$lupdate" -silent -locations none -no-ui-lines \
        -tr-function-alias QT_TRANSLATE_NOOP+=doTlumaczenia \
        core ui dialogs qt srodowisko tools -ts "$kopia" >/dev/null
    if grep -n -B2 -E 'type="(unfinished|vanished|obsolete)"' "$kopia"; then
        echo "$ts: the texts above are not translated, or no longer in the sources" >&2
        wynik=1
    fi
    if ! cmp -s "$ts" "$kopia"; then
        diff "$ts" "$kopia" >&2 || true
        echo "$ts: not as lupdate writes it from the sources" >&2
        wynik=1
    fi
done
[ "$wynik" = 0 ] && echo "every text is translated into $(ls tlumaczenia/*.ts | wc -l) languages"
exit "$wynik"
