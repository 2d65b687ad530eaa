#!/bin/sh
# The web edition's browser tests against the site as built, with the frame
# tool of the same build as the reference.
#   tests/web/strona.sh SOURCES SITE FRAME_TOOL
set -eu
zrodla=$1
[ -d "$zrodla/web/node_modules/puppeteer-core" ] || (cd "$zrodla/web" && npm ci --no-audit --no-fund)
SITE=$(cd "$2" && pwd) KLATKA=$3 exec node --test "$zrodla/tests/web/strona_test.mjs"
