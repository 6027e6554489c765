#!/usr/bin/env bash
# Runs x_session.py on a private X server (the first free display number) and a private D-Bus
# session, which starts the accessibility bus when the program asks for it.
# Usage: run.sh PROGRAM random|focus
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../tools/lib.sh"
work=$(mktemp -d)
trap 'stop_started; rm -rf "$work"' EXIT
start_xvfb "$work" 1024x768x24
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work" PYTHONDONTWRITEBYTECODE=1 # nothing written into the source tree
# The distribution's Python, where python3-gi and the Atspi typelib are installed.
dbus-run-session -- /usr/bin/python3 "$here/x_session.py" "$@" 2> >(grep -v -e "Failed to set fd limit" -e "Activating service" -e "Successfully activated" -e "SpiRegistry daemon" >&2)
