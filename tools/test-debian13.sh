#!/usr/bin/env bash
# Builds tirafon and runs its whole test suite on Debian 13 "trixie", inside a root made with
# debootstrap, from a Debian machine. Run as root (or it runs itself with sudo).
# The root is kept in TIRAFON_DEBIAN13_ROOT (default ~/.cache/tirafon/debian13), so later runs
# reuse it and its build; --remove deletes it (it is root's, so this too is a root step).
# Usage: tools/test-debian13.sh [command to run in the tree instead of tools/test.sh …]
#        tools/test-debian13.sh --remove
# TIRAFON_DEBIAN13_PREPARE names a command run in the tree after the packages and before that one,
# still with the network (tools/windows.sh fetches its packages and Qt's source so).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/lib.sh
root=${TIRAFON_DEBIAN13_ROOT:-${HOME}/.cache/tirafon/debian13}
suite=trixie
case $(realpath -m "$root") in
    / | /usr | /home | "$(realpath -m ~)") echo "TIRAFON_DEBIAN13_ROOT=$root: not a folder of its own" >&2; exit 1 ;;
esac
if [ "${1:-}" = --remove ]; then
    as_root "tools/test-debian13.sh --remove deletes the Debian 13 root $root, which is root's" \
        "TIRAFON_DEBIAN13_ROOT=$root $(realpath "$0") --remove" -- env TIRAFON_DEBIAN13_ROOT="$root" "$0" "$@"
else
    needs=""
    command -v debootstrap >/dev/null || needs=" (and installs debootstrap here)"
    as_root "tools/test-debian13.sh makes a Debian 13 root in $root, mounts file systems into it and installs tirafon's packages there$needs" \
        "TIRAFON_DEBIAN13_ROOT=$root $(realpath "$0") $*" -- \
        env TIRAFON_DEBIAN13_ROOT="$root" TIRAFON_DEBIAN13_PREPARE="${TIRAFON_DEBIAN13_PREPARE:-}" "$0" "$@"
fi

# One run at a time in a root: a second would mount over the first's and unmount it at its end.
mkdir -p "$(dirname "$root")"
exec 9>"$root.lock"
flock -n 9 || { echo "another tools/test-debian13.sh is using $root" >&2; exit 1; }
if [ "${1:-}" = --remove ]; then
    # Nothing may be mounted there any more (a run unmounts all it mounted however it ends), and
    # the removal stays on the root's own file system in any case: a /dev bound in would be the
    # machine's.
    if grep -q " $(realpath -m "$root")/" /proc/mounts; then
        echo "file systems are still mounted below $root (see /proc/mounts): unmount them first" >&2
        exit 1
    fi
    rm -rf --one-file-system "$root"
    rm -f "$root.lock"
    echo "removed $root"
    exit 0
fi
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
    url=$(apt_mirror "") # of any suite: the machine's own release is older
    echo "making a Debian 13 root in $root from $url"
    rm -rf --one-file-system "$root"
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
copy_tree . "$tree"

in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        bash -c 'cd /src/tirafon && exec "$@"' bash "$@"
}
# The packages and locales first, from the mirror; then the build and the suite in a network
# namespace of their own, which gives the root its own abstract socket names: its X displays
# never meet the machine's (xvfb-run -a looks for a free number in the root's own /tmp only).
in_root tools/test.sh --install-only
read -r -a prepare <<<"${TIRAFON_DEBIAN13_PREPARE:-}" # a command and its words
[ ${#prepare[@]} -eq 0 ] || in_root "${prepare[@]}"
[ $# -gt 0 ] || set -- tools/test.sh
export -f in_root
export root
unshare --net bash -c 'ip link set lo up 2>/dev/null || true; in_root "$@"' bash "$@"
