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

targets=(save bindings settings stage)
for target in "${targets[@]}"; do
  regressions=(fuzz/regressions/$target/*)
  if [ -e "${regressions[0]}" ]; then
    echo "fuzz $target: replaying ${#regressions[@]} kept inputs"
    "build-fuzz/fuzz/vornhalt_fuzz_$target" "${regressions[@]}"
  fi
done
# The bounded runs go side by side: each takes one core for its time.
pids=()
for target in "${targets[@]}"; do
  mkdir -p "$work/corpus/$target"
  # Found inputs land in the work folder; copy a crash into fuzz/regressions/.
  "build-fuzz/fuzz/vornhalt_fuzz_$target" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/$target-" \
    "$work/corpus/$target" "$work/seeds/$target" > "$work/$target.log" 2>&1 &
  pids+=($!)
done
failed=()
for i in "${!targets[@]}"; do
  status=0
  wait "${pids[$i]}" || status=$?
  echo "fuzz ${targets[$i]}: ${seconds} s"
  tail -n 12 "$work/${targets[$i]}.log"
  [ "$status" -eq 0 ] || failed+=("${targets[$i]}")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz ${failed[*]} failed; the input and the log are in $work"
  trap - EXIT
  exit 1
fi
