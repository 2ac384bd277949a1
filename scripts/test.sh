#!/usr/bin/env bash
# Installs, builds and runs every test offscreen.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${TARVELIO_BUILD:-$root/build}" --output-on-failure --parallel "$(nproc)"
