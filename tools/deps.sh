#!/usr/bin/env bash
# Installs the Debian packages tirafon needs to build, run and test, if any is missing.
# Usage: tools/deps.sh [extra-package …]
set -euo pipefail
packages=(cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-wayland
          libgl-dev libgtest-dev fonts-liberation fonts-dejavu-core
          desktop-file-utils appstream dpkg-dev file "$@")
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
if [ "$(id -u)" != 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "tirafon needs the Debian packages ${missing[*]}; install them as root: apt-get install --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    sudo=sudo
fi
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
