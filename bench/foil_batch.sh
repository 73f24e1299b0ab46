#!/bin/bash
# The single-scattering engine's batch path: its speed on one core against
# the table and against the counter generator one trajectory at a time, on
# bulk Au 20 kV and the default foil (foil_batch_bench, interleaved
# repetitions, medians); and the longer check of its coefficients
# (backscatter, and a foil's transmission within the binned radius) against
# the table over bulk C, Cu, Au and foils of Al and Au.
#
#   bench/foil_batch.sh BUILD_DIR
#
# BENCH_REPS  repetitions of each figure (default 5)
set -euo pipefail

build_dir=$(realpath "${1:-build}")
reps=${BENCH_REPS:-5}
cmake --build "$build_dir" --target foil_batch_bench mcsim -j "$(nproc)" >/dev/null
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

# The coefficients: 10^6 batch trajectories against 10^5 of the table, within
# three combined standard errors.
mcsim="$build_dir/bin/mcsim"
counts() {
  "$mcsim" foil "$@" --json - | python3 -c '
import json, sys
t = json.load(sys.stdin)["tally"]
print(t["bse"], sum(t.get("transmitted_bins", [])), t["done"])'
}
fail=0
echo "coefficients: batch 10^6 against the table 10^5 (difference in combined errors)"
while read -r name specimen; do
  read -r bb bt bn < <(counts $specimen --rng counter --seed 61 --traj 1000000)
  read -r tb tt tn < <(counts $specimen --seed 62 --traj 100000)
  line=$(python3 - "$bb" "$bt" "$bn" "$tb" "$tt" "$tn" <<'PY'
import math, sys
bb, bt, bn, tb, tt, tn = map(float, sys.argv[1:])
def z(k1, n1, k2, n2):
    p, q = k1 / n1, k2 / n2
    e = math.sqrt(p * (1 - p) / n1 + q * (1 - q) / n2)
    return p, q, abs(p - q) / e if e > 0 else 0.0
pb, qb, zb = z(bb, bn, tb, tn)
pt, qt, zt = z(bt, bn, tt, tn)
text = f"bse batch {pb:.5f} table {qb:.5f} ({zb:.2f})"
if bt + tt > 0:
    text += f"  transmitted batch {pt:.5f} table {qt:.5f} ({zt:.2f})"
print(text, "FAIL" if max(zb, zt) > 3 else "ok")
PY
)
  echo "  $name: $line"
  case "$line" in *FAIL) fail=1 ;; esac
done <<'CASES'
bulk-C-10kV --bulk --material 6,12.011,2.25 --eo 10
bulk-Cu-20kV --bulk --material 29,63.546,8.96 --eo 20
bulk-Au-30kV --bulk --material 79,196.967,19.3 --eo 30
Al-500A-10kV --thickness 500 --eo 10
Al-3000A-20kV --thickness 3000 --eo 20
Au-500A-30kV-tilt-30 --material 79,196.967,19.3 --thickness 500 --eo 30 --tilt 30
CASES
exit "$fail"
