#!/usr/bin/env bash
# Installs, builds and runs every test offscreen.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# The spreadsheet check converts a written export with LibreOffice, as a desktop opens it.
TARVELIO_EXTRA_PACKAGES="libreoffice-calc-nogui" bash "$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${TARVELIO_BUILD:-$root/build}" --output-on-failure --parallel "$(nproc)"
