#!/usr/bin/env bash
# Installs the Debian packages the game needs (those missing only), then
# configures and builds. Usage: scripts/setup.sh [build-dir] [extra cmake args...]
# Further packages can be named in VORNHALT_EXTRA_PACKAGES.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(liballegro5-dev liballegro-image5-dev liballegro-ttf5-dev liballegro-audio5-dev
  liballegro-acodec5-dev liballegro-physfs5-dev libphysfs-dev libvorbis-dev libzip-dev zlib1g-dev
  xvfb xauth libgl1-mesa-dri fonts-dejavu-core zip xdotool x11-apps imagemagick
  g++ cmake pkg-config libgtest-dev libgmock-dev)
# The test command also needs clang and its libFuzzer runtime for the fuzz targets.
read -r -a extra <<< "${VORNHALT_EXTRA_PACKAGES:-}"
PACKAGES+=("${extra[@]}")

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build_dir=${1:-build}
shift || true
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" > /dev/null
cmake --build "$build_dir" -j"$(nproc)"
