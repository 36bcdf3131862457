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
# A test without a limit of its own gets five minutes: a hang fails its test
# instead of the whole run. A whole suite gets LIMIT seconds; past them the
# processes still running are listed (what hangs, and what holds ctest's
# output open) and the suite is ended.
run_tests() { # dir limit [ctest's test selection]
  local dir=$1 limit=$2
  shift 2
  (sleep "$limit" && echo "== $dir: still running after $limit s:" &&
    ps -eo pid,ppid,etimes,stat,args --forest | cut -c1-200) &
  local watch=$! status=0
  env -u XDG_CONFIG_HOME HOME="$home" ALSOFT_DRIVERS=null \
    timeout --kill-after=30 "$((limit + 5))" \
    xvfb-run -a -s "-screen 0 1280x720x24 -nolisten tcp" \
    ctest --test-dir "$dir" --output-on-failure --timeout 300 -j"$(nproc)" "$@" || status=$?
  pkill -P "$watch" 2>/dev/null || true
  kill "$watch" 2>/dev/null || true
  return "$status"
}
# The end-to-end roads play in real time: they run after the other tests,
# beside each other only (each takes a lane of three cores).
step "plain tests"
run_tests build 1200 -LE e2e
step "end-to-end roads"
run_tests build 900 -L e2e
step "sanitizer tests"
run_tests build-asan 2400
step "fuzz targets"
bash scripts/fuzz.sh 15
step "done"
