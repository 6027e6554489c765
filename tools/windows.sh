#!/usr/bin/env bash
# Builds tirafon for 64-bit Windows from Debian 13's own packages: MinGW-w64 cross-compiles Qt from
# Debian's qt6-base source, with Debian's Qt of the same version as host tools, once per version of
# that source into a cache folder that later runs reuse; then tirafon, and makes
# dist/tirafon-<version>-windows-x86_64.zip and dist/tirafon-<version>-setup.exe (NSIS), each with
# its SHA-256 sum beside it. On another Debian release it does all of that in the Debian 13 root of
# tools/test-debian13.sh and copies dist/ out.
#
# Usage: tools/windows.sh [--test] [--qt-only]
#   --test     also run the tests under wine on a private X display, and the installer's tests
#   --qt-only  only build the Qt for Windows into the cache
# In Debian 13: the cache is ~/.cache/tirafon/windows (TIRAFON_WINDOWS_CACHE names another);
# TIRAFON_WINDOWS_JOBS the parallel jobs of the builds (default: the cores, at most 8).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/lib.sh
root=$PWD

usage() { echo "usage: tools/windows.sh [--test] [--qt-only]" >&2; exit 2; }
test=false qt_only=false fetch=true build=true epoch=""
for arg in "$@"; do
    case $arg in
        --test) test=true ;;
        --qt-only) qt_only=true ;;
        # the two halves tools/test-debian13.sh runs in its root: with the network, then without
        --fetch-only) build=false ;;
        --offline) fetch=false ;;
        --source-date=*) epoch=${arg#--source-date=} ;;
        *) usage ;;
    esac
done

step() { echo "== $* ($(date -u +%H:%M:%S))"; }

# Every file of the build carries the time of the commit (or the newest tracked file's), so that
# two builds of one commit make the same zip and installer.
[ -n "$epoch" ] || epoch=$(git log -1 --format=%ct 2>/dev/null || echo "")
[ -n "$epoch" ] || epoch=$(git ls-files -z 2>/dev/null | xargs -0 stat -c %Y 2>/dev/null | sort -n | tail -n1 || true)
[ -n "$epoch" ] || epoch=$(find . -path ./build -prune -o -type f -printf '%T@\n' | sort -n | tail -n1 | cut -d. -f1)

if [ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" != trixie ]; then
    debian13=${TIRAFON_DEBIAN13_ROOT:-$HOME/.cache/tirafon/debian13}
    step "In the Debian 13 root $debian13"
    pass=()
    $test && pass+=(--test)
    $qt_only && pass+=(--qt-only)
    rm -f dist/tirafon-*-windows-x86_64.zip* dist/tirafon-*-setup.exe*
    code=0
    TIRAFON_DEBIAN13_PREPARE="tools/windows.sh --fetch-only" TIRAFON_DEBIAN13_ROOT=$debian13 \
        tools/test-debian13.sh tools/windows.sh --offline --source-date="$epoch" "${pass[@]}" || code=$?
    if compgen -G "$debian13/src/tirafon/dist/tirafon-*" >/dev/null; then
        mkdir -p dist
        cp "$debian13"/src/tirafon/dist/tirafon-*-windows-x86_64.zip* "$debian13"/src/tirafon/dist/tirafon-*-setup.exe* dist/
        stat -c '  %n: %s bytes' dist/tirafon-*-windows-x86_64.zip* dist/tirafon-*-setup.exe*
    fi
    exit "$code"
fi

cache=${TIRAFON_WINDOWS_CACHE:-$HOME/.cache/tirafon/windows}
toolchain=$root/tools/mingw-w64-x86_64.cmake
windows_packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 fonts-wine nsis zip
                  ninja-build perl dpkg-dev xz-utils xvfb xauth xdotool x11-apps x11-utils netpbm python3
                  fonts-liberation fonts-dejavu-core qt6-translations-l10n)

# Only what the program and its tests use: Core, Gui, Widgets, Test, the windows platform and
# the Windows styles. Debian's source lacks the bundled Wintab headers (tablet events); its cross
# patch turns androiddeployqt on. Without OpenGL, dynamic GL must be off too, or the window code
# reaches for its context. MinGW-w64 has no DirectWrite 3; Qt 6.8.2's font database compiles
# only with both DirectWrite and Direct2D, so both stay on (Direct2D's platform
# plug-in is not shipped). The prefix compiled in is no folder of this machine: Qt finds itself
# beside the program, and the build installs it into the cache.
qt_options=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/qt
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DBUILD_WITH_PCH=OFF
    -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_directwrite3=OFF -DFEATURE_androiddeployqt=OFF
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF
    -DFEATURE_imageformat_jpeg=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_sql_sqlite=OFF)
