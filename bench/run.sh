#!/usr/bin/env bash
# Every performance figure with one command: installs what is missing, builds the bench preset
# (optimised, no tests), runs the in-process benchmarks (offscreen) and the process figures
# (under Xvfb). Usage: [JOBS=n] bench/run.sh [RUNS]   (RUNS: alternating start-up runs per
# program, default 31; JOBS: parallel compile jobs, default all cores; bench/process.sh says
# what CORES and WITHOUT_BUS do)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh --for "bench/run.sh builds and runs the benchmarks" \
    libbenchmark-dev xvfb time libxcb1-dev pkg-config dbus-daemon
cmake --preset bench >/dev/null
cmake --build --preset bench -j"${JOBS:-$(nproc)}" >/dev/null
. tools/lib.sh

# One locale and platform for every run, and a runtime folder with a session bus of the run's own.
work=$(mktemp -d)
trap 'stop_started; rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work
start_session_bus "$work"
echo "In-process benchmarks: medians of 10 repetitions, $(nproc) cores"
build/bench/bench/tirafon_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
    --benchmark_display_aggregates_only=true 2>/dev/null \
    | grep -E '^(Benchmark|-+$)|_median|ERROR'
echo
bench/process.sh build/bench "${1:-31}" 2>/dev/null
