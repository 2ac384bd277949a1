#!/usr/bin/env bash
# Installs, builds the program (not the tests and benchmarks) and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" program
exec "${TARVELIO_BUILD:-$root/build}/app/tarvelio" "$@"
