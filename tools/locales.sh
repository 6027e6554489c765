#!/usr/bin/env bash
# Generates the named locales (such as de_DE.UTF-8) that the system does not have yet; the
# start-up test runs the program under them.
# Usage: tools/locales.sh locale …
set -euo pipefail
have=$(locale -a | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
missing=()
for l in "$@"; do
    norm=$(echo "$l" | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
    grep -qx "$norm" <<<"$have" || missing+=("$l")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
if [ "$(id -u)" != 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "tirafon's tests need the locales ${missing[*]}; generate them as root: $(realpath "$0") ${missing[*]}" >&2
        exit 1
    fi
    sudo=sudo
fi
echo "generating locales: ${missing[*]}"
for l in "${missing[@]}"; do
    charset=${l##*.}
    # uncomment the line in /etc/locale.gen, or add it
    if ! $sudo sed -i "s/^# *\($l $charset\)\$/\1/" /etc/locale.gen || ! grep -qx "$l $charset" /etc/locale.gen; then
        echo "$l $charset" | $sudo tee -a /etc/locale.gen >/dev/null
    fi
done
$sudo locale-gen
