#!/usr/bin/env bash
# Generates the named locales (such as de_DE.UTF-8) that the system does not have yet, in the one
# root step of tools/deps.sh (which also installs the packages tirafon needs, if any is missing).
# Usage: tools/locales.sh locale …
set -euo pipefail
args=()
for l in "$@"; do args+=(--locale "$l"); done
exec "$(dirname "$0")/deps.sh" --for "to test tirafon" "${args[@]}"
