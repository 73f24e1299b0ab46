#!/bin/bash
# The multilayer engine's batch path: its speed on one core against the
# table and against the counter generator one trajectory at a time (bulk Au
# 20 kV and the default run), its speed-up on 1, 2, 4, ... threads for 10^6
# gold trajectories, and the longer check of its coefficients against the
# table and the scalar counter path over bulk C, Al, Cu, Ag, Au at 10, 20,
# 30 kV and the default films.
#
#   bench/layer_batch.sh BUILD_DIR
#
# BENCH_REPS  repetitions of each one-core figure, interleaved (default 5)
set -euo pipefail

build_dir=$(realpath "${1:-build}")
reps=${BENCH_REPS:-5}
cmake --build "$build_dir" --target layer_batch_bench mcsim -j "$(nproc)" >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$build_dir/bench/layer_batch_bench" --benchmark_repetitions="$reps" --benchmark_enable_random_interleaving=true \
  --benchmark_filter='/(Table|CounterScalar|Batch)$' --benchmark_format=json >"$out/core.json" 2>/dev/null
"$build_dir/bench/layer_batch_bench" --benchmark_filter='threads' --benchmark_format=json >"$out/threads.json" \
  2>/dev/null

python3 - "$out/core.json" "$out/threads.json" <<'PY'
import json, statistics, sys
def runs(path):
    by = {}
    for b in json.load(open(path))["benchmarks"]:
        if b.get("run_type") == "iteration":
            by.setdefault(b["run_name"], []).append(b["items_per_second"])
    return {k: statistics.median(v) for k, v in by.items()}
core = runs(sys.argv[1])
print("batch path, one core: trajectories per second (median) and ratios")
for case in ("BulkAu20kV", "Default15kV"):
    t, c, b = (core[f"{case}/{p}"] for p in ("Table", "CounterScalar", "Batch"))
    print(f"  {case:12} table {t:9.0f}  counter scalar {c:9.0f}  batch {b:9.0f}"
          f"  batch/table {b / t:5.2f}  batch/scalar {b / c:5.2f}")
threads = runs(sys.argv[2])
one = None
print("batch path, 10^6 Au trajectories: speed-up over one thread")
import re
count = lambda name: int(re.search(r"threads/(\d+)", name).group(1))
for name, rate in sorted(threads.items(), key=lambda kv: count(kv[0])):
    n = count(name)
    one = one or rate
    print(f"  {n:4} threads  {rate:10.0f}/s  speed-up {rate / one:6.2f}  per thread {rate / one / n:5.2f}")
PY

# The coefficients: 10^6 batch trajectories against 10^5 of the table and
# 2x10^5 of the scalar counter path on another seed, within three combined
# standard errors. The table's coefficient may also lie lower by up to
# table_deficit: a collision's r2 is the second draw of the generator seeded
# with the 15-bit entry, which takes only 27116 of the 32768 values and never
# the top one, so the large-angle tail is thin where it spans only a few top
# values (small screening parameter: light elements at high voltage). Measured
# with 10^6 trajectories each against uniform r2, the table sits lower by
# 0.0016 for C at 30 kV (2.8 %), 0.0014 at 20 kV, 0.0020 for Al at 30 kV and
# at most 0.0022 +- 0.0007 over these specimens, and nowhere clearly higher.
mcsim="$build_dir/bin/mcsim"
bse() { "$mcsim" layer "$@" --json - | python3 -c 'import json,sys; t=json.load(sys.stdin)["tally"]; print(t["bse"], t["done"])'; }
fail=0
echo "coefficients: batch 10^6 against the table 10^5 and the scalar counter 2x10^5 (difference in combined errors;"
echo "  the table's also past the deficit it is known to have, 0.002 at most)"
for material in 6,12.011,2.25 13,26.9815,2.69 29,63.546,8.96 47,107.868,10.5 79,196.967,19.3 films; do
  for eo in 10 20 30; do
    if [ "$material" = films ]; then
      [ "$eo" = 10 ] || continue
      specimen=()
      name="default films 15 kV"
    else
      specimen=(--eo "$eo" --film "$material,1000" --substrate "$material")
      name="Z=${material%%,*} $eo kV"
    fi
    read -r b bn < <(bse "${specimen[@]}" --rng counter --seed 51 --traj 1000000)
    read -r t tn < <(bse "${specimen[@]}" --seed 52 --traj 100000)
    read -r c cn < <(bse "${specimen[@]}" --rng counter --engine scalar --seed 53 --traj 200000)
    line=$(python3 - "$b" "$bn" "$t" "$tn" "$c" "$cn" <<'PY'
import math, sys
table_deficit = 0.002
b, bn, t, tn, c, cn = map(float, sys.argv[1:])
def f(k, n):
    p = k / n
    return p, p * (1 - p) / n
pb, vb = f(b, bn); pt, vt = f(t, tn); pc, vc = f(c, cn)
zt = abs(pb - pt) / math.sqrt(vb + vt); zc = abs(pb - pc) / math.sqrt(vb + vc)
# The table's difference once its known deficit is allowed for.
dt = pb - pt
dt = max(0.0, dt - table_deficit) if dt > 0 else dt
zt_allowed = abs(dt) / math.sqrt(vb + vt)
print(f"batch {pb:.5f}  table {pt:.5f} ({zt:.2f}; {zt_allowed:.2f} past its deficit)  scalar {pc:.5f} ({zc:.2f})",
      "FAIL" if max(zt_allowed, zc) > 3 else "ok")
PY
)
    echo "  $name: $line"
    case "$line" in *FAIL) fail=1 ;; esac
  done
done
exit "$fail"
