#!/usr/bin/env bash
# The chores of tools/lib.sh where they once went wrong: the mirror read from either format of apt
# sources; the tree copied from a clone someone else owns (root in a user's clone, where git says
# "dubious ownership") and from a tree without git; the layout check outside a git work tree; and
# the one root step, which says what it installs and why before sudo asks for a password.
#   ScriptsTest.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
. "$source_dir/tools/lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work" # the other user below reads it too
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
# As another user than the one running the test: nobody, where the test runs as root.
other_user=()
[ "$(id -u)" = 0 ] && other_user=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$work")

# -- The mirror, from either format, options, comments and disabled entries included.
apt_etc=$work/apt
mkdir -p "$apt_etc/sources.list.d"
printf '%s\n' '# deb http://commented.invalid/debian bookworm main' \
    'deb-src http://source.invalid/debian bookworm main' \
    'deb [ arch=amd64 signed-by=/usr/share/keyrings/k.gpg ] http://old.invalid/debian bookworm main' \
    >"$apt_etc/sources.list"
printf '%s\n' 'Types: deb' 'URIs: http://security.invalid/debian-security' 'Suites: bookworm-security' '' \
    'Types: deb deb-src' 'URIs: http://new.invalid/debian' 'Suites: trixie trixie-updates' 'Components: main' '' \
    'Enabled: no' 'Types: deb' 'URIs: http://off.invalid/debian' 'Suites: sid' \
    >"$apt_etc/sources.list.d/debian.sources"
for case in "|http://old.invalid/debian" "bookworm|http://old.invalid/debian" "trixie|http://new.invalid/debian" \
            "sid|" "bookworm-security|"; do
    suite=${case%%|*} want=${case#*|}
    got=$(apt_mirror "$suite" 2>/dev/null) || got=""
    [ "$got" = "$want" ] || fail "apt_mirror '$suite': '$got', expected '$want'"
done
unset apt_etc

# -- The tree copied from a clone someone else owns: what git tracks or does not ignore, no more.
clone=$work/clone
mkdir -p "$clone/src" "$clone/build"
printf 'build/\n*.log\n' >"$clone/.gitignore"
echo tracked >"$clone/src/tracked.cpp"
if command -v git >/dev/null; then
    (
        cd "$clone"
        git init -q
        git add . && git -c user.name=t -c user.email=t@example.invalid commit -qm fixture
    )
fi
echo new >"$clone/src/untracked.cpp"
echo ignored >"$clone/src/notes.log"
echo built >"$clone/build/tirafon"
if ! command -v git >/dev/null; then
    echo "the copy of a git clone not tried: git is not installed"
elif [ "$(id -u)" = 0 ]; then
    chown -R 65534:65534 "$clone"
else
    export GIT_TEST_ASSUME_DIFFERENT_OWNER=1 # git's own switch for the same refusal
fi
if command -v git >/dev/null; then
    mkdir "$work/copy"
    copy_tree "$clone" "$work/copy"
    unset GIT_TEST_ASSUME_DIFFERENT_OWNER
    copied=$(cd "$work/copy" && find . -type f | sort | tr '\n' ' ')
    [ "$copied" = "./.gitignore ./src/tracked.cpp ./src/untracked.cpp " ] ||
        fail "copy of a clone owned by someone else holds: $copied"
fi

# -- Without git (an unpacked source package): everything but the build trees.
rm -rf "$clone/.git"
mkdir "$work/plain"
copy_tree "$clone" "$work/plain"
copied=$(cd "$work/plain" && find . -type f | sort | tr '\n' ' ')
[ "$copied" = "./.gitignore ./src/notes.log ./src/tracked.cpp ./src/untracked.cpp " ] ||
    fail "copy of a tree without git holds: $copied"

# -- The layout check of tools/test.sh in the source without its git (77: skipped, and says so).
mkdir "$work/unpacked"
copy_tree "$source_dir" "$work/unpacked"
status=0
out=$(cd "$work/unpacked" && GIT_CEILING_DIRECTORIES=$work tools/format-check.sh 2>&1) || status=$?
case $status in
    0) grep -q 'no git work tree' <<<"$out" || fail "format-check outside git does not say what it checked: $out" ;;
    77) grep -q 'skipped' <<<"$out" || fail "format-check skipped without saying so: $out" ;;
    *) fail "format-check outside git exits $status: $out" ;;
esac

# -- The root step as a user who is not root: it says which packages and locales, and why, before
# sudo runs (here a sudo that only notes it was asked), then one plain command for root.
mkdir "$work/bin"
printf '#!/bin/sh\necho SUDO-ASKS >&2\nexit 1\n' >"$work/bin/sudo"
chmod 755 "$work/bin/sudo"
out=$("${other_user[@]}" env PATH="$work/bin:$PATH" "$source_dir/tools/deps.sh" --for "to test this" \
    --locale xx_XX.UTF-8 tirafon-no-such-package 2>&1 </dev/null) && fail "deps.sh did not stop"
first=$(head -n1 <<<"$out")
for word in "To test this" tirafon-no-such-package xx_XX.UTF-8 "through sudo"; do
    grep -qF "$word" <<<"$first" || fail "the first line before sudo lacks '$word': $first"
done
[ "$(sed -n 2p <<<"$out")" = SUDO-ASKS ] || fail "sudo was not asked right after the reason: $out"
command=$(tail -n1 <<<"$out")
grep -q "apt-get install --no-install-recommends .*tirafon-no-such-package .*&& printf '%s\\\\n' 'xx_XX.UTF-8 UTF-8' >>/etc/locale.gen && locale-gen$" \
    <<<"$command" || fail "not one command for packages and locales: $command"
grep -q 'tools/' <<<"$command" && fail "the command for root runs a script of the clone: $command"

exit "$failed"
