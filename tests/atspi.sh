#!/bin/sh
# The program as a screen reader sees it: a private D-Bus session with its own
# accessibility bus and X server, the program in it, and its tree over AT-SPI.
#   atspi.sh PROGRAM SCRIPT
set -eu
if [ -z "${ORVENSA_W_SESJI:-}" ]; then
    ORVENSA_W_SESJI=1 exec dbus-run-session -- "$0" "$@"
fi
program=$1
skrypt=$2
tmp=$(mktemp -d)
pidy=
trap 'for p in $pidy; do kill "$p" 2>/dev/null || true; done; rm -rf "$tmp"' EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately &
pidy="$pidy $!"
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/ekran" 2>/dev/null &
pidy="$pidy $!"
i=0
while [ ! -s "$tmp/ekran" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
export DISPLAY=:$(cat "$tmp/ekran")
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pidy="$pidy $!"
/usr/bin/python3 "$skrypt"
