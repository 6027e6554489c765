#!/usr/bin/env bash
# Installs the Debian packages tirafon needs to build, run and test, if any is missing.
# Usage: tools/deps.sh [extra-package …]
set -euo pipefail
. "$(dirname "$0")/root.sh"
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
find_missing() {
    local p
    missing=()
    for p in cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-svg-dev \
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
