#!/bin/sh
# Builds the fuzz target of the help data with clang (libFuzzer, ASan, UBSan)
# into build-fuzz/, replays every case in fuzz/regressions/, then fuzzes for
# a while from the seeds in fuzz/corpus/ and the manual's pages in help/src/:
#   sh tools/fuzz.sh [SECONDS]      (default 60)
# A crash fails the run; its input is kept in fuzz/regressions/ so that it is
# replayed from then on (commit it with the fix).
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}

missing=""
for p in clang libclang-rt-14-dev qt6-base-dev cmake ninja-build; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
        missing="$missing $p"
done
if [ -n "$missing" ]; then
    as_root=""
    [ "$(id -u)" -eq 0 ] || as_root="sudo"
    $as_root apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -qq $missing
fi

CXX=clang++ cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-fuzz
fuzzer=build-fuzz/help_fuzz
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

# Every case that once crashed must pass now.
regressions=$(find fuzz/regressions -type f ! -name README.md | sort)
if [ -n "$regressions" ]; then
    # shellcheck disable=SC2086
    "$fuzzer" -runs=1 $regressions
fi

# A working copy of the seeds, so the fuzzer's finds do not pile up in git:
# the committed ones (the manual's system file and a framed reader output)
# and the manual's own pages, taken from their sources.
work=build-fuzz/corpus
mkdir -p "$work"
cp fuzz/corpus/* help/src/*.html "$work"/
rc=0
"$fuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix=fuzz/regressions/ "$work" \
    >build-fuzz/last-run.log 2>&1 || rc=$?
grep -E '^(Done [0-9]+ runs|stat::number_of_executed_units|SUMMARY)' build-fuzz/last-run.log || true
if [ "$rc" -ne 0 ]; then
    tail -40 build-fuzz/last-run.log >&2
    echo "fuzzing failed ($rc); a crashing input is kept in fuzz/regressions/" >&2
    exit 1
fi
