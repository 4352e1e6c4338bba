#!/bin/sh
# Compiles the manual, help/src/Tavolk.hhp, into help/Tavolk.chm with chmcmd
# (Debian package fp-utils). Only whoever changes the manual needs it: the
# build and the tests use the committed help/Tavolk.chm.
#
#   sh tools/help/build-chm.sh          compile help/Tavolk.chm
#   sh tools/help/build-chm.sh --force  replace help/Tavolk.chm even when
#                                       nothing but its time stamps changed
#
# chmcmd stamps its output with the time of compiling, twice: in the file
# header and in the #SYSTEM file. All its other bytes follow from the
# sources. A new file that differs from help/Tavolk.chm in those stamps only
# is thrown away, so that compiling an unchanged manual changes nothing.
# Exit status: 0 done, 1 chmcmd reported a problem, 2 chmcmd cannot run.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
src="$root/help/src"
out="$root/help/Tavolk.chm"

force=no
case "${1:-}" in
    "") ;;
    --force) force=yes ;;
    -h|--help)
        sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//'
        exit 0
        ;;
    *)
        echo "build-chm.sh: unknown option '$1' (try --help)" >&2
        exit 2
        ;;
esac

if ! command -v chmcmd >/dev/null 2>&1; then
    echo "build-chm.sh: chmcmd not found; install the Debian package fp-utils" >&2
    exit 2
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Compiled in a copy, so that nothing chmcmd writes lands among the sources,
# and a failed run leaves no half-written file behind.
cp -R "$src" "$tmp/src"
if ! (cd "$tmp/src" && chmcmd Tavolk.hhp) >"$tmp/log" 2>&1; then
    cat "$tmp/log" >&2
    echo "build-chm.sh: chmcmd failed; help/Tavolk.chm left as it was" >&2
    exit 1
fi
# chmcmd only warns about a broken link or a missing picture, but a manual
# with one is not finished.
if grep -E -i "warning|error|exception" "$tmp/log" >&2; then
    echo "build-chm.sh: chmcmd reported problems; help/Tavolk.chm left as it was" >&2
    exit 1
fi
new="$tmp/src/Tavolk.chm"
if [ ! -s "$new" ]; then
    echo "build-chm.sh: chmcmd wrote no Tavolk.chm (is 'Compiled file' in Tavolk.hhp still Tavolk.chm?)" >&2
    exit 1
fi

# The byte offsets (from 1, as cmp counts) of the two time stamps: bytes 17
# to 20 of the header, and the 4 bytes of the #SYSTEM record that comes
# right before the compiler's version record ("HHA Version").
stamps() {
    at=$(grep -a -b -o "HHA Version" "$1" | head -n 1 | cut -d: -f1)
    echo "17 18 19 20"
    if [ -n "$at" ]; then
        echo "$((at - 7)) $((at - 6)) $((at - 5)) $((at - 4))"
    fi
}

if [ "$force" = no ] && [ -f "$out" ] &&
    [ "$(wc -c <"$out")" -eq "$(wc -c <"$new")" ]; then
    differing=$(cmp -l "$out" "$new" | awk '{ print $1 }' | tr '\n' ' ' || true)
    allowed=" $(stamps "$new" | tr '\n' ' ')"
    only_stamps=yes
    for offset in $differing; do
        case "$allowed" in
            *" $offset "*) ;;
            *) only_stamps=no ;;
        esac
    done
    if [ "$only_stamps" = yes ]; then
        echo "help/Tavolk.chm is already up to date"
        exit 0
    fi
fi

cp "$new" "$out.new"
mv "$out.new" "$out"
echo "wrote help/Tavolk.chm"
