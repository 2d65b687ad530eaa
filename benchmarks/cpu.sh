#!/bin/sh
# The program's CPU share while animating, against the plain-QPainter reference
# window, both in turn under one private Xvfb: three rounds of 10 s each, and the
# time from start until each window is on screen. Beside them the floor: the
# reference window repainting one pixel a tick, what any window animating at
# that tick costs at the least; what the program spends above it is given as a
# share of what the reference spends.
#   benchmarks/cpu.sh PROGRAM REFERENCE
set -eu
program=$1
wzorzec=$2
sekundy=${SEKUNDY:-10}
rundy=${RUNDY:-3}

fd=$(mktemp)
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$fd" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -f "$fd"' EXIT
while [ ! -s "$fd" ]; do sleep 0.05; done
DISPLAY=:$(cat "$fd")
export DISPLAY
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
now_ms() { date +%s%3N; }

# Nanoseconds on a CPU so far, all the process's threads together.
cpu_ns() {
    cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { print s }'
}

# Prints "start-up ms" and "CPU %" of one run of the command given.
pomiar() {
    poczatek=$(now_ms)
    "$@" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name '^Orvensa$' >/dev/null 2>&1; do
        sleep 0.005
    done
    gotowe=$(now_ms)
    sleep 1
    t0=$(cpu_ns "$pid")
    sleep "$sekundy"
    t1=$(cpu_ns "$pid")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$((gotowe - poczatek)) $(awk -v a="$t0" -v b="$t1" -v s="$sekundy" \
        'BEGIN { printf "%.2f", (b - a) / 1e9 / s * 100 }')"
}

printf '%-6s %12s %12s %12s %14s %14s\n' round 'orvensa %' 'reference %' 'floor %' \
    'orvensa ms' 'reference ms'
suma_p=0
suma_w=0
suma_f=0
i=1
while [ "$i" -le "$rundy" ]; do
    set -- $(pomiar "$program")
    start_p=$1 cpu_p=$2
    set -- $(pomiar "$wzorzec")
    start_w=$1 cpu_w=$2
    set -- $(pomiar "$wzorzec" --podloga)
    cpu_f=$2
    printf '%-6s %12s %12s %12s %14s %14s\n' "$i" "$cpu_p" "$cpu_w" "$cpu_f" "$start_p" "$start_w"
    suma_p=$(awk -v a="$suma_p" -v b="$cpu_p" 'BEGIN { print a + b }')
    suma_w=$(awk -v a="$suma_w" -v b="$cpu_w" 'BEGIN { print a + b }')
    suma_f=$(awk -v a="$suma_f" -v b="$cpu_f" 'BEGIN { print a + b }')
    i=$((i + 1))
done
awk -v p="$suma_p" -v w="$suma_w" \
    'BEGIN { printf "CPU share, orvensa / reference: %.2f\n", (w > 0 ? p / w : 0) }'
awk -v f="$suma_f" -v w="$suma_w" \
    'BEGIN { printf "CPU share, floor / reference: %.2f\n", (w > 0 ? f / w : 0) }'
awk -v p="$suma_p" -v f="$suma_f" -v w="$suma_w" \
    'BEGIN { printf "CPU share above the floor, orvensa: %.2f\n", (w > 0 ? (p - f) / w : 0) }'
