#!/bin/bash
# The single-scattering engine's batch path: its speed on one core against
# the table and against the counter generator one trajectory at a time, on
# bulk Au 20 kV and the default foil (foil_batch_bench, interleaved
# repetitions, medians).
#
#   bench/foil_batch.sh BUILD_DIR
#
# BENCH_REPS  repetitions of each figure (default 5)
set -euo pipefail

build_dir=$(realpath "${1:-build}")
reps=${BENCH_REPS:-5}
cmake --build "$build_dir" --target foil_batch_bench -j "$(nproc)" >/dev/null
out=$(mktemp)
trap 'rm -f "$out"' EXIT

"$build_dir/bench/foil_batch_bench" --benchmark_repetitions="$reps" --benchmark_enable_random_interleaving=true \
  --benchmark_format=json >"$out" 2>/dev/null

python3 - "$out" <<'PY'
import json, statistics, sys
by = {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("run_type") == "iteration":
        by.setdefault(b["run_name"], []).append(b["items_per_second"])
core = {k: statistics.median(v) for k, v in by.items()}
print("foil batch path, one core: trajectories per second (median) and ratios")
for case in ("BulkAu20kV", "Foil500AAl10kV"):
    t, c, b = (core[f"{case}/{p}"] for p in ("Table", "CounterScalar", "Batch"))
    print(f"  {case:15} table {t:9.0f}  counter scalar {c:9.0f}  batch {b:9.0f}"
          f"  batch/table {b / t:5.2f}  batch/scalar {b / c:5.2f}")
PY
