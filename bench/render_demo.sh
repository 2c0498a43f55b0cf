#!/usr/bin/env bash
# Times a real render of the demo flow: 100 frames at 1920 x 1080, 16-bit PNG files written
# into a scratch folder. Prints the render's summary line (frames per second) and the cores.
#
#   bench/render_demo.sh [build folder] [extra render options...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
shift || true
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
"$build/bin/quillmere" render "$here/examples/demo.json" --size 1920x1080 --frames 1-100 "$@" \
  | tail -n 1
echo "cores=$(nproc)"
