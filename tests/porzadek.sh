#!/bin/sh
# Cheap checks that keep the sources tidy.
#   tests/porzadek.sh format SOURCES         clang-format over every tracked C++ file
#   tests/porzadek.sh tidy SOURCES BUILD     clang-tidy (.clang-tidy) over core/, raster/, export/
#   tests/porzadek.sh eslint SOURCES         ESLint's recommended rules over the page's scripts
set -eu
co=$1
zrodla=$2
cd "$zrodla"
case $co in
    format)
        # shellcheck disable=SC2046
        clang-format --dry-run -Werror $(git ls-files '*.cpp' '*.h')
        echo "every C++ source is formatted" ;;
    tidy)
        # The baked label data is generated: nothing in it is written by hand.
        pliki=$(git ls-files 'core/*.cpp' 'raster/*.cpp' 'export/*.cpp' | grep -v etykiety_dane)
        # Its count of the warnings it hid in system headers is noise.
        raport=$(mktemp)
        trap 'rm -f "$raport"' EXIT
        # shellcheck disable=SC2086
        if ! clang-tidy -p "$3" --quiet $pliki > "$raport" 2>&1; then
            grep -v 'warnings generated\.$' "$raport"
            exit 1
        fi
        echo "clang-tidy finds nothing in core/, raster/ and export/" ;;
    eslint)
        # ESLint itself comes with the pinned npm packages the build installs.
        web/node_modules/.bin/eslint -c web/eslint.config.js --max-warnings 0 \
            web/strona/*.js web/sw.js tests/web/*.mjs benchmarks/*.mjs
        echo "ESLint finds nothing in the page's scripts" ;;
    *) echo "usage: tests/porzadek.sh format|tidy|eslint SOURCES [BUILD]" >&2; exit 2 ;;
esac
