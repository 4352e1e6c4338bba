#!/bin/sh
# Compiles the manual into one help file per language with chmcmd (Debian
# package fp-utils): help/src/Tavolk.hhp (English) into help/Tavolk.chm, and
# each help/LANG/Tavolk.hhp into help/Tavolk_LANG.chm. A language's folder
# holds its pages, contents and project; the style sheet and the pictures
# (the board, English in every language, and the icon) are help/src's,
# unless the language's folder has its own. Only whoever changes the manual
# needs it: the build and the tests use the committed help files.
#
#   sh tools/help/build-chm.sh          compile every help file
#   sh tools/help/build-chm.sh --force  replace each help file even when
#                                       nothing but its time stamps changed
#
# chmcmd stamps its output with the time of compiling, twice: in the file
# header and in the #SYSTEM file. All its other bytes follow from the
# sources. A new file that differs from the committed one in those stamps
# only is thrown away, so that compiling an unchanged manual changes nothing.
# Exit status: 0 done, 1 chmcmd reported a problem, 2 chmcmd cannot run.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

force=no
case "${1:-}" in
    "") ;;
    --force) force=yes ;;
    -h|--help)
        sed -n '2,18p' "$0" | sed 's/^# \{0,1\}//'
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

# compile SOURCES NAME: compiles SOURCES/Tavolk.hhp (over help/src's shared
# files) into help/NAME.
compile() {
    sources=$1
    name=$2
    out="$root/help/$name"
    work="$tmp/$name"
    # Compiled in a copy, so that nothing chmcmd writes lands among the
    # sources, and a failed run leaves no half-written file behind.
    mkdir -p "$work"
    cp -R "$root/help/src/." "$work/"
    cp -R "$sources/." "$work/"
    compiled=$(sed -n 's/^Compiled file=\(.*\)\r\{0,1\}$/\1/p' "$work/Tavolk.hhp")
    if [ "$compiled" != "$name" ]; then
        echo "build-chm.sh: $sources/Tavolk.hhp compiles to '$compiled', not $name" >&2
        exit 1
    fi
    if ! (cd "$work" && chmcmd Tavolk.hhp) >"$work.log" 2>&1; then
        cat "$work.log" >&2
        echo "build-chm.sh: chmcmd failed; help/$name left as it was" >&2
        exit 1
    fi
    # chmcmd only warns about a broken link or a missing picture, but a
    # manual with one is not finished.
    if grep -E -i "warning|error|exception" "$work.log" >&2; then
        echo "build-chm.sh: chmcmd reported problems; help/$name left as it was" >&2
        exit 1
    fi
    new="$work/$name"
    if [ ! -s "$new" ]; then
        echo "build-chm.sh: chmcmd wrote no $name" >&2
        exit 1
    fi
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
            echo "help/$name is already up to date"
            return 0
        fi
    fi
    cp "$new" "$out.new"
    mv "$out.new" "$out"
    echo "wrote help/$name"
}

compile "$root/help/src" Tavolk.chm
for project in "$root"/help/*/Tavolk.hhp; do
    sources=$(dirname "$project")
    lang=$(basename "$sources")
    [ "$lang" = src ] && continue
    compile "$sources" "Tavolk_$lang.chm"
done
