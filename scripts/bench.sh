#!/usr/bin/env bash
# Builds and runs the benchmarks (not part of the test run).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
build=${TARVELIO_BUILD:-$root/build}
for b in "$build"/tests/bench_*; do
  [ -x "$b" ] && "$b" "$@"
done
