#!/usr/bin/env bash
# build_fast_math_driver.sh SOURCE BUILD: builds squirmaloo-replay as a packager with fast-math
# CXXFLAGS would (clang, -ffast-math -O3), only the driver and the logic beneath it, so the
# fixtures can show that the logic's own flags keep its arithmetic exact.
set -euo pipefail
source=$1
build=$2
log=$build.log
mkdir -p "$build"
if ! { CC=clang CXX=clang++ CXXFLAGS="-ffast-math -O3" CFLAGS="-ffast-math -O3" \
         cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSQUIRMALOO_TESTS=OFF \
           -DSQUIRMALOO_BENCHMARKS=OFF &&
       cmake --build "$build" -j "$(nproc)" --target squirmaloo-replay; } > "$log" 2>&1; then
  tail -n 40 "$log" >&2
  exit 1
fi
# The flags must have reached the compiler, or this checks nothing.
grep -q -- '-ffast-math -O3' "$build/CMakeCache.txt" || { echo "CXXFLAGS did not reach $build" >&2; exit 1; }
# No warning either: a packager's build log stays clean.
if grep -i 'warning:' "$log" >&2; then exit 1; fi