# How the Qt for Windows is made, as its cache notes it: a change rebuilds it, and the package's
# licence notes name it.
qt_description() {
    printf '%s\n' "-DCMAKE_TOOLCHAIN_FILE=mingw-w64-x86_64.cmake (tirafon's tools/: Debian's MinGW-w64, posix threads)" \
        "${qt_options[@]}" "-DCMAKE_C_FLAGS and -DCMAKE_CXX_FLAGS=-ffile-prefix-map=<source>=qtbase -ffile-prefix-map=<build>=qtbase-build" \
        "-DCMAKE_EXE_LINKER_FLAGS, _SHARED_ and _MODULE_=-Wl,--no-insert-timestamp"
}
qt_cached() { [ -e "$cache/qt-$1/.tirafon-ready" ] && [ "$(cat "$cache/qt-$1/.tirafon-ready")" = "$(qt_description)" ]; }

# Debian's Qt source of exactly the host tools' version, fetched with an apt list of its own in a
# folder of its own (this machine's apt sources stay as they are): a deb-src line for each suite
# the machine installs from (no security suite), and unpacked into the cache.
fetch_qt_source() {
    local version=$1 apt=$cache/apt
    rm -rf "$cache/src" "$apt"
    mkdir -p "$cache/src" "$apt/lists/partial" "$apt/parts"
    apt_sources | awk '$1 == "deb" && $3 !~ /security/ { print "deb-src", $2, $3, "main" }' | sort -u >"$apt/sources.list"
    [ -s "$apt/sources.list" ] || { echo "no Debian apt source found in /etc/apt" >&2; exit 1; }
    local options=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/parts"
                   -o Dir::State::Lists="$apt/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
                   -o APT::Sandbox::User=root)
    if ! { apt-get "${options[@]}" update -qq >"$cache/source.log" 2>&1 &&
        (cd "$cache/src" && apt-get "${options[@]}" source -qq "qt6-base=$version" >>"$cache/source.log" 2>&1); }; then
        tail -n 20 "$cache/source.log" >&2
        exit 1
    fi
    rm -rf "$apt" "$cache"/src/*.tar.* "$cache"/src/*.dsc
}

# The Qt for Windows is named after Debian's source version, the same as the host tools'.
qt_source_version() { dpkg-query -W -f='${source:Version}' qt6-base-dev; }

if $fetch; then
    # What apt reads stays as it is (the check that it does).
    apt_lists_before=$(ls -la /etc/apt/sources.list.d /etc/apt/sources.list 2>/dev/null || true)
    step "Debian packages"
    tools/deps.sh "${windows_packages[@]}"
    # A newer Qt in Debian (a point release) replaces the host tools and then the Qt for Windows.
    root_do "tools/windows.sh takes Debian's newest Qt point release" \
        apt-get install -y -qq --only-upgrade --no-install-recommends qt6-base-dev qt6-base-dev-tools \
        qt6-translations-l10n >/dev/null
    version=$(qt_source_version)
    if ! qt_cached "$version" && ! compgen -G "$cache/src/qt6-base-*/.tirafon-$version" >/dev/null; then
        step "Debian's qt6-base $version source"
        fetch_qt_source "$version"
        touch "$(find "$cache/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)/.tirafon-$version"
    fi
    [ "$apt_lists_before" = "$(ls -la /etc/apt/sources.list.d /etc/apt/sources.list 2>/dev/null || true)" ] ||
        { echo "tools/windows.sh changed /etc/apt/sources.list*" >&2; exit 1; }
fi
$build || exit 0

qt_version=$(qt_source_version)
export TIRAFON_WINDOWS_QT=$cache/qt-$qt_version
qt_ready=$TIRAFON_WINDOWS_QT/.tirafon-ready
jobs=${TIRAFON_WINDOWS_JOBS:-$(nproc)}
[ "$jobs" -le 8 ] || jobs=8

# Shows the build's progress as a step count and percentage, a line every 2 % (mawk, Debian's
# awk, reads its input line by line only when told).
progress() {
    local interactive=()
    [[ $(awk -W version 2>&1) != *mawk* ]] || interactive=(-W interactive)
    awk "${interactive[@]}" -v name="$1" '
        match($0, /^\[[0-9]+\/[0-9]+\]/) {
            split(substr($0, 2, RLENGTH - 2), n, "/"); p = int(100 * n[1] / n[2])
            if (p >= last + 2 || n[1] == n[2]) { printf "%s: step %d/%d (%d %%)\n", name, n[1], n[2], p; fflush(); last = p }
            next }
        /error|Error|FAILED/ { print; fflush() }'
}

