#!/bin/sh
# Brings the catalogues' sources in translations/ up to date with the texts
# the game hands to translate(), with Qt's lupdate (Debian: qt6-l10n-tools).
# New texts come in unfinished; texts no longer used go. With --check, only
# says whether they are up to date and complete (exit 1 when not).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
cd "$here"
if [ "${1:-}" = "--check" ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    for ts in translations/*.ts; do
        cp "$ts" "$work/"
        "$lupdate" -silent -no-obsolete -locations none app common platform window resources viewer \
            -ts "$work/$(basename "$ts")"
        if ! cmp -s "$ts" "$work/$(basename "$ts")"; then
            echo "$ts is not up to date with the sources: run tools/update-translations.sh" >&2
            diff -u "$ts" "$work/$(basename "$ts")" >&2 || true
            exit 1
        fi
        if grep -q 'type="unfinished"' "$ts"; then
            echo "$ts has texts without a translation" >&2
            exit 1
        fi
    done
    exit 0
fi
exec "$lupdate" -no-obsolete -locations none app common platform window resources viewer -ts translations/*.ts
