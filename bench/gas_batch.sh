#!/bin/bash
# The gas-path engine's batch path: its speed on one core against the table
# and against the counter generator one primary at a time (the default air
# column over aluminium, a dense column over gold, a long dense column),
# the collisions per primary in each part of its way, and its speed-up on
# 1, 2, 4, ... threads for 10^6 default primaries.
#
#   bench/gas_batch.sh BUILD_DIR
#
# BENCH_REPS  repetitions of each one-core figure, interleaved (default 5)
set -euo pipefail

build_dir=$(realpath "${1:-build}")
reps=${BENCH_REPS:-5}
cmake --build "$build_dir" --target gas_batch_bench -j "$(nproc)" >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

bench="$build_dir/bench/gas_batch_bench"
"$bench" --benchmark_repetitions="$reps" --benchmark_enable_random_interleaving=true \
  --benchmark_filter='/(Table|CounterScalar|Batch)$' --benchmark_format=json >"$out/core.json" 2>/dev/null
"$bench" --benchmark_filter='/(Collisions|GasColumn)$' --benchmark_format=json >"$out/costs.json" 2>/dev/null
"$bench" --benchmark_filter='BatchThreads' --benchmark_format=json >"$out/threads.json" 2>/dev/null

python3 - "$out/core.json" "$out/costs.json" "$out/threads.json" <<'PY'
import json, re, statistics, sys
def load(path):
    return [b for b in json.load(open(path))["benchmarks"] if b.get("run_type") == "iteration"]
def rates(path):
    by = {}
    for b in load(path):
        by.setdefault(b["run_name"], []).append(b["items_per_second"])
    return {k: statistics.median(v) for k, v in by.items()}
core = rates(sys.argv[1])
costs = {b["run_name"]: b for b in load(sys.argv[2])}
cases = ("DefaultAirOnAl10kV", "DenseAirOnAu20kV", "LongDenseAirOnAl20kV")
print("gas batch path, one core: primaries per second (median) and ratios")
for case in cases:
    t, c, b = (core[f"{case}/{p}"] for p in ("Table", "CounterScalar", "Batch"))
    print(f"  {case:21} table {t:8.0f}  counter scalar {c:8.0f}  batch {b:8.0f}"
          f"  batch/table {b / t:5.2f}  batch/scalar {b / c:5.2f}")
print("collisions per primary: down through the gas, in the specimen, up as a BSE; the gas column's share")
for case in cases:
    k = costs[f"{case}/Collisions"]
    column = costs[f"{case}/GasColumn"]["items_per_second"]
    print(f"  {case:21} {k['gas_down']:7.1f} {k['specimen']:7.1f} {k['bse_up']:7.1f}"
          f"  gas column {1e6 / column:6.2f} us of {1e6 / core[case + '/CounterScalar']:6.2f} us per primary")
threads = rates(sys.argv[3])
count = lambda name: int(re.search(r"BatchThreads/(\d+)", name).group(1))
one = None
print("gas batch path, 10^6 default primaries: speed-up over one thread")
for name, rate in sorted(threads.items(), key=lambda kv: count(kv[0])):
    n = count(name)
    one = one or rate
    print(f"  {n:4} threads  {rate:10.0f}/s  speed-up {rate / one:6.2f}  per thread {rate / one / n:5.2f}")
PY