# Compiler and linker flags for reproducible binaries: no build path (the source and build
# folders are mapped to short names) and no time stamp in the PE header.
reproducible() { # SOURCE-DIR BUILD-DIR NAME
    echo "-DCMAKE_C_FLAGS=-ffile-prefix-map=$1=$3 -ffile-prefix-map=$2=$3-build"
    echo "-DCMAKE_CXX_FLAGS=-ffile-prefix-map=$1=$3 -ffile-prefix-map=$2=$3-build"
    local flag
    for flag in EXE SHARED MODULE; do echo "-DCMAKE_${flag}_LINKER_FLAGS=-Wl,--no-insert-timestamp"; done
}

build_qt() {
    qt_cached "$qt_version" && return
    local build=$cache/build-qt log=$cache/qt-build.log src
    src=$(find "$cache/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' 2>/dev/null | head -n1)
    if [ -z "$src" ] || [ ! -e "$src/.tirafon-$qt_version" ]; then
        echo "no qt6-base $qt_version source in $cache/src: run tools/windows.sh with the network" >&2
        exit 1
    fi
    step "Qt $qt_version for Windows from Debian's qt6-base source (once; log: $log)"
    rm -rf "$build" "$TIRAFON_WINDOWS_QT"
    local flags
    mapfile -t flags < <(reproducible "$src" "$build" qtbase)
    if ! cmake -S "$src" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${qt_options[@]}" "${flags[@]}" \
        >"$log" 2>&1; then
        tail -n 40 "$log" >&2; exit 1
    fi
    if ! cmake --build "$build" -j"$jobs" 2>&1 | tee -a "$log" | progress "Qt for Windows"; then
        tail -n 40 "$log" >&2; exit 1
    fi
    grep -q '^ninja: build stopped' "$log" && { grep -m5 -A20 FAILED "$log" >&2; exit 1; }
    cmake --install "$build" --prefix "$TIRAFON_WINDOWS_QT" >>"$log" 2>&1
    rm -rf "$TIRAFON_WINDOWS_QT/doc" "$TIRAFON_WINDOWS_QT/sbom" # nothing the build reads
    # What the package's licence folder needs of the source, and how Qt was configured; the
    # source and the build tree go.
    mkdir -p "$TIRAFON_WINDOWS_QT/licenses"
    cp "$src"/LICENSES/*.txt "$TIRAFON_WINDOWS_QT/licenses/"
    cp "$src/debian/copyright" "$TIRAFON_WINDOWS_QT/licenses/copyright"
    rm -rf "$build" "$cache/src"
    find "$cache" -mindepth 1 -maxdepth 1 -name 'qt-[0-9]*' ! -name "qt-$qt_version" -exec rm -rf {} +
    qt_description >"$qt_ready"
}

start=$(date +%s)
build_qt
$qt_only && { step "Qt for Windows ready in $TIRAFON_WINDOWS_QT ($(($(date +%s) - start)) s)"; exit 0; }

version=$(sed -n 's/^project(tirafon VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
export SOURCE_DATE_EPOCH=$epoch

# The picture recorder runs on this machine during the build.
step "tirafon $version for Windows"
cmake -S tools/pictures -B build/windows-host -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/windows-host >/dev/null

# Builds tirafon into BUILD (its tests too with TESTS=ON) and makes its zip and installer in OUT.
package() { # BUILD OUT TESTS
    local build=$1 out=$2 stage=$1/stage/tirafon-$version flags
    mapfile -t flags < <(reproducible "$root" "$build" tirafon)
    cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "${flags[@]}" \
        -DTIRAFON_RECORD_PICTURE="$root/build/windows-host/record_picture" \
        -DTIRAFON_TESTS="$3" >"$build.configure.log" 2>&1 ||
        { tail -n 30 "$build.configure.log" >&2; exit 1; }
    cmake --build "$build" -j"$jobs" | progress "tirafon for Windows"

    # What the program needs beside it: the DLLs it and its plug-ins import, found by reading their
    # import tables (Debian has no deployment tool for Windows), and no more; Qt's German texts
    # where Qt looks for them beside the program (translations\).
    rm -rf "$build/stage"
    cmake --install "$build" --prefix "$stage" >/dev/null
    mkdir -p "$stage/platforms" "$stage/styles" "$stage/licenses" "$stage/translations"
    cp "$TIRAFON_WINDOWS_QT/plugins/platforms/qwindows.dll" "$stage/platforms/"
    cp "$TIRAFON_WINDOWS_QT"/plugins/styles/*.dll "$stage/styles/"
    cp /usr/share/qt6/translations/qtbase_de.qm "$stage/translations/"
    local gcc_runtime
    gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
    local dll_dirs=("$TIRAFON_WINDOWS_QT/bin" "$gcc_runtime" /usr/x86_64-w64-mingw32/lib)
    collect() {
        local dll dir
        for dll in $(x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'); do
            [ -e "$stage/$dll" ] && continue
            for dir in "${dll_dirs[@]}"; do
                if [ -e "$dir/$dll" ]; then cp "$dir/$dll" "$stage/"; collect "$stage/$dll"; break; fi
            done # not found: a DLL of Windows itself
        done
    }
    local binary
    for binary in "$stage/tirafon.exe" "$stage"/platforms/*.dll "$stage"/styles/*.dll; do collect "$binary"; done
    x86_64-w64-mingw32-strip "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll
    licenses "$stage"
    check_stage "$stage"

    # The same bytes from the same commit: every file with the commit's time, in one order.
    find "$stage" -exec touch -h -d "@$epoch" {} +
    mkdir -p "$out"
    local zip=$out/tirafon-$version-windows-x86_64.zip setup=$out/tirafon-$version-setup.exe
    rm -f "$zip" "$setup" "$zip.sha256" "$setup.sha256"
    (cd "$build/stage" && find "tirafon-$version" -print | LC_ALL=C sort |
        TZ=UTC zip -q -X -9 -D "$zip" -@)
    # The installer's file list, folders before what they hold.
    local list=$build/installer-files.nsh depth=0 path
    : >"$list"
    while IFS= read -r path; do
        local name=${path//\//\\}
        if [ -d "$stage/$path" ]; then
            echo "!insertmacro InstallFolder \"$name\"" >>"$list"
            local d=${path//[^\/]/}
            [ $((${#d} + 1)) -le "$depth" ] || depth=$((${#d} + 1))
        else
            echo "!insertmacro InstallFile \"$name\"" >>"$list"
        fi
    done < <(cd "$stage" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort)
    local size_kb
    size_kb=$(du -sk --apparent-size "$stage" | cut -f1)
    makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$list" -DDEPTH="$depth" -DSIZE_KB="$size_kb" \
        -DICON="$build/app/tirafon.ico" -DOUTFILE="$setup" tools/windows-installer.nsi
    (cd "$out" && sha256sum "$(basename "$zip")" >"$zip.sha256" && sha256sum "$(basename "$setup")" >"$setup.sha256")
}

# Licences beside ours: Qt's (LGPL-3, which builds on the GPL-3, and the licences of the code
# bundled into it, as Debian lists them), the fonts', and the compiler runtime's; each licence
# those files name from Debian's common-licenses folder, which Windows has not, beside them.
licenses() { # STAGE
    local dir=$1/licenses qt=$TIRAFON_WINDOWS_QT/licenses name
    cp "$qt/LGPL-3.0-only.txt" "$dir/Qt-LGPL-3.0.txt"
    cp "$qt/GPL-3.0-only.txt" "$dir/Qt-GPL-3.0.txt"
    cp "$qt/copyright" "$dir/Qt-copyright.txt"
    cp /usr/share/doc/fonts-liberation/copyright "$dir/fonts-liberation.txt"
    cp /usr/share/doc/fonts-dejavu-core/copyright "$dir/fonts-dejavu.txt"
    cp /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright "$dir/gcc-runtime.txt"
    cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$dir/mingw-w64-winpthreads.txt"
    grep -o -h '/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9+]' "$dir"/*.txt | sort -u |
        while read -r name; do cp "$name" "$dir/$(basename "$name").txt"; done
    sed -i 's#/usr/share/common-licenses/\([A-Za-z0-9.+-]*[A-Za-z0-9+]\)#licenses\\\1.txt#g' "$dir"/*.txt
    local common="" file
    for file in "$dir"/*.txt; do
        name=$(basename "$file" .txt)
        case $name in Qt-* | fonts-* | gcc-* | mingw-*) ;; *) common+="${common:+, }$name" ;; esac
    done
    cat >"$dir/README.txt" <<TEXT
tirafon $version is free software under the MIT licence (LICENSE).

It is linked dynamically against Qt $(qt_upstream) (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll and the
plug-ins platforms/qwindows.dll and styles/$(cd "$1/styles" && echo *)), used under the GNU LGPL 3
(Qt-LGPL-3.0.txt, which adds to Qt-GPL-3.0.txt); the licences of the code bundled into Qt are in
Qt-copyright.txt. translations/qtbase_de.qm is Qt's German translation from Debian's package
qt6-translations-l10n $(dpkg-query -W -f='${Version}' qt6-translations-l10n) (same licences).

Qt was built without changes from Debian 13 "trixie"'s source package qt6-base, version
$qt_version (on Debian 13: apt-get source qt6-base=$qt_version; every Debian mirror keeps it
under pool/main/q/qt6-base/), with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix
$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)) and these CMake options:
$(qt_description | sed 's/^/  /')
You may replace these DLLs with your own build of Qt $(qt_upstream).

The fonts Liberation Sans (fonts-liberation $(dpkg-query -W -f='${Version}' fonts-liberation)) and DejaVu Sans
(fonts-dejavu-core $(dpkg-query -W -f='${Version}' fonts-dejavu-core)) are compiled into tirafon.exe, under
the licences in fonts-liberation.txt and fonts-dejavu.txt. libstdc++-6.dll, libgcc_s_seh-1.dll and libwinpthread-1.dll are the compiler's
runtime (gcc-runtime.txt, mingw-w64-winpthreads.txt). The licences these files name as Debian's
common licences are here too: $common.
TEXT
    sed -i 's/$/\r/' "$dir/README.txt"
}
qt_upstream() { echo "${qt_version%%+*}"; }

# What the package must hold, checked before it is packed: every binary's licence, every licence
# a licence file names, and no path of this machine in a binary.
check_stage() { # STAGE
    local stage=$1 dir=$1/licenses faults=() file name path
    for file in $(cd "$stage" && find . -name '*.exe' -o -name '*.dll' | sed 's#^\./##'); do
        case $file in
            tirafon.exe) name="LICENSE licenses/fonts-liberation.txt licenses/fonts-dejavu.txt" ;;
            Qt6*.dll | platforms/*.dll | styles/*.dll) name="licenses/Qt-LGPL-3.0.txt licenses/Qt-copyright.txt" ;;
            libstdc++-6.dll | libgcc_s_seh-1.dll) name=licenses/gcc-runtime.txt ;;
            libwinpthread-1.dll) name=licenses/mingw-w64-winpthreads.txt ;;
            *) faults+=("$file: no licence known"); continue ;;
        esac
        for path in $name; do [ -s "$stage/$path" ] || faults+=("$file: $path missing"); done
        for path in "$root" "$cache" "$HOME"; do
            ! grep -q -a -F "$path" "$stage/$file" || faults+=("$file holds the path $path")
        done
    done
    grep -l '/usr/share/common-licenses' "$dir"/*.txt >/dev/null 2>&1 && faults+=("a licence points into /usr/share/common-licenses")
    while read -r name; do
        [ -e "$dir/${name#licenses\\}" ] || faults+=("$name named but missing")
    done < <(grep -o -h 'licenses\\[A-Za-z0-9.+-]*\.txt' "$dir"/*.txt | sort -u)
    for name in $(cd "$dir" && ls); do
        [ "$name" = README.txt ] || grep -q -F "${name%.txt}" "$dir/README.txt" || faults+=("README.txt does not name $name")
    done
    [ -e "$stage/translations/qtbase_de.qm" ] || faults+=("translations/qtbase_de.qm missing")
    grep -q -a 'PerMonitorV2' "$stage/tirafon.exe" || faults+=("tirafon.exe: no manifest with per-monitor DPI awareness")
    if [ ${#faults[@]} -gt 0 ]; then
        printf 'package check: %s\n' "${faults[@]}" >&2
        exit 1
    fi
}

build=$root/build/windows
package "$build" "$root/dist" "$($test && echo ON || echo OFF)"
stat -c '  %n: %s bytes' dist/tirafon-"$version"-*
step "Built in $(($(date +%s) - start)) s"
$test || exit 0
# The same commit built again in another folder: the same zip and installer, byte for byte.
step "tirafon $version for Windows again, elsewhere: the same bytes?"
package "$root/build/windows-again" "$root/build/windows-again/dist" OFF
if ! (cd dist && sha256sum -c "$root/build/windows-again/dist/"*.sha256); then
    echo "  FAILED: zip and installer reproducible"
    exit 1
fi
echo "  passed: zip and installer reproducible"
exec tools/windows-test.sh "$build" "$build/stage/tirafon-$version" "dist/tirafon-$version-setup.exe"
