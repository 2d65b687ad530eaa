#!/bin/sh
# Installs the npm packages pinned in web/package-lock.json into
# web/node_modules, when they are missing or older than the lock file.
#   web/pakiety.sh
set -eu
cd "$(dirname "$0")"
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --no-audit --no-fund
fi
