#!/bin/bash
# Speed-up of a counter run on 1, 2, 4, ... threads up to the machine's
# cores over the same run on one thread: bulk gold at 20 kV through mcsim
# (fixed seed), each thread count timed in turn with the one-thread run
# under bench/time_ratio.py, so that only the ratio counts on a busy machine.
#
#   bench/counter_threads.sh BUILD_DIR
#
# BENCH_TRAJ  trajectories per run (default 1000000)
# BENCH_RUNS  pairs of runs per thread count (default 3)
source "$(dirname "$0")/mcsim_timing.sh"
traj=${BENCH_TRAJ:-1000000}

run="$build_dir/bin/mcsim layer --rng counter --seed 7 --traj $traj --eo 20 --film 79,196.967,19.3,1000 --substrate 79,196.967,19.3"
one="$run --threads 1"

counts=()
for ((n = 2; n < cores; n *= 2)); do counts+=("$n"); done
counts+=("$cores")

echo "counter generator, bulk Au 20 kV, $traj trajectories, $cores cores; speed-up over 1 thread (median of $runs)"
# cpu: the processor time of all threads over that of one; near 1 when the
# threads add no work of their own, whatever else the machine is running.
printf '%8s %10s %12s %8s\n' threads speed-up "per thread" cpu
printf '%8d %10.2f %12.2f %8.2f\n' 1 1 1 1
for n in "${counts[@]}"; do
  time_against "$one" $run --threads "$n"
  if [ -z "$ratio" ]; then echo "$n threads: timing failed"; echo "$report"; continue; fi
  awk -v n="$n" -v r="$ratio" -v c="$cpu" 'BEGIN { printf "%8d %10.2f %12.2f %8.2f\n", n, 1 / r, 1 / r / n, c }'
done
