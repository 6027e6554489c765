#!/usr/bin/env bash
# Remakes the pictures in view/resources/ that have an editable source in view/resources/source/:
# the source keeps its letters as <text>, the compiled-in copy has them as outlines (<path>), so
# no font is matched, opened or hinted for a picture. The tool is outline_svg (tools/outline_svg.cpp,
# Qt SVG's own text layout), built in the dev preset. Run it after editing a source and commit
# both files.
# Only with Debian 12's Liberation 1.07 and DejaVu 2.37, whose outlines they are (see the README).
# Usage: tools/outline-svg.sh
set -euo pipefail
cd "$(dirname "$0")/.."
for font in fonts-liberation=1:1.07 fonts-dejavu-core=2.37; do
    have=$(dpkg-query -W -f='${Version}' "${font%%=*}" 2>/dev/null || true)
    if [[ "$have" != "${font#*=}"* ]]; then
        echo "tools/outline-svg.sh draws with ${font%%=*} ${font#*=} (Debian 12); this machine has ${have:-none}" >&2
        exit 1
    fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}
cmake --preset dev >/dev/null
cmake --build --preset dev --target outline_svg >/dev/null
for source in view/resources/source/*.svg; do
    build/dev/tools/outline_svg "$source" "view/resources/$(basename "$source")"
done
