#!/bin/sh
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test, but for
# the page's checks in Chromium: they play the same browser build either way.
# Run scripts/setup.sh test first: it installs what the build needs.
set -eu
cd "$(dirname "$0")/.."
# clang also checks the 16-bit stores; the optimiser's warnings are the normal build's business.
CC=clang CXX=clang++ cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEL_SANITIZE=ON \
  -DKORVEL_WERROR=OFF
cmake --build build-sanitize -j "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" -E '^web_page_'
