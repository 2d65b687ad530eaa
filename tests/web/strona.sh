#!/bin/sh
# The web edition's browser tests against the site as built, with the frame
# tool of the same build as the reference: strona_test.mjs, or the file named.
#   tests/web/strona.sh SOURCES SITE FRAME_TOOL [TESTS.mjs]
set -eu
zrodla=$1
# The pinned npm packages are installed by the build (orvensa-pakiety-npm).
SITE=$(cd "$2" && pwd) KLATKA=$3 exec node --test "$zrodla/tests/web/${4:-strona_test.mjs}"
