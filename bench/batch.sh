#!/usr/bin/env bash
# A batch against the two ways of doing it without one: 100 images of 640 x 480 through
# Hue/Saturation in one `quillmere run`, in a shell loop of one `run` per image, and through
# ImageMagick's `mogrify -modulate` (a like correction, not the same pixels). Prints each one's
# seconds (the best of RUNS, default 5), the ratios, and a plain copy of the files (cp) for
# scale, with the machine's cores. Needs mogrify (Debian's imagemagick) for the last; a bench,
# never a test.
#
#   bench/batch.sh [build folder] [runs]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
runs="${2:-5}"
quillmere="$build/bin/quillmere"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

# The plates: a radial gradient over colour bars, moved a little for each image so that no two
# files are alike (8 bits per channel, as camera JPEGs turned PNG usually are).
mkdir in
cat > plates.json <<'JSON'
{"frames": "1-100", "size": [640, 480], "nodes": [
  {"name": "bars", "tool": "Pattern", "inputs": {"Pattern": 0, "Shift": [[1, 0.0], [100, 0.9]]}},
  {"name": "glow", "tool": "Gradient", "inputs": {"Image": {"from": "bars"}}},
  {"name": "out", "tool": "Saver", "inputs": {"File": "in/plate.%03d.png", "SvBi": 8,
                                              "Image": {"from": "glow"}}}]}
JSON
"$quillmere" render plates.json > /dev/null
settings=(--set sHue=0.05 --set sSaM=0.3)

best() {  # best <command...>: the least wall-clock seconds of $runs runs
  local least="" t0 t1 s
  for _ in $(seq "$runs"); do
    rm -rf out && mkdir out
    t0=$(date +%s.%N)
    "$@" > /dev/null
    t1=$(date +%s.%N)
    s=$(echo "$t1 - $t0" | bc -l)
    if [ -z "$least" ] || [ "$(echo "$s < $least" | bc -l)" = 1 ]; then least=$s; fi
  done
  printf '%.3f' "$least"
}

one_batch() { "$quillmere" run Hue/Saturation in/*.png "${settings[@]}" -o 'out/{name}'; }
shell_loop() {
  for f in in/*.png; do "$quillmere" run Hue/Saturation "$f" "${settings[@]}" -o "out/${f#in/}"; done
}
mogrify_run() { mogrify -path out -modulate 100,130,109 in/*.png; }
plain_copy() { cp in/*.png out/; }

copy=$(best plain_copy)
batch=$(best one_batch)
loop=$(best shell_loop)
echo "plain copy (cp)       seconds=$copy"
echo "one run, 100 files    seconds=$batch  ratio to copy $(echo "$batch / $copy" | bc -l | xargs printf '%.1f')"
echo "shell loop of runs    seconds=$loop  $(echo "$loop / $batch" | bc -l | xargs printf '%.1f') x the batch"
if command -v mogrify > /dev/null; then
  mog=$(best mogrify_run)
  echo "mogrify -modulate     seconds=$mog  $(echo "$mog / $batch" | bc -l | xargs printf '%.2f') x the batch"
else
  echo "mogrify -modulate     not installed (apt-get install imagemagick)"
fi
echo "images=100 size=640x480 runs=$runs cores=$(nproc)"
