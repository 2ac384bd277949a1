#!/usr/bin/env bash
# Builds and runs the benchmarks (not part of the test run). Each comparison prints its ratio's
# minimum and median at the end of its output.
#   scripts/bench.sh [benchmark options]            the usual run, on 100,000 cards
#   scripts/bench.sh --million [benchmark options]  the scan and the search on 1,000,000 cards
#                                                   (about 4 GB of temporary files; skipped when
#                                                   the disk has no room for them)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
build=${TARVELIO_BUILD:-$root/build}
benches=("$build"/tests/bench_*)
if [ "${1:-}" = "--million" ]; then
  shift
  export TARVELIO_BENCH_MILLION=1
  benches=("$build/tests/bench_archive" "$build/tests/bench_lists")
  df -h "${TMPDIR:-/tmp}"
fi
echo "Machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), $(nproc) CPUs, $(free -g | awk '/Mem:/ {print $2}') GB"
for b in "${benches[@]}"; do
  if [ -f "$b" ] && [ -x "$b" ]; then "$b" "$@"; fi
done
