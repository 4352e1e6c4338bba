#!/bin/sh
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs every test there; the first report stops the test.
set -eu
cd "$(dirname "$0")/.."
sh tools/install-deps.sh test
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVOLK_BUILD_TESTS=ON \
    -DTAVOLK_BUILD_BENCHMARKS=OFF -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build build-asan
# The first-paint probe is preloaded into the game by the installation checks.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1:verify_asan_link_order=0"
export LSAN_OPTIONS="suppressions=$(pwd)/tools/lsan-suppressions.txt"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# The races of copies counting at once are proven at full length by the
# normal run; here their code runs under the sanitizers in fewer rounds.
export TAVOLK_KILL_ROUNDS=100 TAVOLK_START_ROUNDS=500
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j2 -LE weston
# Under weston, Qt sets up Mesa's EGL, which keeps an allocation until exit;
# it is reached through Qt libraries built without frame pointers, so only
# the full unwinder sees the frames the suppressions name.
# Debian's Qt 6.4 Wayland client now and then aborts in libwayland there (a
# race of its own, fixed in later Qt): such a test gets one more run.
ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0" QT_QPA_PLATFORM=offscreen \
    ctest --test-dir build-asan --output-on-failure -j2 -L weston --repeat until-pass:2
