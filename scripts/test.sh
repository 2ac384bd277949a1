#!/usr/bin/env bash
# Installs, builds and runs every test offscreen (the desktop check on an X server of its own).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# The spreadsheet check converts a written export with LibreOffice, as a desktop opens it; the
# desktop check runs the windows under a window manager of its own (openbox) and types with xdotool.
TARVELIO_EXTRA_PACKAGES="libreoffice-calc-nogui openbox xdotool" bash "$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${TARVELIO_BUILD:-$root/build}" --output-on-failure --parallel "$(nproc)"
