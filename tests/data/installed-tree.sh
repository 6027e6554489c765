# shellcheck shell=bash
# What a desktop and a user find where tirafon is installed, checked the same way for both ways of
# installing it (InstallTest.sh, PackageTest.sh). Sourced.

app_id=org.example.tirafon
fail() { echo "FAIL: $*" >&2; exit 1; }

# No RPATH or RUNPATH: the program links system libraries only, and an empty entry (or $ORIGIN)
# would make the loader look in the working directory (or beside the program) first.
check_no_search_path() {
    local binary=$1 paths
    paths=$(readelf -d "$binary" | grep -E '\((RPATH|RUNPATH)\)' || true)
    [ -z "$paths" ] || fail "$binary carries a library search path:"$'\n'"$paths"
}

# appstream_ok ARG…: appstreamcli ARG… reports no error and no warning but one: tirafon has no home
# page to name, and AppStream 1.0 (Debian 13) warns url-homepage-missing for that where 0.16
# (Debian 12) says nothing; an address that does not resolve would be a fault of its own.
appstream_ok() {
    local report status=0 faults
    report=$(appstreamcli "$@" 2>&1) || status=$?
    echo "$report"
    faults=$(grep -E '^ *[EW]:' <<<"$report" | grep -v ': url-homepage-missing$' || true)
    [ -z "$faults" ] && { [ "$status" = 0 ] || grep -q ': url-homepage-missing$' <<<"$report"; }
}

# check_installed_tree ROOT PREFIX: the installation under PREFIX, unpacked below ROOT.
check_installed_tree() {
    local root=$1 prefix=$2
    local top=$root$prefix
    local entry=$top/share/applications/$app_id.desktop
    local meta=$top/share/metainfo/$app_id.metainfo.xml
    local icon=$top/share/icons/hicolor/scalable/apps/$app_id.svg
    local program=$top/bin/tirafon
    for f in "$entry" "$meta" "$icon" "$program"; do
        [ -s "$f" ] || fail "missing ${f#"$root"}"
    done

    # desktop-file-validate fails on errors only; a warning is a fault here too (hints are advice).
    local report
    report=$(desktop-file-validate "$entry") || { echo "$report"; fail "desktop-file-validate"; }
    [ -n "$report" ] && echo "$report"
    grep -Eq ': (error|warning):' <<<"$report" && fail "desktop-file-validate warns"
    # appstreamcli passes with warnings; only infos may stay (listed in the README).
    appstream_ok validate --pedantic --no-net "$meta" || fail "appstreamcli validate"
    # The whole tree: the launchable desktop entry must be there under the id the metainfo names.
    appstream_ok validate-tree --no-net "$top" || fail "appstreamcli validate-tree"

    # One id names the entry, the description, the icon, and the program's desktop file name
    # (which Wayland compositors match against the entry to find the icon).
    grep -q "<id>$app_id</id>" "$meta" || fail "metainfo id is not $app_id"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$meta" || fail "launchable is not $app_id.desktop"
    [ "$(sed -n 's/^Icon=//p' "$entry")" = "$app_id" ] || fail "Icon= is not $app_id"
    [ "$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")" = tirafon ] || fail "Exec= is not tirafon"
    grep -q '<svg' "$icon" || fail "icon is no SVG"
    # Beside it the same icon in pixels, for menus and docks that take no SVG, in the theme's sizes.
    local size png
    for size in 16 22 24 32 48 64 128 256; do
        png=$top/share/icons/hicolor/${size}x$size/apps/$app_id.png
        file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "no $size px icon: ${png#"$root"}"
    done
    # English where no language is named, German under xml:lang="de", in every text a user reads.
    local tag
    for tag in summary p developer_name; do
        grep -q "<$tag>" "$meta" || fail "metainfo lacks an untranslated <$tag>"
        grep -q "<$tag xml:lang=\"de\">" "$meta" || fail "metainfo lacks a German <$tag>"
    done
    grep -q '<summary>Electronics calculator' "$meta" || fail "the metainfo's untranslated summary is not English"
    grep -q '^GenericName\[de\]=Elektronik-Rechner$' "$entry" || fail "the desktop entry lacks its German name"
    # Qt keeps its string literals as UTF-16; the bytes before one may read as a character too.
    local texts
    texts=$(strings -e l "$program")
    grep -q "${app_id//./\\.}\$" <<<"$texts" || fail "the program does not name itself $app_id"

    # The info page's guide address names the guide installed under this very prefix.
    local address
    address=$(grep -Eo 'file://.*anleitung\.md$' <<<"$texts") || fail "no guide address in the program"
    echo "guide address: $address"
    [ -s "$root${address#file://}" ] || fail "the guide address names a file that is not installed"

    # The info page names the licence text by the name it is installed under, beside the guide.
    local licence
    licence=$(sed -n 's/.*MIT-Lizenz (siehe \([^)]*\))$/\1/p' <<<"$texts") || true
    [ -n "$licence" ] || fail "the info page names no licence text"
    [ -s "$top/share/doc/tirafon/$licence" ] || fail "the info page names $licence, which is not installed"

    # The manual pages, German and English, read without a warning and name the same guide.
    local page out
    for page in "$top/share/man/de/man1/tirafon.1" "$top/share/man/man1/tirafon.1"; do
        [ -s "$page" ] || page=$page.gz
        [ -s "$page" ] || fail "missing ${page#"$root"}"
        out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
        [ -z "$out" ] || fail "${page#"$root"}: $out"
        zcat -f "$page" | grep -qF "${address#file://}" || fail "${page#"$root"} does not name the guide"
    done

    check_no_search_path "$program"
    if ldd "$program" | grep 'not found'; then fail "unresolved libraries"; fi
}
