#!/bin/sh
# What a desktop gets from us, checked with the desktop's own tools.
#   pakiet.sh instalacja BUILD  - cmake --install into a folder: metainfo and the
#                                launcher entry validate with no warning, and
#                                every file is where the desktop looks for it
#   pakiet.sh deb BUILD         - the Debian package: built by CPack, clean under
#                                lintian, unpacked, and its program shows its
#                                window under a private Xvfb
set -eu
tryb=$1
build=$2
id=pl.werando.Orvensa
tmp=$(mktemp -d)
xvfb=
sprzatnij() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$tmp"
}
trap sprzatnij EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# appstreamcli and desktop-file-validate on a tree: no error and no warning.
waliduj() {
    root=$1
    wynik=$(appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" 2>&1) ||
        fail "appstreamcli: $wynik"
    echo "$wynik"
    echo "$wynik" | grep -Eq '^[EW]:' && fail "appstreamcli reported: $wynik"
    wynik=$(desktop-file-validate "$root/share/applications/$id.desktop" 2>&1) ||
        fail "desktop-file-validate: $wynik"
    [ -z "$wynik" ] || fail "desktop-file-validate reported: $wynik"
    for plik in bin/orvensa bin/orvensa-klatka share/man/man1/orvensa.1.gz \
        share/man/man1/orvensa-klatka.1.gz share/doc/orvensa/copyright \
        share/doc/orvensa/dla-nauczyciela/index.html \
        share/doc/orvensa/dla-nauczyciela/lekcja-1-pl.html \
        share/doc/orvensa/dla-nauczyciela/lekcja-1-pl-klucz.html; do
        [ -f "$root/$plik" ] || fail "missing $plik"
    done
    for r in 16 22 24 32 48 64 128 256; do
        ikona="$root/share/icons/hicolor/${r}x${r}/apps/$id.png"
        [ -f "$ikona" ] || fail "missing the $r px icon"
        file "$ikona" | grep -q "$r x $r" || fail "the $r px icon is $(file -b "$ikona")"
    done
}

case $tryb in
instalacja)
    cmake --install "$build" --prefix "$tmp/usr" >/dev/null
    waliduj "$tmp/usr"
    ;;
deb)
    (cd "$tmp" && cpack --config "$build/CPackConfig.cmake" >/dev/null)
    deb=$(ls "$tmp"/orvensa_*_*.deb)
    echo "built $(basename "$deb")"
    # Run once: its report is shown, its status decides.
    lintian_status=0
    lintian --fail-on error,warning "$deb" >"$tmp/lintian" 2>&1 || lintian_status=$?
    grep -v 'root privileges' "$tmp/lintian" || true
    [ "$lintian_status" -eq 0 ] || fail "lintian found errors or warnings"
    dpkg-deb -x "$deb" "$tmp/root"
    waliduj "$tmp/root/usr"
    fd=$tmp/ekran
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$fd" 2>/dev/null &
    xvfb=$!
    i=0
    while [ ! -s "$fd" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
    [ -s "$fd" ] || fail "Xvfb did not start"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    DISPLAY=:$(cat "$fd") "$tmp/root/usr/bin/orvensa" &
    program=$!
    i=0
    until DISPLAY=:$(cat "$fd") xdotool search --onlyvisible --name '^Orvensa$' >/dev/null 2>&1; do
        kill -0 "$program" 2>/dev/null || fail "the unpacked program ended before its window showed"
        [ $i -lt 150 ] || fail "no window from the unpacked program"
        sleep 0.1
        i=$((i + 1))
    done
    echo "the unpacked program shows its window"
    # A dock matches the window to its launcher entry by the window's class.
    okno=$(DISPLAY=:$(cat "$fd") xdotool search --onlyvisible --name '^Orvensa$' | head -n 1)
    klasa=$(DISPLAY=:$(cat "$fd") xprop -id "$okno" WM_CLASS)
    wpis=$(sed -n 's/^StartupWMClass=//p' "$tmp/root/usr/share/applications/$id.desktop")
    [ "$wpis" = orvensa ] || fail "the launcher entry's StartupWMClass is '$wpis'"
    echo "$klasa" | grep -q "\"$wpis\"" || fail "the window's class is $klasa, not $wpis"
    echo "the window's class $klasa matches the launcher entry"
    "$tmp/root/usr/bin/orvensa-klatka" --version | grep -q '^orvensa-klatka ' ||
        fail "the unpacked frame tool does not answer --version"
    "$tmp/root/usr/bin/orvensa-klatka" "$tmp/klatka.png" || fail "the unpacked frame tool wrote no frame"
    echo "the unpacked frame tool draws a frame"
    kill "$program"
    ;;
*)
    fail "unknown mode $tryb"
    ;;
esac
