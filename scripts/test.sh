#!/bin/sh
# The whole suite, in two trees: the plain build and the one with
# AddressSanitizer and UndefinedBehaviorSanitizer. The plain tree's tests run
# while the sanitizer tree is still compiling, so neither waits for the other.
#   BUILD=build ASAN_BUILD=build-asan JOBS=2 scripts/test.sh
set -u
cd "$(dirname "$0")/.."
build=${BUILD:-build}
asan=${ASAN_BUILD:-build-asan}
jobs=${JOBS:-$(nproc)}
flags=${CMAKE_FLAGS:--DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVENSA_WERROR=ON -DORVENSA_LINIE=ON}
export LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp"
# LeakSanitizer's record of the dynamic TLS blocks, taken by intercepting
# __tls_get_addr, goes wrong with this glibc: a bogus block whose scan crashes
# the leak check's tracer at a process's exit ("Tracer caught signal 11")
# after its test passed. Without it the leak check scans the static TLS and
# the heap as before, and finds what it found.
export ASAN_OPTIONS="intercept_tls_get_addr=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

# shellcheck disable=SC2086
cmake -S . -B "$build" $flags || exit 1
cmake --build "$build" -j "$jobs" || exit 1
# shellcheck disable=SC2086
cmake -S . -B "$asan" $flags -DORVENSA_SANITIZE=ON || exit 1

# The plain suite beside the sanitizer build, its report kept for the end.
echo "== the plain build's suite runs now; its report follows at the end =="
ctest --test-dir "$build" --output-on-failure -j "$jobs" > "$build/ctest.log" 2>&1 &
plain=$!
cmake --build "$asan" -j "$jobs"
asan_built=$?
wait "$plain"
plain_status=$?

asan_status=1
if [ "$asan_built" -eq 0 ]; then
    ctest --test-dir "$asan" --output-on-failure -j "$jobs"
    asan_status=$?
fi

echo
echo "== the plain build's suite ($build) =="
cat "$build/ctest.log"
[ "$asan_built" -eq 0 ] || echo "the sanitizer build ($asan) failed to compile"
[ "$plain_status" -eq 0 ] && [ "$asan_status" -eq 0 ]
