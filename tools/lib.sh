# shellcheck shell=bash
# The chores tirafon's scripts share, each written once. Sourced (bash), never run; it leaves the
# shell's options to the scripts (set -euo pipefail).

# as_root WHY COMMAND -- SCRIPT ARG…: returns at once as root. Otherwise says WHY, then runs
# SCRIPT ARG… again through sudo and exits with it (so WHY is said before sudo asks for the
# password); without a sudo the user may use, says WHY and the COMMAND to run as root, and exits 1.
# COMMAND is shown, never run: it must be plain commands, no script of the user's writable clone.
as_root() {
    local why=$1 command=$2
    shift 3
    [ "$(id -u)" = 0 ] && return 0
    if command -v sudo >/dev/null; then
        echo "$why; as root, through sudo:" >&2
        # sudo asks for the password itself; it fails alike when the user may not use it at all
        if sudo "$@"; then exit 0; fi
        echo "sudo did not do it (see above); as root, run:" >&2
    else
        echo "$why; as root, run:" >&2
    fi
    echo "  $command" >&2
    exit 1
}

# root_do WHY COMMAND ARG…: runs one command as root: at once as root, else through sudo after
# saying WHY; without a sudo the user may use, says WHY and the command to run as root, and fails.
root_do() {
    local why=$1
    shift
    if [ "$(id -u)" = 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        echo "$why; as root, through sudo: $*" >&2
        sudo "$@"
    else
        echo "$why; as root, run:" >&2
        echo "  $*" >&2
        return 1
    fi
}

# apt_sources: one line "TYPE URI SUITE" for each suite of each enabled entry of the machine's apt
# sources, one-line (sources.list, *.list) and deb822 (*.sources) alike; from the folder $apt_etc
# where the caller sets it (a test's), else /etc/apt.
apt_sources() {
    local etc=${apt_etc:-/etc/apt} lists=() f
    for f in "$etc/sources.list" "$etc"/sources.list.d/*.list "$etc"/sources.list.d/*.sources; do
        [ -r "$f" ] && lists+=("$f")
    done
    [ ${#lists[@]} -gt 0 ] || return 0
    awk '
        function flush(   t, u, s, nt, nu, ns, ty, ur, su) {
            if (enabled != "no") {
                nt = split(types, ty); nu = split(uris, ur); ns = split(suites, su)
                for (t = 1; t <= nt; t++) for (u = 1; u <= nu; u++) for (s = 1; s <= ns; s++)
                    print ty[t], ur[u], su[s]
            }
            types = uris = suites = ""; enabled = ""
        }
        function rest(   i, v) { v = ""; for (i = 2; i <= NF; i++) v = v " " $i; return v }
        FNR == 1 { flush() }
        /^[[:space:]]*#/ { next }
        FILENAME ~ /\.sources$/ {
            if ($0 ~ /^[[:space:]]*$/) flush()
            else if (tolower($1) == "types:") types = rest()
            else if (tolower($1) == "uris:") uris = rest()
            else if (tolower($1) == "suites:") suites = rest()
            else if (tolower($1) == "enabled:") enabled = tolower($2)
            next
        }
        $1 == "deb" || $1 == "deb-src" {
            i = 2
            if ($i ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ } # [ options ], one word or more
            if (i + 1 <= NF) print $1, $(i), $(i + 1)
        }
        END { flush() }' "${lists[@]}"
}

# apt_mirror [SUITE]: the URI of the first Debian archive the machine installs from (not the
# security archive, not a CD), carrying SUITE where given; fails, saying so, where there is none.
apt_mirror() {
    local uri
    uri=$(apt_sources | awk -v suite="${1:-}" '
        $1 == "deb" && $2 !~ /^cdrom:/ && $2 !~ /security/ && $3 !~ /-security$/ && (suite == "" || $3 == suite) {
            print $2; exit
        }')
    [ -n "$uri" ] || { echo "no Debian mirror${1:+ for $1} found in the apt sources" >&2; return 1; }
    echo "$uri"
}

# git_in TREE ARG…: git on the work tree TREE, whoever owns it. Root running in a user's clone is
# refused by git ("dubious ownership") unless the clone is named safe; only this command names it,
# and a hook the clone's config may name (fsmonitor) stays off.
git_in() {
    local tree
    tree=$(cd "$1" && pwd -P)
    shift
    git -C "$tree" -c safe.directory="$tree" -c core.fsmonitor=false "$@"
}

# is_git_tree DIR: whether DIR is the top of a git work tree (not a folder inside another one's).
is_git_tree() {
    local top
    command -v git >/dev/null || return 1
    top=$(git_in "$1" rev-parse --show-toplevel 2>/dev/null) || return 1
    [ "$top" = "$(cd "$1" && pwd -P)" ]
}

# copy_tree SOURCE DEST: copies what git tracks or does not ignore in the work tree SOURCE into the
# folder DEST (which exists), keeping times and modes; outside git (an unpacked source package),
# everything but .git and the build trees (build/, a package build's obj-*/).
copy_tree() {
    local source=$1 dest
    dest=$(cd "$2" && pwd -P)
    if is_git_tree "$source"; then
        git_in "$source" ls-files -z --cached --others --exclude-standard |
            (cd "$source" && while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
                xargs -0 -r cp --parents -a -t "$dest")
    else
        (cd "$source" && tar -c --exclude=./build --exclude='./obj-*' --exclude=./.git . | tar -x -C "$dest")
    fi
}

# stop_started (in the caller's EXIT trap): ends what start_xvfb and start_session_bus started,
# last first, and waits for it.
started_pids=()
stop_started() {
    local i pid
    for ((i = ${#started_pids[@]} - 1; i >= 0; i--)); do
        pid=${started_pids[i]}
        kill "$pid" 2>/dev/null || continue
        wait "$pid" 2>/dev/null || true # a child; the forked bus daemon is not
        for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.02; done
    done
    started_pids=()
}

# start_xvfb DIR [SCREEN]: a private X server (Xvfb, SCREEN default 1280x1024x24) on the first free
# display number, which it picks itself, so parallel runs never meet; exports DISPLAY. Its log and
# display number go to the folder DIR.
start_xvfb() {
    local dir=$1 screen=${2:-1280x1024x24}
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
    started_pids+=($!)
    for _ in $(seq 200); do
        [ -s "$dir/display" ] && break
        sleep 0.05
    done
    [ -s "$dir/display" ] || { echo "Xvfb did not start:" >&2; cat "$dir/xvfb.log" >&2; return 1; }
    DISPLAY=:$(head -n1 "$dir/display")
    export DISPLAY
}

# start_session_bus DIR: a private D-Bus session bus at DIR/bus, as a desktop has one at
# $XDG_RUNTIME_DIR/bus, from a configuration in DIR that activates no service (so nothing is
# started behind the caller's back); exports DBUS_SESSION_BUS_ADDRESS. Ended by stop_started.
start_session_bus() {
    local dir
    dir=$(cd "$1" && pwd -P)
    cat >"$dir/bus.conf" <<CONF
<busconfig>
  <type>session</type>
  <listen>unix:path=$dir/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
    local out
    out=$(dbus-daemon --config-file="$dir/bus.conf" --fork --print-address=1 --print-pid=1 --nopidfile) ||
        { echo "dbus-daemon did not start" >&2; return 1; }
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$out")
    started_pids+=("$(sed -n 2p <<<"$out")")
    export DBUS_SESSION_BUS_ADDRESS
}
