#!/bin/sh
# Rebuilds the artwork generator and rewrites the artwork in resources/:
# letters.bmp, letters-2x.png, tavolk.ico and icons/tavolk-N.png.
#
#   tools/art/regenerate.sh          regenerate the files in resources/
#   tools/art/regenerate.sh --check  regenerate into a temporary directory and
#                                    compare with resources/ (BMP and ICO byte
#                                    for byte, PNG by their pixels); exit 0
#                                    when equal, 1 when they differ (2 when
#                                    the generator cannot run)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build="$here/build"

mode=write
case "${1:-}" in
    "") ;;
    --check) mode=check ;;
    -h|--help)
        sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'
        exit 0
        ;;
    *)
        echo "regenerate.sh: unknown option '$1' (try --help)" >&2
        exit 2
        ;;
esac

# The generator is tiny; build output is kept quiet unless something fails.
log=$(mktemp)
tmp=""
cleanup() { rm -f "$log"; if [ -n "$tmp" ]; then rm -rf "$tmp"; fi; }
trap cleanup EXIT
if ! { cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release &&
       cmake --build "$build" --target make_art compare_art; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "regenerate.sh: building the generator failed" >&2
    exit 2
fi

# Relative paths keep the messages short.
cd "$root"
if [ "$mode" = write ]; then
    echo "rendering the artwork..."
    if ! "$build/make_art" resources; then
        echo "regenerate.sh: the generator failed; resources/ left as it was" >&2
        exit 2
    fi
    # A PNG whose pixels did not change is left alone, whatever zlib says.
    echo "wrote resources/letters.bmp, letters-2x.png, tavolk.ico and icons/tavolk-*.png"
    exit 0
fi

tmp=$(mktemp -d)
echo "rendering the artwork..."
if ! "$build/make_art" "$tmp"; then
    echo "regenerate.sh: the generator failed" >&2
    exit 2
fi
status=0
"$build/compare_art" "$tmp" resources || status=$?
case $status in
    0) ;;
    1) echo "run tools/art/regenerate.sh to bring resources/ up to date" ;;
    *) echo "regenerate.sh: the comparison could not run" >&2; status=2 ;;
esac
exit $status
