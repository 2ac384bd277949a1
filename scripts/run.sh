#!/usr/bin/env bash
# Installs, builds and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
exec "${TARVELIO_BUILD:-$root/build}/app/tarvelio" "$@"
