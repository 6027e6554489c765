#!/usr/bin/env bash
# Generates the named locales (such as de_DE.UTF-8) that the system does not have yet; the
# start-up test runs the program under them.
# Usage: tools/locales.sh locale …
set -euo pipefail
. "$(dirname "$0")/root.sh"
have=$(locale -a | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
missing=()
for l in "$@"; do
    norm=$(echo "$l" | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
    grep -qx "$norm" <<<"$have" || missing+=("$l")
done
[ ${#missing[@]} -eq 0 ] && exit 0
as_root "tirafon's tests need the locales ${missing[*]}" "$(realpath "$0") ${missing[*]}" -- "$0" "$@"
echo "generating locales: ${missing[*]}"
for l in "${missing[@]}"; do
    charset=${l##*.}
    # uncomment the line in /etc/locale.gen, or add it
    if ! sed -i "s/^# *\($l $charset\)\$/\1/" /etc/locale.gen || ! grep -qx "$l $charset" /etc/locale.gen; then
        echo "$l $charset" | tee -a /etc/locale.gen >/dev/null
    fi
done
locale-gen
