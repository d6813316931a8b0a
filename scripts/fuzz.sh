#!/bin/sh
# Runs every libFuzzer target for a while (default 20 seconds each) from the seed corpora in the repo:
# the score-file tests' corpus for the score-file reader, fuzz/corpus/ for the others.
#   scripts/fuzz.sh [SECONDS]
# A finding stops the run with its input saved as build-fuzz/crash-*.
set -eu
cd "$(dirname "$0")/.."
seconds="${1:-20}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEL_FUZZ=ON \
  -DBUILD_TESTING=OFF -DKORVEL_BENCHMARKS=OFF
cmake --build build-fuzz -j "$(nproc)" --target fuzz_score_file fuzz_music fuzz_line_entry
for target in score_file music line_entry; do
  corpus="build-fuzz/corpus/$target"
  seeds="fuzz/corpus/$target"
  [ "$target" = score_file ] && seeds=tests/scores/corpus
  mkdir -p "$corpus"
  cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true
  echo "fuzzing $target for $seconds s"
  (cd build-fuzz && ./fuzz_"$target" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
     "corpus/$target" 2>&1 | grep -E "^(Done|stat::number_of_executed_units)|ERROR|SUMMARY" || true)
  if ls build-fuzz/crash-* >/dev/null 2>&1; then echo "fuzz finding in $target" >&2; exit 1; fi
done
