#!/bin/sh
# core/, raster/ and export/ alone, as the web edition and any other face
# build them: configured on their own and compiled with warnings as errors at
# -O3, where GCC finds warnings that -O2 does not look for.
#   tests/budowa_rdzenia.sh SOURCES BUILD CXX_COMPILER
set -eu
zrodla=$1
budowa=$2
kompilator=$3
cmake -S "$zrodla" -B "$budowa" -DCMAKE_CXX_COMPILER="$kompilator" -DCMAKE_BUILD_TYPE=Release \
    -DORVENSA_WERROR=ON -DORVENSA_TYLKO_RDZEN=ON > "$budowa.log" 2>&1 || { cat "$budowa.log"; exit 1; }
cmake --build "$budowa" -j 2
echo "core/, raster/ and export/ build alone with warnings as errors at -O3"
