#!/bin/sh
# Every text the sources mark for translation, the page's own included, is
# translated in every language, and no translation is left of a text the
# sources no longer have: a copy of each .ts file is brought up to date as
# tlumaczenia/aktualizuj.sh does it, and then none may hold an unfinished,
# vanished or obsolete entry, nor differ from the file kept.
#   tests/tlumaczenia.sh SOURCES
set -eu
zrodla=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
wynik=0
for ts in "$zrodla"/tlumaczenia/*.ts; do
    cp "$ts" "$tmp/"
done
sh "$zrodla/tlumaczenia/aktualizuj.sh" "$zrodla" "$tmp"/*.ts
for ts in "$zrodla"/tlumaczenia/*.ts; do
    kopia="$tmp/$(basename "$ts")"
    if grep -n -B2 -E 'type="(unfinished|vanished|obsolete)"' "$kopia"; then
        echo "$ts: the texts above are not translated, or no longer in the sources" >&2
        wynik=1
    fi
    if ! cmp -s "$ts" "$kopia"; then
        diff "$ts" "$kopia" >&2 || true
        echo "$ts: not as tlumaczenia/aktualizuj.sh writes it from the sources" >&2
        wynik=1
    fi
done
[ "$wynik" = 0 ] && echo "every text is translated into $(ls "$zrodla"/tlumaczenia/*.ts | wc -l) languages"
exit "$wynik"
