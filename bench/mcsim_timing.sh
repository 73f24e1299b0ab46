# The start the mcsim timing scripts share, sourced by them with their
# arguments: strict mode, the build directory ($1, default build) with mcsim
# built in it, the pairs of runs to time (BENCH_RUNS, default 3), the
# machine's cores, and time_against.
set -euo pipefail

bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build_dir=$(realpath "${1:-build}")
runs=${BENCH_RUNS:-3}
cores=$(nproc)
cmake --build "$build_dir" --target mcsim -j "$cores" >/dev/null

# time_against REFERENCE COMMAND...: times COMMAND in turn with the command
# line REFERENCE under bench/time_ratio.py, $runs pairs, and sets report (its
# output), ratio and cpu (COMMAND's wall and processor time over
# REFERENCE's); ratio is empty when the timing failed.
time_against() {
  local reference=$1
  shift
  report=$("$bench_dir/time_ratio.py" -n "$runs" --warmup 0 --timeout 3600 --vs "$reference" -- "$@" 2>&1)
  ratio=$(awk '/^A\/B wall/ {print $4}' <<<"$report")
  cpu=$(awk '/^A\/B cpu/ {print $4}' <<<"$report")
}
