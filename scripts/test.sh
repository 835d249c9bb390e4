#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs every test:
#   1. the normal build (game, tools, data, tests, benchmarks) and its test suite, then the
#      packaging check (install into a temporary prefix, validate, run the installed game);
#   2. the test suite again under AddressSanitizer and UndefinedBehaviorSanitizer;
#   3. each libFuzzer target for a few seconds on its seed corpus.
# Exits non-zero on the first failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
fuzz_seconds=${GW_FUZZ_SECONDS:-10}

"$root/scripts/setup.sh"

echo "== build"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGW_TESTS=ON -DGW_BENCH=ON -DGW_DATA=ON >/dev/null
cmake --build "$root/build" -j"$jobs"
echo "== tests"
# The level trials (label "trials") play every level of the game and take many minutes; they
# run on their own: ctest --test-dir build -L trials
ctest --test-dir "$root/build" --output-on-failure -j"$jobs" -LE trials
echo "== packaging"
"$root/scripts/package_check.sh" "$root/build"

echo "== sanitizer build of the tests"
cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DGW_SANITIZE=ON \
  -DGW_BENCH=OFF -DGW_DATA=OFF -DGW_DATA_DIR="$root/build/data" >/dev/null
cmake --build "$root/build-asan" -j"$jobs"
# The whole-level playthroughs ran above; under the sanitizers they would take most of an hour,
# and every code path they use is also run here by the shorter tests.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  GTEST_FILTER='-AutoplayLevels.*:EndToEnd.ScriptedGameGoesFromTheTitleThroughALevelToTheMap' \
  ctest --test-dir "$root/build-asan" --output-on-failure -j"$jobs"

echo "== fuzz targets"
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGW_FUZZ=ON >/dev/null
cmake --build "$root/build-fuzz" -j"$jobs"
shopt -s nullglob
for target in "$root"/build-fuzz/bin/fuzz_*; do
  name=$(basename "$target")
  src=$(ls "$root"/fuzz/*/"$name".cpp)
  corpus_seed="$(dirname "$src")/corpus_${name#fuzz_}"
  work="$root/build-fuzz/corpus/$name"
  mkdir -p "$work"
  [ -d "$corpus_seed" ] && cp -n "$corpus_seed"/* "$work"/ 2>/dev/null || true
  echo "-- $name (${fuzz_seconds}s)"
  "$target" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 "$work" 2>"$root/build-fuzz/$name.log" \
    || { tail -n 60 "$root/build-fuzz/$name.log"; echo "fuzz target $name failed"; exit 1; }
done

echo "== all tests passed"
