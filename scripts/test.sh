#!/usr/bin/env bash
# Builds the game twice (plain, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test of both under a virtual
# display, with a fresh home folder and the null sound driver; then a short
# bounded run of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh build
bash scripts/setup.sh build-asan -DVORNHALT_SANITIZE=ON

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
run_tests() {
  env -u XDG_CONFIG_HOME HOME="$home" ALSOFT_DRIVERS=null \
    xvfb-run -a -s "-screen 0 1280x720x24 -nolisten tcp" \
    ctest --test-dir "$1" --output-on-failure -j"$(nproc)"
}
run_tests build
run_tests build-asan
bash scripts/fuzz.sh 15
