#!/usr/bin/env bash
# Runs a command the way it runs beside a screen reader: on an X display of its own (Xvfb), in a
# D-Bus session of its own with the accessibility bus (AT-SPI) started, and with Qt's AT-SPI
# bridge switched on as a screen reader would switch it on.
# Usage: screen-reader-session.sh COMMAND [ARG …]
set -euo pipefail
if [ -z "${TIRAFON_IN_SESSION:-}" ]; then
    . "$(dirname "$0")/../../tools/lib.sh"
    work=$(mktemp -d)
    trap 'stop_started; rm -rf "$work"' EXIT
    start_xvfb "$work"
    export XDG_RUNTIME_DIR="$work"
    # The session's own daemon complains that it may not raise its file limit; that is harmless.
    TIRAFON_IN_SESSION=1 dbus-run-session -- "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
    exit $?
fi
# Inside the session: start the accessibility bus (Qt's bridge only waits for it to appear),
# then the command with the bridge on.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec "$@"
