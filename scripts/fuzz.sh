#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each: first over every input
# that once made one fail (fuzz/regressions/<target>/), then for a bounded
# time from seeds written by the game's own writers and the stage files.
# Usage: scripts/fuzz.sh [seconds per target, default 20]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
VORNHALT_EXTRA_PACKAGES="clang libclang-rt-14-dev" bash scripts/setup.sh build-fuzz \
  -DVORNHALT_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work"/seeds/{save,bindings,settings,stage}
cp stages/data/*.stg "$work/seeds/stage/"
build-fuzz/fuzz/vornhalt_fuzz_seeds "$work/seeds"

for target in save bindings settings stage; do
  bin=build-fuzz/fuzz/vornhalt_fuzz_$target
  regressions=(fuzz/regressions/$target/*)
  if [ -e "${regressions[0]}" ]; then
    echo "fuzz $target: replaying ${#regressions[@]} kept inputs"
    "$bin" "${regressions[@]}"
  fi
  mkdir -p "$work/corpus/$target"
  echo "fuzz $target: ${seconds} s"
  # Found inputs land in the work folder; copy a crash into fuzz/regressions/.
  "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/" "$work/corpus/$target" "$work/seeds/$target" 2>&1 |
    tail -n 12 || { echo "fuzz $target failed; the input is in $work"; trap - EXIT; exit 1; }
done
