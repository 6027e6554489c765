#!/usr/bin/env bash
# Installs the Debian packages tirafon needs to build, run and test, and generates the locales
# asked for, where any is missing: one root step for both (through sudo when not root), which a
# user without sudo is told as one plain command to run as root.
# Usage: tools/deps.sh [--for PURPOSE] [--locale NAME]… [extra-package …]
#   --for     what they are for ("to build and test tirafon"), said before sudo asks for a password
#   --locale  a locale such as de_DE.UTF-8 that the system must have
set -euo pipefail
. "$(dirname "$0")/lib.sh"
args=("$@")
purpose="to build and run tirafon"
locales=() extra=()
while [ $# -gt 0 ]; do
    case $1 in
        --for) purpose=$2; shift 2 ;;
        --locale) locales+=("$2"); shift 2 ;;
        *) extra+=("$1"); shift ;;
    esac
done
[ ${#locales[@]} -gt 0 ] && extra+=(locales)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
find_missing() {
    local p
    missing=()
    for p in cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-svg-dev \
             qt6-qpa-plugins qt6-wayland libgl-dev libgtest-dev fonts-liberation fonts-dejavu-core \
             desktop-file-utils appstream dpkg-dev file ${extra[@]+"${extra[@]}"}; do
        installed "$p" || [[ " ${missing[*]} " == *" $p "* ]] || missing+=("$p")
    done
}
find_missing
have=$(locale -a 2>/dev/null || true)
missing_locales=()
for l in ${locales[@]+"${locales[@]}"}; do
    n=${l,,} # as locale -a names it: de_DE.UTF-8 is de_DE.utf8
    grep -qxi "${n/utf-8/utf8}" <<<"$have" || missing_locales+=("$l")
done
[ ${#missing[@]} -eq 0 ] && [ ${#missing_locales[@]} -eq 0 ] && exit 0

# What is missing and why, and one plain command for root (no script of this clone), which is also
# what runs as root.
lacks=() command=""
if [ ${#missing[@]} -gt 0 ]; then
    lacks+=("the Debian packages ${missing[*]}")
    command="apt-get update -qq && apt-get install --no-install-recommends -y -qq ${missing[*]}"
fi
if [ ${#missing_locales[@]} -gt 0 ]; then
    lacks+=("the locales ${missing_locales[*]} (the tests run the program under them)")
    lines=""
    for l in "${missing_locales[@]}"; do lines+=" '$l ${l##*.}'"; done
    command="${command:+$command && }printf '%s\\n'$lines >>/etc/locale.gen && locale-gen"
fi
why="${purpose^}, this machine lacks ${lacks[0]}${lacks[1]:+ and ${lacks[1]}}"
as_root "$why" "$command" -- "$0" "${args[@]}"
echo "$why: $command"
DEBIAN_FRONTEND=noninteractive bash -c "$command"
