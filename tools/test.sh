#!/usr/bin/env bash
# Builds tirafon with its tests (installing what is missing) and runs the whole suite, after the
# Qt-free core alone (build/core, configured without Qt); in CI (CI=true) the whole suite again in
# the sanitizer build (AddressSanitizer + UBSan).
# Usage: tools/test.sh [--install-only]   (--install-only: install the packages and locales, and stop)
set -euo pipefail
cd "$(dirname "$0")/.."
# The screen-reader tests run on their own X display and D-Bus session with the AT-SPI bus,
# and read the window through AT-SPI as a screen reader does (python3-gi, gir1.2-atspi-2.0). The
# other desktops the tests start: Wayland (weston), and the dark style and GTK theme the contrast
# tests run under; dbus-x11 is there so the tests meet what a desktop has. qt6-translations-l10n:
# Qt's German texts, which the program loads and the tests read in the text fields' menus.
TIRAFON_ROOT_NOTE="then tools/test.sh asks for a second root step if the locales its tests need are missing" \
tools/deps.sh xvfb xauth locales build-essential debhelper lintian \
    dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0 xdotool \
    weston dbus-x11 adwaita-qt6 qt6-gtk-platformtheme qt6-translations-l10n \
    libx11-6 libxtst6 python3 clang-format # python3: xsession/'s XTEST client; clang-format: the layout check
tools/locales.sh de_DE.UTF-8 de_AT.UTF-8 en_US.UTF-8 fr_FR.UTF-8
[ "${1:-}" = --install-only ] && exit 0
# The layout of the sources, as .clang-format says; a clang-format of another major version than
# the one the layout is checked with lays it out otherwise, and the check says so and passes (77).
tools/format-check.sh || [ $? = 77 ]
# The Qt-free core configured, built and tested without Qt, so that "the core needs no Qt" is checked.
cmake --preset core >/dev/null
cmake --build --preset core -j"$(nproc)"
ctest --preset core -j"$(nproc)"
cmake --preset dev -DTIRAFON_TESTS=ON >/dev/null
cmake --build --preset dev -j"$(nproc)"
ctest --preset dev -j"$(nproc)"
if [ "${CI:-}" = true ]; then
    cmake --preset asan >/dev/null
    cmake --build --preset asan -j"$(nproc)"
    ctest --preset asan -j"$(nproc)"
fi
