#!/usr/bin/env bash
# Checks every shell script of the project with shellcheck (which follows what they source).
# Exits 77 (skipped) where shellcheck is not installed (Debian package shellcheck).
# Usage: tools/shell-check.sh
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v shellcheck >/dev/null; then
    echo "shell-check: skipped: no shellcheck (Debian package shellcheck)" >&2
    exit 77
fi
mapfile -t scripts < <(find tools tests bench .ci -type f \( -name '*.sh' -o -path .ci/run \) | sort)
shellcheck -x "${scripts[@]}"
echo "shell-check: ${#scripts[@]} scripts, no finding"
