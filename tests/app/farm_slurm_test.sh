#!/bin/bash
# The farm round trip on a real single-node Slurm cluster started in a temporary folder:
# `quillmere farm slurm examples/demo.json --frames 1-24 --chunk 5 --submit --wait` must run
# five tasks, verify their manifests, and give every file byte for byte as a local render.
# Skips (status 77) where Slurm or munge is missing or the daemons cannot start; gives up after
# 120 s; always stops the daemons it started, by their process IDs.
#
#   farm_slurm_test.sh PROGRAM SOURCE_FOLDER
set -u
program=$1
source_dir=$2
# shellcheck source=../../scripts/slurm_local.sh
source "$source_dir/scripts/slurm_local.sh"

deadline=$((SECONDS + 120))
# The messages go to the test's own output (fd 3) also from inside a redirected command.
exec 3>&1
skip() { echo "skipped: $*" >&3; exit 77; }
fail() { echo "FAILED: $*" >&3; exit 1; }
# The seconds left, at least 1 (`timeout 0` would wait for ever).
left() { local s=$((deadline - SECONDS)); echo $((s > 1 ? s : 1)); }

reason=$(slurm_local_missing)
[ -z "$reason" ] || skip "$reason"

# Runs a command within the time left, in the background, so that a signal to this script is
# answered at once (bash runs its traps only between commands, and `wait` is one).
running=
bounded() {
  timeout -k 5 "$(left)" "$@" &
  running=$!
  wait "$running"
  local rc=$?
  running=
  return $rc
}

work=$(mktemp -d /tmp/quillmere-farm-test.XXXXXX) || fail "no temporary folder"
chmod 711 "$work"
cleanup() {
  local rc=$?
  trap - EXIT
  [ -n "$running" ] && kill -TERM "$running" 2>/dev/null && wait "$running" 2>/dev/null
  slurm_local_stop
  if [ "$rc" = 0 ] || [ "$rc" = 77 ]; then rm -rf "$work"; else echo "kept $work for inspection" >&3; fi
  exit "$rc"
}
trap cleanup EXIT
trap 'fail "stopped by a signal"' INT TERM

slurm_local_start "$work/cluster" || skip "the cluster's daemons did not start"

mkdir -p "$work/local" "$work/farm"
cd "$work/local" || fail "no local folder"
bounded "$program" render "$source_dir/examples/demo.json" --frames 1-24 >/dev/null \
  || fail "the local render failed"

cd "$work/farm" || fail "no farm folder"
bounded env SLURM_LOCAL_MARK="$work/cluster" "$program" farm slurm \
  "$source_dir/examples/demo.json" --frames 1-24 --chunk 5 --submit --wait >farm.out 2>farm.err
rc=$?
cat farm.out farm.err
[ "$rc" = 124 ] && fail "the farm run did not end within 120 s"
[ "$rc" = 0 ] || fail "farm slurm --wait ended with status $rc"
job=$(sed -n 's/^job=\([0-9]*\) tasks=5$/\1/p' farm.out)
[ -n "$job" ] || fail "no job=ID tasks=5 line"
grep -qx "finished job=$job tasks=5 completed=5 seconds=[0-9.]*" farm.out || fail "not every task completed"
[ "$(tail -n 1 farm.out)" = "redo=" ] || fail "verify's last line is not an empty redo="

# Slurm's own record: five tasks of the array, each completed.
states=$(timeout 10 scontrol -o show job "$job") || fail "scontrol does not know job $job"
[ "$(grep -c 'ArrayTaskId=' <<<"$states")" = 5 ] || fail "job $job has not 5 tasks: $states"
[ "$(grep -c 'JobState=COMPLETED' <<<"$states")" = 5 ] || fail "not all tasks COMPLETED: $states"
for task in 0 1 2 3 4; do
  [ -f "farm/demo/manifests/${job}_$task.json" ] || fail "no manifest of task $task"
done

# Every file as the local render wrote it, and no other.
(cd "$work/local" && find out -type f | sort) >local.list
find out -type f | sort >farm.list
cmp -s local.list farm.list || fail "the farm wrote other files: $(diff local.list farm.list | head -5)"
count=$(wc -l <farm.list)
{ [ "$count" -gt 0 ] && [ $((count % 24)) = 0 ]; } || fail "$count files: not one per Saver and frame"
while read -r file; do
  cmp -s "$file" "$work/local/$file" || fail "$file differs from the local render"
done <farm.list

# The manifests prove the frames on their own, and catch a frame lost afterwards.
"$program" verify farm/demo/manifests/*.json --frames 1-24 >verify.out || fail "verify: $(cat verify.out)"
rm out/lines.0013.png
"$program" verify farm/demo/manifests/*.json --frames 1-24 >verify.out && fail "verify passed a missing file"
[ "$(tail -n 1 verify.out)" = "redo=13" ] || fail "verify did not name frame 13: $(cat verify.out)"

echo "farm slurm test passed (job $job)"
