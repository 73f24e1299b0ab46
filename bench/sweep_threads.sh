#!/bin/bash
# Speed-up of a sweep on all the machine's cores over the same sweep on one
# thread: bulk copper from 5 to 30 kV through mcsim (fixed seed), once with
# the table generator (the points side by side, one thread each) and once
# with the counter generator (each point on the threads it can use), each
# timed in turn with its one-thread run under bench/time_ratio.py, so that only the
# ratio counts on a busy machine.
#
#   bench/sweep_threads.sh BUILD_DIR
#
# BENCH_TRAJ  trajectories per point (default 100000)
# BENCH_RUNS  pairs of runs per generator (default 3)
source "$(dirname "$0")/mcsim_timing.sh"
traj=${BENCH_TRAJ:-100000}

sweep="$build_dir/bin/mcsim layer --sweep eo=5:30:5 --seed 7 --traj $traj --film 29,63.546,8.96,1000 --substrate 29,63.546,8.96 --csv /dev/null"

echo "sweep eo=5:30:5 (6 points), bulk Cu, $traj trajectories a point, $cores cores; speed-up over 1 thread (median of $runs)"
printf '%8s %10s %8s\n' rng speed-up cpu
for rng in table counter; do
  run="$sweep --rng $rng"
  time_against "$run --threads 1" $run --threads "$cores"
  if [ -z "$ratio" ]; then echo "$rng: timing failed"; echo "$report"; continue; fi
  awk -v g="$rng" -v r="$ratio" -v c="$cpu" 'BEGIN { printf "%8s %10.2f %8.2f\n", g, 1 / r, c }'
done
