#!/usr/bin/env bash
# Builds the Debian package (source and binary) with dpkg-buildpackage in a throwaway copy of the
# source, holds it to lintian, inspects its control fields and files, unpacks it and checks what
# a desktop and a user find there.
#   PackageTest.sh SOURCE_DIR VERSION
# Exits 77 (skipped) where dpkg-buildpackage is not installed.
set -euo pipefail
source=$1 version=$2
. "$(dirname "$0")/installed-tree.sh"
if ! command -v dpkg-buildpackage >/dev/null; then
    echo "SKIP: dpkg-buildpackage is not installed (Debian package dpkg-dev); tools/test.sh installs it"
    exit 77
fi
command -v lintian >/dev/null || fail "lintian is not installed"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../../tools/lib.sh"

# The copy holds what the working tree holds, without the build trees or anything git ignores.
copy=$work/tirafon
mkdir "$copy"
copy_tree "$source" "$copy"

(cd "$copy" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc) >"$work/build.log" 2>&1 \
    || { tail -n 60 "$work/build.log"; fail "dpkg-buildpackage"; }
arch=$(dpkg --print-architecture)
changes=$work/tirafon_${version}_$arch.changes
deb=$work/tirafon_${version}_$arch.deb
[ -f "$deb" ] || fail "no package $(basename "$deb")"

# The .changes names the .dsc, the .deb and the debug package: lintian checks them all. Infos and
# pedantic tags are shown (the README lists those that stay); an error or a warning fails.
tags=$(lintian --pedantic -I -E --display-experimental "$changes" 2>&1 | grep -v 'running with root privileges' || true)
[ -n "$tags" ] && echo "$tags"
grep -Eq '^[EW]:' <<<"$tags" && fail "lintian reports errors or warnings"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tirafon ] || fail "package name"
[ "$(field Version)" = "$version" ] || fail "package version $(field Version), project version $version"
[ "$(field Architecture)" = "$arch" ] || fail "architecture"
[ "$(field Section)" = electronics ] || fail "section"
depends=$(field Depends)
echo "Depends: $depends"
# The linked Qt libraries (libqt6core6 is libqt6core6t64 since Debian 13's 64-bit time_t), and
# what Qt loads without linking it: the Wayland platform plugin and the fonts of the layout.
for p in libc6 'libqt6core6(t64)?' libqt6gui6 libqt6widgets6 qt6-wayland fonts-liberation fonts-dejavu-core; do
    grep -Eq "(^|, )$p( |,|$)" <<<"$depends" || fail "Depends lacks $p"
done
# The pictures are compiled in: nothing of Qt SVG, neither its library nor its plugins.
grep -Eq 'svg' <<<"$depends" && fail "Depends names Qt SVG"

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
expected=$(printf '%s\n' ./usr/bin/tirafon \
    ./usr/share/applications/org.example.tirafon.desktop \
    ./usr/share/icons/hicolor/scalable/apps/org.example.tirafon.svg \
    ./usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/org.example.tirafon.png \
    ./usr/share/metainfo/org.example.tirafon.metainfo.xml \
    ./usr/share/man/man1/tirafon.1.gz ./usr/share/man/de/man1/tirafon.1.gz \
    ./usr/share/doc/tirafon/{anleitung.md,spule.png,schwingkreis.png,drehko.png,changelog.gz,copyright} \
    ./usr/share/lintian/overrides/tirafon | sort)
[ "$files" = "$expected" ] || fail "package files:"$'\n'"$files"

# The program as built in the package tree, and as the package installs it.
built=$(echo "$copy"/obj-*/app/tirafon)
[ -f "$built" ] || fail "no program in the package's build tree"
check_no_search_path "$built"
dpkg -x "$deb" "$work/root"
grep -q "<release version=\"$version\"" "$work/root/usr/share/metainfo/$app_id.metainfo.xml" \
    || fail "metainfo lacks release $version"
check_installed_tree "$work/root" /usr
echo "ok: package $(basename "$deb")"
