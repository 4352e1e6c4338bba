#!/bin/sh
# Builds the Debian package of the game, tavolk_<version>_<arch>.deb, into
# build-deb/, and runs lintian on it: no error and no warning may remain.
# Installs what the build needs first (run as root, or with sudo at hand).
#   sh tools/package.sh
set -eu
cd "$(dirname "$0")/.."
top=$(pwd)

as_root=""
[ "$(id -u)" -eq 0 ] || as_root="sudo"
need="dpkg-dev debhelper lintian build-essential cmake ninja-build qt6-base-dev libgl-dev libchm-dev qt6-l10n-tools"
missing=""
for p in $need; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
        missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    $as_root apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -qq $missing
fi

# The package is built from a copy of the sources, so the work tree keeps
# none of the build's files.
out="$top/build-deb"
rm -rf "$out"
mkdir -p "$out/src"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf - | tar -xf - -C "$out/src"
else
    tar --exclude='./build*' -cf - . | tar -xf - -C "$out/src"
fi
# The package's version is the one the project gives itself.
sed -i "1s/^tavolk ([^)]*)/tavolk ($(sh tools/version.sh)-1)/" "$out/src/debian/changelog"
(cd "$out/src" && dpkg-buildpackage -us -uc -b)

version=$(dpkg-parsechangelog -l "$out/src/debian/changelog" -S Version)
deb="$out/tavolk_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no package was built: $deb" >&2; exit 1; }
lintian --fail-on error,warning --info --display-info "$deb"
echo "Built $deb"
