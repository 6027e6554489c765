#!/usr/bin/env bash
# Builds tirafon and runs its whole test suite on Debian 13 "trixie", inside a root made with
# debootstrap, from a Debian machine. Run as root (or it runs itself with sudo).
# The root is kept in TIRAFON_DEBIAN13_ROOT (default ~/.cache/tirafon/debian13), so later runs
# reuse it and its build; delete that folder to start afresh.
# Usage: tools/test-debian13.sh [command to run in the tree instead of tools/test.sh …]
# TIRAFON_DEBIAN13_PREPARE names a command run in the tree after the packages and before that one,
# still with the network (tools/windows.sh fetches its packages and Qt's source so).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/root.sh
root=${TIRAFON_DEBIAN13_ROOT:-${HOME}/.cache/tirafon/debian13}
suite=trixie
case $(realpath -m "$root") in
    / | /usr | /home | "$(realpath -m ~)") echo "TIRAFON_DEBIAN13_ROOT=$root: not a folder of its own" >&2; exit 1 ;;
esac
as_root "tools/test-debian13.sh makes a Debian 13 root and mounts file systems into it" \
    "TIRAFON_DEBIAN13_ROOT=$root $(realpath "$0") $*" -- \
    env TIRAFON_DEBIAN13_ROOT="$root" TIRAFON_DEBIAN13_PREPARE="${TIRAFON_DEBIAN13_PREPARE:-}" "$0" "$@"

# The mirror this machine already installs from: the first URI of a Debian archive (not the
# security one) in its apt sources, in either format.
mirror() {
    local uri
    uri=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
        awk '/^URIs:/ { for (i = 2; i <= NF; i++) print $i }' | grep -v -e security -e '^cdrom:' | head -n1 || true)
    if [ -z "$uri" ]; then
        uri=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            awk '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i !~ /^\[/ && $i !~ /\]$/) { print $i; break } }' |
            grep -v -e security -e '^cdrom:' | head -n1 || true)
    fi
    [ -n "$uri" ] || { echo "no Debian mirror found in /etc/apt/sources.list*" >&2; exit 1; }
    echo "$uri"
}

# One run at a time in a root: a second would mount over the first's and unmount it at its end.
mkdir -p "$(dirname "$root")"
exec 9>"$root.lock"
flock -n 9 || { echo "another tools/test-debian13.sh is using $root" >&2; exit 1; }
mounts=()
unmount_all() {
    local i p here
    # what the run left running in the root (a test's server, say) first, or its mounts stay busy
    here=$(realpath "$root")
    for p in /proc/[0-9]*; do
        if [ "$(readlink "$p/root" 2>/dev/null)" = "$here" ]; then kill -9 "${p#/proc/}" 2>/dev/null || true; fi
    done
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount -l "${mounts[i]}" 2>/dev/null || true
    done
}
trap unmount_all EXIT
trap 'exit 130' INT TERM HUP # so that the EXIT trap runs on these too
mount_in_root() { # type-or-bind source target [options]
    mkdir -p "$root$3"
    if [ "$1" = bind ]; then mount --bind "$2" "$root$3"; else mount -t "$1" ${4:+-o "$4"} "$2" "$root$3"; fi
    mounts+=("$root$3")
}

if [ ! -e "$root/.tirafon-ready" ]; then
    command -v debootstrap >/dev/null || {
        echo "installing: debootstrap"
        DEBIAN_FRONTEND=noninteractive apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
    }
    url=$(mirror)
    echo "making a Debian 13 root in $root from $url"
    rm -rf "$root"
    mkdir -p "$root"
    # Debian's own keyring where this machine has it (Debian's), else debootstrap's default.
    keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    [ -f "$keyring" ] || keyring=""
    debootstrap --variant=minbase ${keyring:+--keyring="$keyring"} "$suite" "$root" "$url"
    printf 'Types: deb\nURIs: %s\nSuites: %s %s-updates\nComponents: main\n' "$url" "$suite" "$suite" \
        >"$root/etc/apt/sources.list.d/debian.sources"
    rm -f "$root/etc/apt/sources.list"
    touch "$root/.tirafon-ready"
fi

# The root's own /proc, /sys, /dev/pts and /dev/shm; /dev itself is the machine's, bound as a
# slave so that what is mounted below it here never reaches the machine's /dev.
mount_in_root proc proc /proc
mount_in_root sysfs sysfs /sys
mount_in_root bind /dev /dev
mount --make-rslave "$root/dev"
mount_in_root devpts devpts /dev/pts newinstance,ptmxmode=0666,mode=0620,gid=5
mount_in_root tmpfs tmpfs /dev/shm mode=1777
cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

# The source as the working tree holds it (without build trees or what git ignores); the root's
# build tree stays between runs, and copied files keep their times, so a later build is short.
tree=$root/src/tirafon
mkdir -p "$tree"
find "$tree" -mindepth 1 -maxdepth 1 ! -name build -exec rm -rf {} +
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
        xargs -0 cp --parents -a -t "$tree"
else
    tar -c --exclude=./build --exclude=./.git . | tar -x -C "$tree"
fi

in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        bash -c 'cd /src/tirafon && exec "$@"' bash "$@"
}
# The packages and locales first, from the mirror; then the build and the suite in a network
# namespace of their own, which gives the root its own abstract socket names: its X displays
# never meet the machine's (xvfb-run -a looks for a free number in the root's own /tmp only).
in_root tools/test.sh --install-only
[ -z "${TIRAFON_DEBIAN13_PREPARE:-}" ] || in_root $TIRAFON_DEBIAN13_PREPARE
[ $# -gt 0 ] || set -- tools/test.sh
export -f in_root
export root
unshare --net bash -c 'ip link set lo up 2>/dev/null || true; in_root "$@"' bash "$@"
