#!/usr/bin/env bash
# Whole-process timings at 1920 x 1080, 16 bits, against peer programs doing the same job with
# the same compression (for comparison only; a peer that is not installed is skipped):
#
#   exr-copy   EXR (half, zip) in -> copy -> EXR (zip) out      vs oiiotool
#   tiff-hue   TIFF (zip) in -> Hue/Saturation quarter turn -> TIFF (zip) out   vs ImageMagick
#   tiff-blur  TIFF in -> Gaussian sigma 20 -> TIFF (uncompressed) out          vs G'MIC
#   start-up   --help, list, info Color                          vs ImageMagick's -version
#
# Each pair runs in turn under farm-bench (min, median and max of 5 runs; quote the median,
# A/B is quillmere over the peer).
#
#   bench/whole_process.sh [build folder]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
quillmere="$build/bin/quillmere"
runs="${RUNS:-5}"
if ! command -v farm-bench > /dev/null; then
  echo "whole_process.sh: farm-bench is not installed" >&2
  exit 2
fi
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

# The input: the reference outputs' photo-like picture (gradients, grain, hard edges), written
# as a 16-bit PNG and turned into the inputs by quillmere itself.
python3 - "$here/scripts" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
import reference_outputs as r
r.write_png16("plate.png", 1920, 1080, r.natural_image(1920, 1080, 7))
PY
cat > copy.json <<'JSON'
{"nodes": [
  {"name": "in", "tool": "Loader", "inputs": {"File": "plate.exr"}},
  {"name": "out", "tool": "Saver", "inputs": {"File": "copy.exr", "Compression": "zip",
                                              "Image": {"from": "in"}}}]}
JSON
# The inputs are the same picture, passed through a Loader and a Saver (a tool would change it:
# Color with its defaults fills every channel).
for ext in exr tif; do
  cat > "make-$ext.json" <<JSON
{"nodes": [
  {"name": "in", "tool": "Loader", "inputs": {"File": "plate.png"}},
  {"name": "out", "tool": "Saver", "inputs": {"File": "plate.$ext", "Compression": "zip",
                                              "Image": {"from": "in"}}}]}
JSON
  "$quillmere" render "make-$ext.json" --frames 1 --quiet > /dev/null
done

pair() {
  local label="$1" peer="$2"
  shift 2
  echo "== $label"
  if ! command -v "${peer%% *}" > /dev/null; then
    echo "skipped: ${peer%% *} is not installed"
    return
  fi
  farm-bench -n "$runs" --vs "$peer" -- "$@" 2>&1 | grep -E "^(A|B) (cpu|wall|peak)|^A/B (cpu|wall)|^[AB] ="
}

pair exr-copy "oiiotool plate.exr --compression zip -o peer.exr" \
  "$quillmere" render copy.json --frames 1
pair tiff-hue "convert plate.tif -modulate 100,100,150 -depth 16 -compress Zip peer.tif" \
  "$quillmere" run "Hue/Saturation" plate.tif -o hue.tif --set sHue=0.25 --compression zip
pair tiff-blur "gmic plate.tif -blur 20 -o peer.tif,ushort" \
  "$quillmere" run "Blur in Space" plate.tif -o blur.tif --set cBlF=3 --set sBSX=20 \
  --compression none
for command in "--help" "list" "info Color"; do
  # shellcheck disable=SC2086
  pair "start-up: $command" "convert -version" "$quillmere" $command
done
echo "cores=$(nproc)"
