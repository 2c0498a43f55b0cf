#!/usr/bin/env bash
# Times a real render of the demo flow: 100 frames at 1920 x 1080, 16-bit files written into a
# scratch folder, PNG by default or EXR (half float, zip) with FORMAT=exr. Prints the render's
# summary line (frames per second), the system time per frame and the cores.
#
#   [FORMAT=png|exr] [FRAMES=100] bench/render_demo.sh [build folder] [extra render options...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
shift || true
format="${FORMAT:-png}"
case "$format" in
  png | exr) ;;
  *) echo "render_demo.sh: FORMAT must be png or exr, not \"$format\"" >&2; exit 2 ;;
esac
frames="${FRAMES:-100}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
# The demo flow with every Saver writing the chosen format.
sed -e "s/\\.####\\.png\"/.####.$format\"/" "$here/examples/demo.json" > demo.json
cp "$here/examples/demo.wav" . 2>/dev/null || true
TIMEFORMAT="%S %U %R"
{ time "$build/bin/quillmere" render demo.json --size 1920x1080 --frames "1-$frames" "$@" \
    | tail -n 1 > summary.txt; } 2> times.txt
cat summary.txt
read -r sys user wall < times.txt
awk -v s="$sys" -v u="$user" -v n="$frames" \
  'BEGIN { printf "format=%s system_s_per_frame=%.4f user_s_per_frame=%.4f\n", "'"$format"'", s / n, u / n }'
echo "cores=$(nproc)"
