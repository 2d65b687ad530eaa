#!/bin/sh
# Draws the README's pictures anew from a build: the default frame and its
# period with the frame tool, the window and the picture's menu from the real
# program in a private Xvfb. Run by hand; the output is committed.
#   scripts/obrazki-dokumentacji.sh [BUILD]
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}

"$build/tools/orvensa-klatka" docs/klatka.png
"$build/tools/orvensa-klatka" --gif docs/fala.gif
"$build/tools/orvensa-klatka" --widok "katz=400&katp=30&lambda=300&amp=120&takt=100&pauza&predkosc=stala&wartosci" docs/wartosci.png
"$build/tools/orvensa-klatka" --widok "lambda=300&takt=40&pauza&jednostki=radio&wartosci&linijka&grzbiet&sonda=60" docs/sonda.png

numer=$(mktemp)
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$numer" &
serwer=$!
program=""
trap 'kill $program $serwer 2>/dev/null; rm -f "$numer"' EXIT
while [ ! -s "$numer" ]; do sleep 0.1; done
export DISPLAY=":$(cat "$numer")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

"$build/ui/orvensa" &
program=$!
okno=$(xdotool search --sync --onlyvisible --name '^Orvensa$' | head -n 1)
sleep 1
# The window's own rectangle on the root: there is no window manager.
ramka=$(xdotool getwindowgeometry "$okno" |
    awk '/Position/ { split($2, p, ","); } /Geometry/ { print $2 "+" p[1] "+" p[2] }')
# "Pauza" on the menu bar, then the frame stands still for the picture.
xdotool mousemove --window "$okno" 60 10 click 1
sleep 0.5
xdotool mousemove --window "$okno" 700 470
sleep 0.3
import -window root -crop "$ramka" +repage docs/okno.png
# The picture's menu, opened by the right button in the middle of the picture.
xdotool mousemove --window "$okno" 330 190 click 3
sleep 0.5
import -window root -crop "$ramka" +repage docs/menu.png
# The picture alone on the screen, as F11 shows it.
xdotool key Escape
sleep 0.3
xdotool key --window "$okno" F11
sleep 0.8
import -window root docs/pelny_ekran.png
