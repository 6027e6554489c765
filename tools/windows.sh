#!/usr/bin/env bash
# Builds tirafon for 64-bit Windows from Debian's own packages: MinGW-w64 cross-compiles Qt from
# Debian's qt6-base source once into a cache folder that later runs reuse, then tirafon, and makes
# dist/tirafon-<version>-windows-x86_64.zip and dist/tirafon-<version>-setup.exe (NSIS).
#
# Usage: tools/windows.sh [--test] [--if-cached] [--qt-only]
#   --test       also run the tests under wine on a private X display, and the installer's smoke test
#   --if-cached  do nothing (and say so) unless the Qt for Windows is already in the cache
#   --qt-only    only build the Qt for Windows into the cache
# TIRAFON_WINDOWS_CACHE names the cache folder (default ~/.cache/tirafon/windows);
# TIRAFON_WINDOWS_JOBS the parallel jobs of the Qt build (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

test=false if_cached=false qt_only=false
for arg in "$@"; do
    case $arg in
        --test) test=true ;;
        --if-cached) if_cached=true ;;
        --qt-only) qt_only=true ;;
        *) echo "usage: tools/windows.sh [--test] [--if-cached] [--qt-only]" >&2; exit 2 ;;
    esac
done

qt_version=6.4.2
cache=${TIRAFON_WINDOWS_CACHE:-$HOME/.cache/tirafon/windows}
export TIRAFON_WINDOWS_QT=$cache/qt-$qt_version
qt_ready=$TIRAFON_WINDOWS_QT/.tirafon-ready
toolchain=$root/tools/mingw-w64-x86_64.cmake

if $if_cached && [ ! -e "$qt_ready" ]; then
    echo "Windows build skipped: no Qt for Windows in $cache (tools/windows.sh builds it once)"
    exit 0
fi

step() { echo "== $* ($(date -u +%H:%M:%S))"; }

step "Debian packages"
tools/deps.sh g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 nsis zip \
    ninja-build perl xvfb xauth xdotool x11-apps netpbm fonts-liberation fonts-dejavu-core

# A deb-src entry for the machine's own mirror and suite, read from its apt sources, so that
# apt-get source finds Debian's Qt source.
add_deb_src() {
    local suite uri list=/etc/apt/sources.list.d/tirafon-deb-src.sources
    suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
    if apt-get source --print-uris -qq qt6-base >/dev/null 2>&1; then return; fi
    # deb822 files (Types/URIs/Suites paragraphs) and one-line sources.list entries alike
    uri=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk -v suite="$suite" '
        /^$/ { if (deb && uri != "" && has) { print uri; exit } deb = 0; uri = ""; has = 0; next }
        /^Types:/ { deb = ($0 ~ /[[:space:]]deb([[:space:]]|$)/) }
        /^URIs:/ { uri = $2 }
        /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == suite) has = 1 }
        END { if (deb && uri != "" && has) print uri }' | head -n1)
    if [ -z "$uri" ]; then
        uri=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            awk -v suite="$suite" '$1 == "deb" { u = ($2 ~ /^\[/) ? $3 : $2; s = ($2 ~ /^\[/) ? $4 : $3;
                                   if (s == suite) { print u; exit } }')
    fi
    [ -n "$uri" ] || { echo "no apt source for suite $suite found" >&2; exit 1; }
    local sudo=""; [ "$(id -u)" = 0 ] || sudo=sudo
    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$uri" "$suite" | $sudo tee "$list" >/dev/null
    $sudo apt-get update -qq
}

# Shows the build's progress as a step count and percentage, a line every 2 %.
progress() {
    awk -v name="$1" '
        match($0, /^\[[0-9]+\/[0-9]+\]/) {
            split(substr($0, 2, RLENGTH - 2), n, "/"); p = int(100 * n[1] / n[2])
            if (p >= last + 2 || n[1] == n[2]) { printf "%s: step %d/%d (%d %%)\n", name, n[1], n[2], p; fflush(); last = p }
            next }
        /error|Error|FAILED/ { print; fflush() }'
}

build_qt() {
    [ -e "$qt_ready" ] && return
    local src_dir=$cache/src build=$cache/build-qt log=$cache/qt-build.log jobs=${TIRAFON_WINDOWS_JOBS:-$(nproc)}
    step "Qt $qt_version for Windows from Debian's qt6-base source (once; log: $log)"
    add_deb_src
    mkdir -p "$src_dir"
    local src
    src=$(find "$src_dir" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n1)
    if [ -z "$src" ]; then
        (cd "$src_dir" && apt-get source -qq qt6-base >"$cache/source.log" 2>&1) ||
            { tail -n 20 "$cache/source.log" >&2; exit 1; }
        src=$(find "$src_dir" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n1)
    fi
    rm -rf "$build"
    # Debian's source lacks the bundled Wintab headers (tablet events) and Direct2D's; its cross
    # patch turns androiddeployqt on. Without OpenGL, dynamic GL must be off too, or the window
    # code reaches for its context; without Direct2D, the DirectWrite 3 font database is not
    # built, so the platform plugin must not ask for it (it uses the GDI one, Qt's default).
    # Networking, SQL, D-Bus and XML are not needed.
    if ! cmake -S "$src" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$TIRAFON_WINDOWS_QT" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DBUILD_WITH_PCH=OFF \
        -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF -DFEATURE_androiddeployqt=OFF \
        -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF \
        -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF \
        -DFEATURE_imageformat_jpeg=OFF -DFEATURE_sql_sqlite=OFF >"$log" 2>&1; then
        tail -n 40 "$log" >&2; exit 1
    fi
    if ! cmake --build "$build" -j"$jobs" 2>&1 | tee -a "$log" | progress "Qt for Windows"; then
        tail -n 40 "$log" >&2; exit 1
    fi
    grep -q '^ninja: build stopped' "$log" && { grep -m5 -A20 FAILED "$log" >&2; exit 1; }
    cmake --install "$build" >>"$log" 2>&1
    rm -rf "$build"
    touch "$qt_ready"
}

