#!/bin/sh
# A test program run with a home of its own, where Qt would keep its settings
# (a file dialog's history in QtProject.conf): it may leave none there.
#   tests/bez_ustawien.sh PROGRAM [ARGUMENTS...]
set -eu
dom=$(mktemp -d)
trap 'rm -rf "$dom"' EXIT
HOME=$dom XDG_CONFIG_HOME=$dom/.config "$@"
pozostawione=$(find "$dom" -name 'QtProject*')
if [ -n "$pozostawione" ]; then
    echo "Qt's settings were written into the home: $pozostawione" >&2
    exit 1
fi
echo "no settings of Qt's in the home"
