#!/usr/bin/env bash
# Installs the build tree with cmake --install into a throwaway root, under the prefix the build
# was configured for, and checks what a desktop and a user find there.
#   InstallTest.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/installed-tree.sh"

prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
[ -n "$prefix" ] || fail "no CMAKE_INSTALL_PREFIX in $build/CMakeCache.txt"
check_no_search_path "$build/app/tirafon"
DESTDIR=$work/root cmake --install "$build" >/dev/null
check_installed_tree "$work/root" "$prefix"

# Installing under another prefix than the configured one leaves the guide's address wrong: say so.
out=$(DESTDIR=$work/elsewhere cmake --install "$build" --prefix /elsewhere 2>&1)
grep -q "configure with -DCMAKE_INSTALL_PREFIX=/elsewhere" <<<"$out" || fail "no warning for another prefix"
echo "ok: installed under $prefix"
