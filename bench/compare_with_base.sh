#!/bin/bash
# Times every engine headless (mcsim, fixed seeds) against the same runs built
# from an earlier commit, in one call so that only the ratio counts on a busy
# machine: each case runs the two programs in turn under bench/time_ratio.py and prints
# trajectories per second of both and the median ratio of their times.
#
#   bench/compare_with_base.sh BUILD_DIR
#
# BENCH_BASE     the commit to compare with (default: the engines before their
#                per-entry tables)
# BENCH_SCRATCH  where that commit is built (default /tmp/mcsuite-bench-<commit>)
# BENCH_RUNS     pairs of runs per case (default 5)
# BENCH_CALLGRIND=1  also counts instructions of a small run of each case
#                under callgrind, which the machine's load does not change
time_ratio="$(cd "$(dirname "$0")" && pwd)/time_ratio.py"
set -euo pipefail

build_dir=$(realpath "${1:-build}")
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
base=$(git -C "$repo" rev-parse "${BENCH_BASE:-a30db474c5a4b1d0d0b2ba46f1f0658e98bd5f9f}")
scratch=${BENCH_SCRATCH:-/tmp/mcsuite-bench-${base:0:12}}
runs=${BENCH_RUNS:-5}

if [ ! -x "$scratch/build/bin/mcsim" ]; then
  echo "Building mcsim of ${base:0:12} in $scratch"
  rm -rf "$scratch/src"
  mkdir -p "$scratch/src"
  git -C "$repo" archive "$base" | tar -x -C "$scratch/src"
  cmake -S "$scratch/src" -B "$scratch/build" -G Ninja >/dev/null
  cmake --build "$scratch/build" --target mcsim -j "$(nproc)" >/dev/null
fi
cmake --build "$build_dir" --target mcsim -j "$(nproc)" >/dev/null

new=$build_dir/bin/mcsim
old=$scratch/build/bin/mcsim
gold_layer="--eo 20 --film 79,196.967,19.3,1000 --substrate 79,196.967,19.3"

# name | trajectories per run | runs of mcsim per timed command | mcsim arguments
cases=(
  "layer default 15 kV|30000|1|layer --traj 30000"
  "layer Au 20 kV|30000|1|layer --traj 30000 $gold_layer"
  "gas default 10 kV|20000|1|gas --traj 20000"
  "gas Au 20 kV|10000|1|gas --traj 10000 --eo 20 --specimen 79,196.967,19.3"
  "foil default 500 A Al|100000|10|foil --traj 100000"
  "foil bulk Au 20 kV|30000|1|foil --traj 30000 --bulk --eo 20 --material 79,196.967,19.3"
  "depth default Si 10 kV|13000|10|depth --traj 1000"
  "depth Au 20 kV|13000|10|depth --traj 1000 --element 79 --eo 20"
)

command_for() {  # program, repeats, arguments
  if [ "$2" = 1 ]; then echo "$1 $3 --seed 7"; return; fi
  local one="$1 $3 --seed 7" all="$1 $3 --seed 7"
  for ((i = 1; i < $2; ++i)); do all="$all; $one"; done
  echo "sh -c '$all'"
}

echo "base ${base:0:12}, this tree $(git -C "$repo" rev-parse --short HEAD); trajectories per second (median of $runs), ratio this / base"
printf '%-24s %14s %14s %8s\n' case "this" base ratio
for c in "${cases[@]}"; do
  IFS='|' read -r name traj repeats args <<<"$c"
  a=$(command_for "$new" "$repeats" "$args")
  b=$(command_for "$old" "$repeats" "$args")
  report=$(eval "$time_ratio" -n "$runs" --timeout 600 --vs "\"$b\"" -- "$a" 2>&1)
  wall_a=$(awk '/^A wall s/ {print $5}' <<<"$report")
  wall_b=$(awk '/^B wall s/ {print $5}' <<<"$report")
  ratio=$(awk '/^A\/B wall/ {print $4}' <<<"$report")
  if [ -z "$ratio" ]; then echo "$name: timing failed"; echo "$report"; continue; fi
  awk -v n="$name" -v t=$((traj * repeats)) -v a="$wall_a" -v b="$wall_b" -v r="$ratio" \
    'BEGIN { printf "%-24s %14.0f %14.0f %7.2fx\n", n, t / a, t / b, 1 / r }'
done

if [ "${BENCH_CALLGRIND:-0}" = 1 ]; then
  echo "instructions (callgrind, a tenth of each run once; the repeated short runs once whole): this, base, base / this"
  for c in "${cases[@]}"; do
    IFS='|' read -r name traj repeats args <<<"$c"
    small=${args/--traj $traj/--traj $((traj / 10))}
    [ "$repeats" = 1 ] || small=$args
    count() { valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" $small --seed 7 2>&1 >/dev/null |
              awk '/Collected :/ {print $4}'; }
    ir_a=$(count "$new")
    ir_b=$(count "$old")
    awk -v n="$name" -v a="${ir_a//,/}" -v b="${ir_b//,/}" 'BEGIN { printf "%-24s %14d %14d %7.2fx\n", n, a, b, b / a }'
  done
fi
