#!/usr/bin/env bash
# Runs a command the way it runs beside a screen reader: on an X display of its own (Xvfb), in a
# D-Bus session of its own with the accessibility bus (AT-SPI) started, and with Qt's AT-SPI
# bridge switched on as a screen reader would switch it on.
# Usage: screen-reader-session.sh COMMAND [ARG …]
set -euo pipefail
. "$(dirname "$0")/../../tools/lib.sh"
work=$(mktemp -d)
trap 'stop_started; rm -rf "$work"' EXIT
start_xvfb "$work"
export XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# In the session the accessibility bus first (Qt's bridge only waits for it to appear); the
# session's own daemon complains that it may not raise its file limit, which is harmless.
dbus-run-session -- sh -c 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null && exec "$@"' sh "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
