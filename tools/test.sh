#!/usr/bin/env bash
# Builds tirafon with its tests (installing what is missing) and runs the whole suite, after the
# Qt-free core alone (build/core, configured without Qt); in CI (CI=true) the whole suite again in
# the sanitizer build (AddressSanitizer + UBSan).
# Usage: tools/test.sh [--install-only]   (--install-only: install the packages and locales, and stop)
set -euo pipefail
cd "$(dirname "$0")/.."
# What the tests start besides the build: X and Wayland servers, a D-Bus session with the AT-SPI
# bus read as a screen reader reads it, the dark style and GTK theme, Qt's German texts, the locales.
tools/deps.sh --for "to build and test tirafon (tools/test.sh)" \
    --locale de_DE.UTF-8 --locale de_AT.UTF-8 --locale en_US.UTF-8 --locale fr_FR.UTF-8 \
    xvfb xauth build-essential debhelper lintian \
    dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0 xdotool \
    weston dbus-x11 adwaita-qt6 qt6-gtk-platformtheme qt6-translations-l10n \
    libx11-6 libxtst6 python3 clang-format shellcheck # python3: xsession/'s XTEST client; clang-format, shellcheck: the checks
[ "${1:-}" = --install-only ] && exit 0
# The layout and the shell scripts; 77: skipped, as each says (another clang-format, no shellcheck).
tools/format-check.sh || [ $? = 77 ]
# The folders and the rooms of view/ stack like floors: no include reaches up or sideways.
tools/check-layers.sh
tools/shell-check.sh || [ $? = 77 ]

# A configure that warns fails (CMake Warning, dev warnings included): no warning on either release.
configure() {
    local out
    out=$(cmake -Wdev --preset "$@" 2>&1) || { echo "$out" >&2; return 1; }
    if grep -q 'CMake Warning' <<<"$out"; then
        echo "$out" >&2
        echo "cmake --preset $*: the configure warns" >&2
        return 1
    fi
}
# The suite writes nothing under HOME: a test whose X display found no session bus would have
# D-Bus autolaunch one (the test presets name a bus that is not there, so none is), noted there.
autolaunched() { ls "$HOME/.dbus/session-bus" 2>/dev/null || true; }
before=$(autolaunched)
# The Qt-free core alone first, so that "the core needs no Qt" is checked.
configure core
cmake --build --preset core -j"$(nproc)"
ctest --preset core -j"$(nproc)"
configure dev -DTIRAFON_TESTS=ON
cmake --build --preset dev -j"$(nproc)"
ctest --preset dev -j"$(nproc)"
if [ "${CI:-}" = true ]; then
    configure asan
    cmake --build --preset asan -j"$(nproc)"
    ctest --preset asan -j"$(nproc)"
fi
if [ "$(autolaunched)" != "$before" ]; then
    echo "the suite autolaunched a session bus: new in ~/.dbus/session-bus:" >&2
    comm -13 <(echo "$before") <(autolaunched) >&2
    exit 1
fi
