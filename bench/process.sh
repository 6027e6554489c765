#!/usr/bin/env bash
# Start-up time and peak memory of tirafon against the platform's floor (bench/FloorWindow.cpp),
# under a private Xvfb, alternating the two programs run by run.
# Usage: [CORES=0,1] [WITHOUT_BUS=1] bench/process.sh BUILD_DIR [RUNS]
#   BUILD_DIR: the bench preset's, e.g. build/bench; RUNS: alternating runs per program (31);
#   CORES: pin every measured program to these cores; WITHOUT_BUS: also a series without any bus
# How each figure is taken: bench/PERFORMANCE.md.
set -euo pipefail
build=${1:?usage: bench/process.sh BUILD_DIR [RUNS]}
runs=${2:-31}
build=$(cd "$build" && pwd)
tirafon=$build/app/tirafon
floor=$build/bench/floor_window
stamp=$build/bench/exec_stamped
hook=$build/bench/libfirst_frame.so
pixel=$build/bench/first_pixel
for f in "$tirafon" "$floor" "$stamp" "$hook" "$pixel"; do
    [ -e "$f" ] || { echo "missing $f: build the bench preset first" >&2; exit 1; }
done

. "$(dirname "$0")/../tools/lib.sh"
work=$(mktemp -d)
trap 'stop_started; rm -rf "$work"' EXIT
touch "$work/start"

start_xvfb "$work"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
# Both programs on one private session bus, as on a desktop; without one, the floor's D-Bus
# library would autolaunch a bus of its own (dbus-launch, which keeps running).
start_session_bus "$work"
bus=$DBUS_SESSION_BUS_ADDRESS
no_bus=unix:path=$work/no-bus # names no socket, so that neither autolaunches
pin=()
[ -n "${CORES:-}" ] && pin=(taskset -c "$CORES")

# Peak memory of a run that shows every page after the first frame.
visited_rss() {
    FIRST_FRAME_VISIT_PAGES=1 FIRST_FRAME_HOOK=$hook "${pin[@]}" /usr/bin/time -f '%M' -o "$work/vrss" "$stamp" "$1" \
        >/dev/null 2>/dev/null || { echo "$1 failed visiting its pages" >&2; exit 1; }
    tail -n1 "$work/vrss"
}

# One run: prints "<first-frame ms> <peak RSS KiB> <first-pixel ms> <peak RSS KiB, pages shown>".
measure() {
    local err=$work/stderr rss=$work/rss
    FIRST_FRAME_HOOK=$hook "${pin[@]}" /usr/bin/time -f '%M' -o "$rss" "$stamp" "$1" >/dev/null 2>"$err" \
        || { echo "$1 failed:" >&2; cat "$err" >&2; exit 1; }
    local ms
    ms=$(awk '/^first-frame-ms / {print $2; exit}' "$err")
    [ -n "$ms" ] || { echo "$1 painted no frame:" >&2; cat "$err" >&2; exit 1; }
    local seen
    seen=$("${pin[@]}" "$pixel" 400 20 "$1" 2>"$err" | awk '/^first-pixel-ms / {print $2; exit}') || true
    [ -n "$seen" ] || { echo "$1 changed no pixel:" >&2; cat "$err" >&2; exit 1; }
    echo "$ms $(tail -n1 "$rss") $seen $(visited_rss "$1")"
}

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# Runs both programs RUNS times each on the session bus named ($1), alternating, into $work/$2.*:
# one discarded run of each first fills the file and font caches.
series() {
    export DBUS_SESSION_BUS_ADDRESS=$1
    measure "$floor" >/dev/null
    measure "$tirafon" >/dev/null
    : >"$work/$2.floor" && : >"$work/$2.tirafon"
    local i which order
    for i in $(seq "$runs"); do
        if ((i % 2)); then order=(floor tirafon); else order=(tirafon floor); fi
        for which in "${order[@]}"; do measure "${!which}" >>"$work/$2.$which"; done
    done
}
column() { cut -d' ' -f"$2" "$1" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {print a / b}'; }
row() { printf '%-40s %10.1f %10.1f %8.2f\n' "$1" "$2" "$3" "$(ratio "$2" "$3")"; }
report() { # NAME TITLE
    local o=$work/$1.tirafon f=$work/$1.floor
    echo "$2"
    printf '%-40s %10s %10s %8s\n' "" "tirafon" "floor" "ratio"
    row "start-up to first frame (ms)" "$(column "$o" 1)" "$(column "$f" 1)"
    row "  cross-check: to first pixel (ms)" "$(column "$o" 3)" "$(column "$f" 3)"
    row "peak resident memory (MiB)" "$(ratio "$(column "$o" 2)" 1024)" "$(ratio "$(column "$f" 2)" 1024)"
    row "  after showing every page (MiB)" "$(ratio "$(column "$o" 4)" 1024)" "$(ratio "$(column "$f" 4)" 1024)"
}

series "$bus" bus
[ -n "${WITHOUT_BUS:-}" ] && series "$no_bus" none
# Had a D-Bus library autolaunched a bus after all, dbus-launch would have noted it for this display.
display_number=${DISPLAY#:}
if [ -n "$(find "$HOME/.dbus/session-bus" -name "*-$display_number" -newer "$work/start" 2>/dev/null)" ]; then
    echo "a program autolaunched a session bus (see $HOME/.dbus/session-bus)" >&2
    exit 1
fi

where="$(nproc) cores${CORES:+, pinned to cores $CORES}"
report bus "Process figures: $runs alternating runs each under Xvfb, both on one private session bus, medians, $where"
if [ -n "${WITHOUT_BUS:-}" ]; then
    echo
    report none "The same without any session bus"
fi
