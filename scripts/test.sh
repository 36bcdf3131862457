#!/usr/bin/env bash
# Builds the game twice (plain, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test of both under a virtual
# display, with a fresh home folder and the null sound driver; then a short
# bounded run of every fuzz target. Each step prints the time it started, so
# a slow machine's log shows where the time went.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
step() { printf '== %s (%d s in): %s\n' "$(date +%T)" $((SECONDS - start)) "$*"; }

step "plain build"
bash scripts/setup.sh build
step "sanitizer build"
bash scripts/setup.sh build-asan -DVORNHALT_SANITIZE=ON

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# A test without a limit of its own gets ten minutes: a hang fails its test
# instead of the whole run.
run_tests() {
  env -u XDG_CONFIG_HOME HOME="$home" ALSOFT_DRIVERS=null \
    xvfb-run -a -s "-screen 0 1280x720x24 -nolisten tcp" \
    ctest --test-dir "$1" --output-on-failure --timeout 600 -j"$(nproc)"
}
step "plain tests"
run_tests build
step "sanitizer tests"
run_tests build-asan
step "fuzz targets"
bash scripts/fuzz.sh 15
step "done"
