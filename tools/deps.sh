#!/usr/bin/env bash
# Installs the Debian packages tirafon needs to build, run and test, if any is missing.
# Usage: tools/deps.sh [extra-package …]
set -euo pipefail
. "$(dirname "$0")/root.sh"
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
# Qt's SVG image and icon plugins came with libqt6svg6 up to Debian 12 and are a package of their
# own from Debian 13 on (where libqt6svg6 is the library alone): the one apt knows.
svg_plugins() {
    if installed qt6-svg-plugins || apt-cache show qt6-svg-plugins >/dev/null 2>&1; then
        echo qt6-svg-plugins
    else
        echo libqt6svg6
    fi
}
find_missing() {
    local p
    missing=()
    for p in cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 "$(svg_plugins)" \
             qt6-qpa-plugins qt6-wayland libgl-dev libgtest-dev fonts-liberation fonts-dejavu-core \
             desktop-file-utils appstream dpkg-dev file "$@"; do
        installed "$p" || [[ " ${missing[*]} " == *" $p "* ]] || missing+=("$p")
    done
}
find_missing "$@"
[ ${#missing[@]} -eq 0 ] && exit 0
as_root "tirafon needs the Debian packages ${missing[*]}" \
    "apt-get update && apt-get install --no-install-recommends ${missing[*]}" -- "$0" "$@"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
find_missing "$@" # now that apt knows the release's packages
echo "installing: ${missing[*]}"
apt-get install -y -qq --no-install-recommends "${missing[@]}"
