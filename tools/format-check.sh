#!/usr/bin/env bash
# Checks that every tracked C++ source is laid out as .clang-format says, without changing any:
# clang-format --dry-run --Werror, which names each place it would change. Outside a git work tree
# (an unpacked source package) it checks every source it finds there, build trees left out. Other
# major versions than 14 (Debian 12's) lay out the same options differently (Debian 13 has 19), so
# with another one it checks nothing and says so (exit 77, "skipped").
# Usage: tools/format-check.sh   (CLANG_FORMAT=<program> to choose the program)
set -euo pipefail
cd "$(dirname "$0")/.."
wanted=14
program=${CLANG_FORMAT:-$(command -v clang-format-$wanted || command -v clang-format || true)}
if [ -z "$program" ]; then
    echo "format-check: no clang-format; install clang-format-$wanted (tools/deps.sh clang-format-$wanted)" >&2
    exit 77
fi
version=$("$program" --version 2>/dev/null | sed -n "s/.*clang-format version \([0-9]*\).*/\1/p" || true)
if [ "$version" != "$wanted" ]; then
    echo "format-check: skipped: $program is version ${version:-unknown}, the layout is checked with" \
         "clang-format $wanted, whose output other versions do not reproduce" >&2
    exit 77
fi
. tools/lib.sh
if is_git_tree .; then
    which="tracked source"
    git_in . ls-files -z '*.cpp' '*.h' | xargs -0 -r "$program" --style=file --dry-run --Werror
else
    which="source found (no git work tree here)"
    find . \( -path ./.git -o -path ./build -o -path './obj-*' -o -path ./debian \) -prune -o \
        -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -r "$program" --style=file --dry-run --Werror
fi
echo "format-check: every $which as .clang-format says ($program $version)"
