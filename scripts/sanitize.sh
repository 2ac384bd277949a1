#!/usr/bin/env bash
# Builds everything with clang, AddressSanitizer and UndefinedBehaviorSanitizer, runs the whole
# test suite, then runs each fuzz target over its seed corpus for a fixed time (a crash fails).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TARVELIO_SAN_BUILD:-$root/build-san}
seconds=${TARVELIO_FUZZ_SECONDS:-60}

bash "$root/scripts/setup.sh" >/dev/null
for p in clang libclang-rt-dev; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends clang libclang-rt-dev
    break
  fi
done

flags="-O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined"
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVELIO_FUZZ=ON \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
fi
cmake --build "$build" --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
# Qt's own allocations that live until exit are not ours to report.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pids=()
for target in "$build"/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=$(basename "$target")
  mkdir -p "$work/$name"
  # New inputs go to the work folder; the seeds in the repository stay as they are.
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/$name-" "$work/$name" "$root/fuzz/corpus/$name" \
    >"$work/$name.log" 2>&1 &
  pids+=("$!:$name")
done
failed=0
for entry in "${pids[@]}"; do
  pid=${entry%%:*}
  name=${entry#*:}
  if wait "$pid"; then
    echo "$name: $(grep -E 'stat::number_of_executed_units' "$work/$name.log" | awk '{print $2}') inputs, no crash"
  else
    echo "$name: FAILED"
    tail -60 "$work/$name.log"
    failed=1
  fi
done
exit $failed
