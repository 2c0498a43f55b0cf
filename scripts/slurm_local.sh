# A single-node Slurm cluster in a folder of its own, for the farm test and the farm benchmark:
# munged, slurmctld and slurmd started as children of the calling script (root, no systemd, no
# cgroups), and stopped by their process IDs. Nothing under /etc is written or read at run time
# besides the usual user and host look-ups. Source it, then:
#
#   reason=$(slurm_local_missing)     why no cluster can run here ("" when one can)
#   slurm_local_start FOLDER [CPUS]   start; exports SLURM_CONF; 0 when the node is idle
#   slurm_local_stop                  cancel the jobs, stop the daemons, kill what they left
#
# Jobs submitted with SLURM_LOCAL_MARK=FOLDER in their environment (sbatch passes the caller's
# environment on) are found and killed by slurm_local_stop even when the daemons left them.

slurm_local_missing() {
  [ "$(id -u)" = 0 ] || { echo "the cluster's daemons need root"; return; }
  local c
  for c in munged mungekey slurmctld slurmd sbatch squeue scontrol scancel sinfo; do
    command -v "$c" >/dev/null 2>&1 || { echo "$c is not installed (slurmd slurmctld slurm-client munge)"; return; }
  done
}

# True when nothing listens on TCP port $1 (IPv4 or IPv6).
slurm_local_port_free() {
  local hex
  hex=$(printf '%04X' "$1")
  ! awk -v p=":$hex" 'NR > 1 && $4 == "0A" && substr($2, length($2) - 4) == p { found = 1 }
                      END { exit !found }' /proc/net/tcp /proc/net/tcp6 2>/dev/null
}

SLURM_LOCAL_DIR= SLURM_LOCAL_MUNGED= SLURM_LOCAL_CTLD= SLURM_LOCAL_SLURMD=

slurm_local_start() {
  local dir=$1 cpus=${2:-} machine mem port i st
  SLURM_LOCAL_DIR=$dir
  mkdir -p "$dir/munge" "$dir/state" "$dir/spool" "$dir/log" || return 1
  # munged wants every folder above its socket to be searchable by all.
  chmod 711 "$dir" && chmod 755 "$dir/munge" || return 1
  local up
  up=$(cd "$dir" && pwd)
  while [ "$up" != / ]; do
    up=$(dirname "$up")
    [ -n "$(find "$up" -maxdepth 0 -perm -o+x)" ] || { echo "munged needs \"$up\" searchable by all (chmod o+x)"; return 1; }
  done
  port=6817
  while ! slurm_local_port_free $port || ! slurm_local_port_free $((port + 1)); do
    port=$((20000 + RANDOM % 20000))
  done
  read -r machine mem < <(slurmd -C | awk '/^NodeName/ { for (i = 1; i <= NF; i++) { split($i, a, "="); v[a[1]] = a[2] }
                                                 print v["CPUs"], v["RealMemory"] }')
  [ -n "$cpus" ] || cpus=$machine
  [ -n "$cpus" ] && [ -n "$mem" ] || { echo "slurmd -C did not describe this machine"; return 1; }
  cat >"$dir/slurm.conf" <<EOF
ClusterName=local
SlurmctldHost=localhost
SlurmctldPort=$port
SlurmdPort=$((port + 1))
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
CredType=cred/munge
AuthInfo=socket=$dir/munge/munge.socket
StateSaveLocation=$dir/state
SlurmdSpoolDir=$dir/spool
SlurmctldPidFile=$dir/slurmctld.pid
SlurmdPidFile=$dir/slurmd.pid
SlurmctldLogFile=$dir/log/slurmctld.log
SlurmdLogFile=$dir/log/slurmd.log
MailProg=/bin/true
MpiDefault=none
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
ReturnToService=2
NodeName=localhost NodeAddr=127.0.0.1 CPUs=$cpus RealMemory=$mem State=UNKNOWN
PartitionName=main Nodes=localhost Default=YES MaxTime=INFINITE State=UP
EOF
  export SLURM_CONF=$dir/slurm.conf
  mungekey -c -k "$dir/munge/munge.key" >"$dir/log/mungekey.log" 2>&1 || { cat "$dir/log/mungekey.log"; return 1; }
  munged -F --socket="$dir/munge/munge.socket" --key-file="$dir/munge/munge.key" \
         --pid-file="$dir/munge/munged.pid" --seed-file="$dir/munge/munged.seed" \
         >"$dir/log/munged.log" 2>&1 &
  SLURM_LOCAL_MUNGED=$!
  for ((i = 0; i < 50; i++)); do [ -S "$dir/munge/munge.socket" ] && break; sleep 0.1; done
  [ -S "$dir/munge/munge.socket" ] || { tail -n 5 "$dir/log/munged.log"; return 1; }
  env SLURM_LOCAL_MARK="$dir" slurmctld -D -i >"$dir/log/slurmctld.out" 2>&1 &
  SLURM_LOCAL_CTLD=$!
  env SLURM_LOCAL_MARK="$dir" slurmd -D -N localhost >"$dir/log/slurmd.out" 2>&1 &
  SLURM_LOCAL_SLURMD=$!
  st=
  for ((i = 0; i < 300; i++)); do   # at most 30 s
    kill -0 "$SLURM_LOCAL_CTLD" 2>/dev/null && kill -0 "$SLURM_LOCAL_SLURMD" 2>/dev/null || break
    st=$(sinfo -h -n localhost -o %T 2>/dev/null)
    [ "$st" = idle ] && return 0
    sleep 0.1
  done
  echo "the node did not become idle (state \"$st\")"
  tail -n 5 "$dir/log/slurmctld.out" "$dir/log/slurmd.out"
  return 1
}

