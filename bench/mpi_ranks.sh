#!/bin/bash
# Speed-up of a counter run on 1, 2, 4, ... MPI ranks (one thread each) up
# to the machine's cores over the same run in one process on one thread:
# bulk gold at 20 kV through mcsim (fixed seed). The runs of each rank count
# alternate with the one-process run and the medians of their wall times
# are compared, so that a load that comes and goes touches both alike.
#
#   bench/mpi_ranks.sh BUILD_DIR
#
# BENCH_TRAJ  trajectories per run (default 1000000)
# BENCH_RUNS  pairs of runs per rank count (default 3)
source "$(dirname "$0")/mcsim_timing.sh"
traj=${BENCH_TRAJ:-1000000}
mpirun=$(command -v mpirun || true)
if [ -z "$mpirun" ] || ! grep -q '^MC_MPI:BOOL=ON' "$build_dir/CMakeCache.txt"; then
  echo "mpi ranks: skipped (no MPI build in $build_dir)"
  exit 0
fi

run="$build_dir/bin/mcsim layer --rng counter --seed 7 --traj $traj --eo 20 --film 79,196.967,19.3,1000 --substrate 79,196.967,19.3 --threads 1"
launch="$mpirun --oversubscribe --bind-to core"
[ "$(id -u)" -eq 0 ] && launch="$launch --allow-run-as-root"

# Wall time of a command in seconds; its output is the result, checked to
# equal the one-process run's.
seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" >"$scratch/out"
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
$run >"$scratch/expected"

counts=()
for ((n = 2; n < cores; n *= 2)); do counts+=("$n"); done
counts+=("$cores")

echo "mpi ranks, bulk Au 20 kV, $traj trajectories, one thread a rank, $cores cores; speed-up over one process (median of $runs)"
printf '%8s %10s %10s\n' ranks speed-up "per rank"
printf '%8d %10.2f %10.2f\n' 1 1 1
for n in "${counts[@]}"; do
  : >"$scratch/one"
  : >"$scratch/many"
  for ((r = 0; r < runs; ++r)); do
    seconds $run >>"$scratch/one"
    seconds $launch -n "$n" $run >>"$scratch/many"
    cmp -s "$scratch/out" "$scratch/expected" || { echo "$n ranks: the result differs from one process"; exit 1; }
  done
  one=$(median <"$scratch/one")
  many=$(median <"$scratch/many")
  awk -v n="$n" -v a="$one" -v b="$many" 'BEGIN { printf "%8d %10.2f %10.2f\n", n, a / b, a / b / n }'
done
