#!/bin/bash
# The depth engine's batch path on one core against the table and against
# the counter generator one trajectory at a time, on the default run (K line
# of silicon at 10 kV) and the gold L line at 25 kV: medians of interleaved
# repetitions and their ratios.
#
#   bench/depth_batch.sh BUILD_DIR
#
# BENCH_REPS  repetitions of each figure (default 5)
set -euo pipefail

build_dir=$(realpath "${1:-build}")
reps=${BENCH_REPS:-5}
cmake --build "$build_dir" --target depth_bench >/dev/null
out=$(mktemp)
trap 'rm -f "$out"' EXIT

"$build_dir/bench/depth_bench" --benchmark_repetitions="$reps" --benchmark_enable_random_interleaving=true \
  --benchmark_filter='/(Table|CounterScalar|Batch)$' --benchmark_format=json >"$out" 2>/dev/null

python3 - "$out" <<'PY'
import json, statistics, sys
rates = {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("run_type") == "iteration":
        rates.setdefault(b["run_name"], []).append(b["items_per_second"])
median = {name: statistics.median(v) for name, v in rates.items()}
print("depth batch path, one core: trajectories per second (median) and ratios")
for case in ("Default10kV_K", "Au25kV_L"):
    table, scalar, batch = (median[f"{case}/{path}"] for path in ("Table", "CounterScalar", "Batch"))
    print(f"  {case:14} table {table:9.0f}  counter scalar {scalar:9.0f}  batch {batch:9.0f}"
          f"  batch/table {batch / table:5.2f}  batch/scalar {batch / scalar:5.2f}")
PY