# Stops process $1 with TERM, then KILL after $2 seconds.
slurm_local_stop_pid() {
  local pid=$1 tenths=$(($2 * 10)) i
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || return 0
  kill -TERM "$pid" 2>/dev/null
  kill -CONT "$pid" 2>/dev/null
  for ((i = 0; i < tenths; i++)); do kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; return 0; }; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

slurm_local_stop() {
  local d i q left=
  [ -n "$SLURM_LOCAL_DIR" ] || return 0
  # Stopping the daemons does not end running jobs: cancel them first.
  if [ -n "$SLURM_LOCAL_CTLD" ] && kill -0 "$SLURM_LOCAL_CTLD" 2>/dev/null; then
    timeout 10 scancel --quiet -u root 2>/dev/null
    for ((i = 0; i < 100; i++)); do
      q=$(timeout 5 squeue -h -o %i 2>/dev/null) || break
      [ -z "$q" ] && break
      sleep 0.1
    done
  fi
  slurm_local_stop_pid "$SLURM_LOCAL_SLURMD" 10
  slurm_local_stop_pid "$SLURM_LOCAL_CTLD" 15
  slurm_local_stop_pid "$SLURM_LOCAL_MUNGED" 5
  # slurmstepd ignores TERM and outlives its daemons; it and the jobs carry the mark. A step
  # that was starting a job as the daemons went may still start it: sweep until none is left.
  for ((i = 0; i < 20; i++)); do
    left=
    for d in /proc/[0-9]*; do
      [ "${d#/proc/}" = "$$" ] && continue
      { tr '\0' '\n' <"$d/environ"; } 2>/dev/null | grep -qxF "SLURM_LOCAL_MARK=$SLURM_LOCAL_DIR" || continue
      grep -q '^[0-9]* ([^)]*) Z' "$d/stat" 2>/dev/null && continue
      left="$left ${d#/proc/}"
    done
    [ -z "$left" ] && break
    kill -KILL $left 2>/dev/null
    sleep 0.1
  done
  SLURM_LOCAL_DIR= SLURM_LOCAL_MUNGED= SLURM_LOCAL_CTLD= SLURM_LOCAL_SLURMD=
  return 0
}
