#!/usr/bin/env bash
# Installs what the program needs (only what is missing), builds it and lays out the program folder.
# Arguments name the build targets ("program": the program folder only); none builds everything.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TARVELIO_BUILD:-$root/build}

packages=(cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-translations-l10n libgl-dev libxcb1-dev
  libhpdf-dev libgtest-dev libbenchmark-dev libsqlite3-dev
  fonts-liberation2 fonts-dejavu-core xdg-utils poppler-utils qpdf xvfb xauth
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-alsa)
# Qt 6.4 Multimedia plays through GStreamer on Debian 12: -base decodes and converts, -good
# holds the MP3 parser and decoder and the PulseAudio output, -alsa the output without PulseAudio.
# Callers may ask for more (the tests read exports back with LibreOffice).
read -r -a extra <<< "${TARVELIO_EXTRA_PACKAGES:-}"
packages+=("${extra[@]}")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# TARVELIO_WERROR=ON (set by CI) turns compiler warnings into errors.
if [ ! -f "$build/build.ninja" ] || [ -n "${TARVELIO_WERROR:-}" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVELIO_WERROR="${TARVELIO_WERROR:-OFF}"
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
# The build also lays out the program folder ($build/app): the executable, the files it keeps
# beside itself and the first-access password store.
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