start=$(date +%s)
build_qt
$qt_only && { step "Qt for Windows ready in $TIRAFON_WINDOWS_QT ($(($(date +%s) - start)) s)"; exit 0; }

version=$(sed -n 's/^project(tirafon VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
build=$root/build/windows
stage=$build/stage/tirafon-$version
mkdir -p dist

# The picture recorder runs on this machine during the build.
step "tirafon $version for Windows"
cmake -S tools/pictures -B build/windows-host -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/windows-host >/dev/null
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DTIRAFON_RECORD_PICTURE="$root/build/windows-host/record_picture" \
    -DTIRAFON_TESTS="$($test && echo ON || echo OFF)" >"$build.configure.log" 2>&1 ||
    { tail -n 30 "$build.configure.log" >&2; exit 1; }
cmake --build "$build" -j"$(nproc)" | progress "tirafon for Windows"

# What the program needs beside it: the DLLs it and its plug-ins import, found by reading their
# import tables (Debian has no deployment tool for Windows), and no more.
step "Collecting the program's files"
rm -rf "$build/stage"
cmake --install "$build" --prefix "$stage" >/dev/null
mkdir -p "$stage/platforms" "$stage/styles" "$stage/licenses"
cp "$TIRAFON_WINDOWS_QT/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$TIRAFON_WINDOWS_QT/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
dll_dirs=("$TIRAFON_WINDOWS_QT/bin" "$gcc_runtime" /usr/x86_64-w64-mingw32/lib)
collect() {
    local dll dir
    for dll in $(x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'); do
        [ -e "$stage/$dll" ] && continue
        for dir in "${dll_dirs[@]}"; do
            if [ -e "$dir/$dll" ]; then cp "$dir/$dll" "$stage/"; collect "$stage/$dll"; break; fi
        done # not found: a DLL of Windows itself
    done
}
for binary in "$stage/tirafon.exe" "$stage"/platforms/*.dll "$stage"/styles/*.dll; do collect "$binary"; done
x86_64-w64-mingw32-strip "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll

# Licences beside ours: Qt's (LGPL-3, which builds on the GPL-3, and the licences of the code
# bundled into it, as Debian lists them), the fonts', and the compiler runtime's.
qt_src=$(find "$cache/src" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n1)
cp "$qt_src/LICENSES/LGPL-3.0-only.txt" "$stage/licenses/Qt-LGPL-3.0.txt"
cp "$qt_src/LICENSES/GPL-3.0-only.txt" "$stage/licenses/Qt-GPL-3.0.txt"
cp "$qt_src/debian/copyright" "$stage/licenses/Qt-copyright.txt"
cp /usr/share/doc/fonts-liberation/copyright "$stage/licenses/fonts-liberation.txt"
cp /usr/share/doc/fonts-dejavu-core/copyright "$stage/licenses/fonts-dejavu.txt"
cp /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright "$stage/licenses/gcc-runtime.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licenses/mingw-w64-winpthreads.txt"
cat >"$stage/licenses/README.txt" <<TEXT
tirafon $version is free software under the MIT licence (LICENSE).

It is linked dynamically against Qt $qt_version (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll and the
plug-ins platforms/qwindows.dll and styles/qwindowsvistastyle.dll), used under the GNU LGPL 3
(Qt-LGPL-3.0.txt, which adds to Qt-GPL-3.0.txt); the licences of the code bundled into Qt are in
Qt-copyright.txt. Qt was built unchanged from Debian's qt6-base source package; you may replace
these DLLs with your own build of Qt $qt_version.

The fonts Liberation Sans and DejaVu Sans are compiled into tirafon.exe (fonts-liberation.txt,
fonts-dejavu.txt). libstdc++-6.dll, libgcc_s_seh-1.dll and libwinpthread-1.dll are the compiler's
runtime (gcc-runtime.txt, mingw-w64-winpthreads.txt).
TEXT
sed -i 's/$/\r/' "$stage/licenses/README.txt"

step "Zip and installer"
rm -f "dist/tirafon-$version-windows-x86_64.zip" "dist/tirafon-$version-setup.exe"
(cd "$build/stage" && zip -qr -9 "$root/dist/tirafon-$version-windows-x86_64.zip" "tirafon-$version")
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DICON="$build/app/tirafon.ico" -DOUTFILE="$root/dist/tirafon-$version-setup.exe" \
    tools/windows-installer.nsi
ls -l "dist/tirafon-$version-windows-x86_64.zip" "dist/tirafon-$version-setup.exe" | awk '{print "  " $9 ": " $5 " bytes"}'
step "Built in $(($(date +%s) - start)) s"
$test || exit 0
exec tools/windows-test.sh "$build" "$stage" "dist/tirafon-$version-setup.exe"
