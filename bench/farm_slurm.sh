#!/usr/bin/env bash
# Times the demo flow rendered on a single-node Slurm cluster started here (one task per core,
# one CPU and one row thread each, through `quillmere farm slurm --submit --wait`, which
# includes submitting, scheduling and verifying the manifests) against one local render of the
# same frames on every core. Needs root, slurmd, slurmctld, slurm-client and munge. Prints the
# best of RUNS runs of each.
#
#   bench/farm_slurm.sh [build folder] [frames, default 1-150] [size, default the flow's] [runs, default 3]
#                       [frames per task, default: as many tasks as cores]
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
frames=${2:-1-150}
size=${3:-}
runs=${4:-3}
program="$build/bin/quillmere"
# shellcheck source=../scripts/slurm_local.sh
source "$here/scripts/slurm_local.sh"
reason=$(slurm_local_missing)
[ -z "$reason" ] || { echo "cannot run: $reason"; exit 1; }

scratch=$(mktemp -d /tmp/quillmere-farm-bench.XXXXXX)
chmod 711 "$scratch"
trap 'slurm_local_stop; rm -rf "$scratch"' EXIT
trap 'exit 130' INT TERM
slurm_local_start "$scratch/cluster" || exit 1

cores=$(nproc)
count=$("$program" check "$here/examples/demo.json" --frames "$frames" | sed -n 's/^checked frames=\([0-9]*\) .*/\1/p')
[ -n "$count" ] || exit 1
chunk=${5:-$(((count + cores - 1) / cores))}
extra=()
[ -n "$size" ] && extra=(--size "$size")

now() { date +%s.%N; }
best() { sort -g | head -n 1; }
local_times=() farm_times=()
for ((run = 0; run < runs; run++)); do
  rm -rf "$scratch/local" "$scratch/farm"
  mkdir -p "$scratch/local" "$scratch/farm"
  cd "$scratch/local" || exit 1
  t0=$(now)
  "$program" render "$here/examples/demo.json" --frames "$frames" "${extra[@]}" >/dev/null || exit 1
  t1=$(now)
  local_times+=("$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.2f", b - a }')")
  cd "$scratch/farm" || exit 1
  t0=$(now)
  env SLURM_LOCAL_MARK="$scratch/cluster" timeout 600 "$program" farm slurm "$here/examples/demo.json" \
    --frames "$frames" --chunk "$chunk" --threads 1 "${extra[@]}" --submit --wait >farm.out 2>&1 \
    || { cat farm.out; exit 1; }
  t1=$(now)
  farm_times+=("$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.2f", b - a }')")
  for f in $(cd "$scratch/local" && find out -type f); do
    cmp -s "$scratch/local/$f" "$scratch/farm/$f" || { echo "$f differs"; exit 1; }
  done
done
l=$(printf '%s\n' "${local_times[@]}" | best)
f=$(printf '%s\n' "${farm_times[@]}" | best)
echo "frames=$frames ($count) size=${size:-flow} cores=$cores tasks=$(((count + chunk - 1) / chunk)) chunk=$chunk"
echo "local render (all cores): ${local_times[*]} s, best $l s"
echo "farm (1 CPU per task):    ${farm_times[*]} s, best $f s"
awk -v l="$l" -v f="$f" 'BEGIN { printf "farm / local = %.2f\n", f / l }'
