#!/usr/bin/env bash
# Builds the game and starts it (from the build folder, where res.big is).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build -DVORNHALT_TESTS=OFF
cd build && exec ./vornhalt
