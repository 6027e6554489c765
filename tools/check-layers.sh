#!/usr/bin/env bash
# The folders stack like floors, each including only those below it; so do the rooms of view/.
# Prints every include that reaches up or sideways and fails if there is one.
# Usage: tools/check-layers.sh [FILE...]   (default: every .h/.cpp of the program's folders)
set -euo pipefail
cd "$(dirname "$0")/.."

# Lowest floor first. A view room is a floor of its own inside view/; view/'s top-level files
# (the main window) stand above every room.
floors=(common model canvas calculators window
        view/style view/access view/widgets view/bind view/pages view
        app)

floor_of() { # path -> index in floors, or nothing for a folder that is not stacked (tests, bench, tools)
    local path=$1 i best=
    for i in "${!floors[@]}"; do # the longest floor that holds the path: view/pages/ before view/
        case $path in
        "${floors[$i]}"/*) if [ -z "$best" ] || [ ${#floors[$i]} -gt ${#floors[$best]} ]; then best=$i; fi ;;
        esac
    done
    printf '%s' "$best"
}

if [ $# -eq 0 ]; then
    mapfile -t files < <(find common model canvas calculators window view app -name '*.h' -o -name '*.cpp' | sort)
else
    files=("$@")
fi

bad=0
for file in "${files[@]}"; do
    own=$(floor_of "$file")
    [ -n "$own" ] || continue
    while IFS= read -r target; do
        other=$(floor_of "$target")
        [ -n "$other" ] || continue
        if [ "$other" -gt "$own" ] || { [ "$other" -eq "$own" ] && [ "${target%/*}" != "${file%/*}" ]; }; then
            echo "$file includes $target (${floors[$other]} stands above or beside ${floors[$own]})"
            bad=1
        fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done
exit "$bad"
