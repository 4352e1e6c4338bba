#!/bin/sh
# The Debian package as a user meets it: built and checked by lintian
# (tools/package.sh), installed with apt, started, its manual opened, its
# installed files validated, then removed without a trace. Run as root.
set -eu
cd "$(dirname "$0")/.."
top=$(pwd)

sh tools/package.sh
deb=$(ls "$top"/build-deb/tavolk_*.deb)
# The first-paint probe watches the installed game from outside; it is no
# part of the package.
cmake -S . -B build -G Ninja -DTAVOLK_BUILD_TESTS=ON -DTAVOLK_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build --target tavolk_first_paint >/dev/null
probe="$top/build/tools/probe/libtavolk_first_paint.so"
missing=""
for p in desktop-file-utils appstream man-db; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
        missing="$missing $p"
done
# shellcheck disable=SC2086
[ -z "$missing" ] || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb"
files=$(mktemp)
config=$(mktemp -d)
trap 'rm -rf "$files" "$config"' EXIT
dpkg -L tavolk >"$files"

fail() {
    echo "package test: $*" >&2
    exit 1
}
run_game() {
    env XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=offscreen LD_PRELOAD="$probe" \
        TAVOLK_EXIT_AFTER_FIRST_PAINT="$1" timeout 60 /usr/games/Tavolk
}
run_game 1 | grep -q '^first paint' || fail "the installed game paints no first frame"
run_game help | grep -q '^help shown' || fail "the installed game does not open its manual"
[ "$(/usr/games/Tavolk --version)" = "Tavolk $(sh tools/version.sh)" ] || fail "--version"
# The installed game finds its catalogues and manuals: a German desktop
# reads German, in the game and in its manual.
ls /usr/share/games/tavolk/translations/tavolk_de.qm /usr/share/games/tavolk/translations/tavolk_fr.qm \
    /usr/share/games/tavolk/translations/tavolk_ar.qm /usr/share/games/tavolk/translations/tavolk_zh_TW.qm \
    /usr/share/games/tavolk/Tavolk_de.chm /usr/share/games/tavolk/Tavolk_fr.chm \
    >/dev/null || fail "the catalogues or the manuals are not installed"
desktop-file-validate /usr/share/applications/org.quenmore.Tavolk.desktop ||
    fail "desktop-file-validate rejects the menu entry"
appstreamcli validate --no-net /usr/share/metainfo/org.quenmore.Tavolk.metainfo.xml ||
    fail "appstreamcli rejects the metainfo"
man -w 6 Tavolk | grep -q '/usr/share/man/man6/Tavolk.6' || fail "man -w 6 Tavolk finds no page"

DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -qq tavolk
left=""
while IFS= read -r path; do
    # Folders shared with other packages stay; the game's own must go.
    if [ -e "$path" ] && { [ ! -d "$path" ] || [ "${path#*tavolk}" != "$path" ]; }; then
        left="$left $path"
    fi
done <"$files"
[ -z "$left" ] || fail "left behind after removal:$left"
echo "package test: $(basename "$deb") installs, starts, opens its manual, validates and removes cleanly"
