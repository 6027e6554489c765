#!/usr/bin/env bash
# Start-up time and peak memory of tirafon against the platform's floor (bench/FloorWindow.cpp),
# under a private Xvfb, alternating the two programs run by run.
#
# Usage: bench/process.sh BUILD_DIR [RUNS]     (BUILD_DIR: the bench preset's, e.g. build/bench)
#
# Start-up: exec_stamped notes CLOCK_MONOTONIC just before it execs the program; the preloaded
# module first_frame prints the time since then once the first top-level window has had its first
# paint event and that paint has been flushed to the X server, then quits the program. Neither
# program contains any measuring code. Peak memory: /usr/bin/time's maximum resident set size of
# the same process, from exec until it quits after its first frame.
#
# Cross-check from outside: first_pixel starts the program (without the module) and polls the X
# server every 0.2 ms for the pixel at (400, 20), inside both windows (the banner of tirafon, the
# background of the floor; without a window manager both appear at (0, 0)), until it changes.
set -euo pipefail
build=${1:?usage: bench/process.sh BUILD_DIR [RUNS]}
runs=${2:-21}
build=$(cd "$build" && pwd)
tirafon=$build/app/tirafon
floor=$build/bench/floor_window
stamp=$build/bench/exec_stamped
hook=$build/bench/libfirst_frame.so
pixel=$build/bench/first_pixel
for f in "$tirafon" "$floor" "$stamp" "$hook" "$pixel"; do
    [ -e "$f" ] || { echo "missing $f: build the bench preset first" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A display of our own; Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

# Peak memory of a run that shows every page after the first frame.
visited_rss() {
    FIRST_FRAME_VISIT_PAGES=1 FIRST_FRAME_HOOK=$hook /usr/bin/time -f '%M' -o "$work/vrss" "$stamp" "$1" \
        >/dev/null 2>/dev/null || { echo "$1 failed visiting its pages" >&2; exit 1; }
    tail -n1 "$work/vrss"
}

# One run: prints "<first-frame ms> <peak RSS KiB> <first-pixel ms> <peak RSS KiB, pages shown>".
measure() {
    local err=$work/stderr rss=$work/rss
    FIRST_FRAME_HOOK=$hook /usr/bin/time -f '%M' -o "$rss" "$stamp" "$1" >/dev/null 2>"$err" \
        || { echo "$1 failed:" >&2; cat "$err" >&2; exit 1; }
    local ms
    ms=$(awk '/^first-frame-ms / {print $2; exit}' "$err")
    [ -n "$ms" ] || { echo "$1 painted no frame:" >&2; cat "$err" >&2; exit 1; }
    local seen
    seen=$("$pixel" 400 20 "$1" 2>"$err" | awk '/^first-pixel-ms / {print $2; exit}') || true
    [ -n "$seen" ] || { echo "$1 changed no pixel:" >&2; cat "$err" >&2; exit 1; }
    echo "$ms $(tail -n1 "$rss") $seen $(visited_rss "$1")"
}

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# One discarded run of each fills the file and font caches.
measure "$floor" >/dev/null
measure "$tirafon" >/dev/null
: >"$work/floor" && : >"$work/tirafon"
for i in $(seq "$runs"); do
    if (( i % 2 )); then order=(floor tirafon); else order=(tirafon floor); fi
    for which in "${order[@]}"; do
        if [ "$which" = floor ]; then measure "$floor" >>"$work/floor"; else measure "$tirafon" >>"$work/tirafon"; fi
    done
done

floor_ms=$(cut -d' ' -f1 "$work/floor" | median)
ours_ms=$(cut -d' ' -f1 "$work/tirafon" | median)
floor_kb=$(cut -d' ' -f2 "$work/floor" | median)
ours_kb=$(cut -d' ' -f2 "$work/tirafon" | median)
floor_px=$(cut -d' ' -f3 "$work/floor" | median)
ours_px=$(cut -d' ' -f3 "$work/tirafon" | median)
floor_vkb=$(cut -d' ' -f4 "$work/floor" | median)
ours_vkb=$(cut -d' ' -f4 "$work/tirafon" | median)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {print a / b}'; }

echo "Process figures: $runs alternating runs each under Xvfb, medians, $(nproc) cores"
printf '%-40s %10s %10s %8s\n' "" "tirafon" "floor" "ratio"
row() { printf '%-40s %10.1f %10.1f %8.2f\n' "$1" "$2" "$3" "$(ratio "$2" "$3")"; }
row "start-up to first frame (ms)" "$ours_ms" "$floor_ms"
row "  cross-check: to first pixel (ms)" "$ours_px" "$floor_px"
row "peak resident memory (MiB)" "$(ratio "$ours_kb" 1024)" "$(ratio "$floor_kb" 1024)"
row "  after showing every page (MiB)" "$(ratio "$ours_vkb" 1024)" "$(ratio "$floor_vkb" 1024)"
if [ -n "${VERBOSE:-}" ]; then
    echo "all runs (first frame ms, peak KiB, first pixel ms, peak KiB with every page shown):"
    paste -d' ' "$work/tirafon" "$work/floor" | awk '{printf "  tirafon %s %s %s %s   floor %s %s %s %s\n", $1, $2, $3, $4, $5, $6, $7, $8}'
fi
