#!/bin/sh
# Cheap checks that keep the sources tidy.
#   tests/porzadek.sh format SOURCES         clang-format over every tracked C++ file
#   tests/porzadek.sh tidy SOURCES BUILD     clang-tidy (.clang-tidy) over core/, raster/, export/,
#                                            ui/, qt/, tools/ and the page's C API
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
        pliki=$(git ls-files 'core/*.cpp' 'raster/*.cpp' 'export/*.cpp' 'ui/*.cpp' 'qt/*.cpp' \
            'tools/*.cpp')
        # Its count of the warnings it hid in system headers is noise.
        raport=$(mktemp)
        trap 'rm -f "$raport"' EXIT
        # shellcheck disable=SC2086
        # Two at a time: the Qt sources take seconds each.
        # shellcheck disable=SC2086
        if ! printf '%s\n' $pliki | xargs -P 2 -n 4 clang-tidy -p "$3" --quiet > "$raport" 2>&1; then
            grep -v 'warnings generated\.$' "$raport"
            exit 1
        fi
        # The page's C API is built by em++ alone; it is read here with the
        # host's compiler, a stand-in for emscripten's one header beside it.
        if ! clang-tidy --quiet web/api.cpp -- -std=c++20 -Icore -Iraster -Iexport \
            -Itests/tidy > "$raport" 2>&1; then
            grep -v 'warnings generated\.$' "$raport"
            exit 1
        fi
        echo "clang-tidy finds nothing in core/, raster/, export/, ui/, qt/, tools/ and web/api.cpp" ;;
    eslint)
        # ESLint itself comes with the pinned npm packages the build installs.
        web/node_modules/.bin/eslint -c web/eslint.config.js --max-warnings 0 \
            web/strona/*.js web/sw.js web/*.mjs tests/web/*.mjs benchmarks/*.mjs \
            dla-nauczyciela/*.js dla-nauczyciela/*.mjs tests/*.mjs
        echo "ESLint finds nothing in the page's scripts" ;;
    *) echo "usage: tests/porzadek.sh format|tidy|eslint SOURCES [BUILD]" >&2; exit 2 ;;
esac
