#!/bin/sh
# Installs the npm packages pinned in web/package-lock.json into
# web/node_modules, when they are missing or older than the lock file. With a
# LOG, npm's own output goes there, and a failure is told in one line.
#   web/pakiety.sh [LOG]
set -eu
cd "$(dirname "$0")"
if [ -f node_modules/.package-lock.json ] && [ ! package-lock.json -nt node_modules/.package-lock.json ]; then
    echo "the page's pinned npm packages are in place"
    exit 0
fi
if [ $# -eq 0 ]; then
    exec npm ci --no-audit --no-fund
fi
log=$1
if npm ci --no-audit --no-fund > "$log" 2>&1; then
    echo "the page's pinned npm packages are installed"
    exit 0
else
    status=$?
fi
# npm's first error line that is more than a code says what went wrong: no
# network, a registry that refuses, a package missing.
bledy=$(grep -E '^npm (ERR!|error) ' "$log" | sed -E 's/^npm (ERR!|error) +//' || true)
powod=$(printf '%s\n' "$bledy" | grep -v -m 1 -E '^(code|syscall|errno) ' || true)
[ -n "$powod" ] || powod=$(printf '%s\n' "$bledy" | head -n 1)
powod=$(printf '%s' "$powod" | cut -c 1-200)
echo "npm ci could not install the page's pinned npm packages (exit $status${powod:+: $powod}); the page's tests are not run; npm's output: $log" >&2
exit 1
