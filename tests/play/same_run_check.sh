#!/bin/sh
# The program built for the browser, run under node, shows and holds exactly what the desktop build
# does on the same random keys: every picture, the tunes and the state JSON every 100 keys.
# Usage: same_run_check.sh NATIVE-PROGRAM WASM-PROGRAM.js KEYS. Exits 77 (skipped) without the browser
# build or node.
set -u
native=$1
wasm=$2
keys=$3
if [ ! -f "$wasm" ] || ! command -v node >/dev/null 2>&1; then
  echo "skipped: no browser build at $wasm (scripts/setup.sh test makes one) or no node"
  exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/korvel-same-run.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/native" "$work/wasm"
# Score files the keys write go to a folder of each run's own.
(cd "$work/native" && "$native" --keys "$keys" >"$work/native.txt") || { echo "the desktop build failed"; exit 1; }
(cd "$work/wasm" && node "$wasm" --keys "$keys" >"$work/wasm.txt") || { echo "the wasm build failed"; exit 1; }
if ! cmp -s "$work/native.txt" "$work/wasm.txt"; then
  echo "the runs part after this line:"
  diff "$work/native.txt" "$work/wasm.txt" | head -2 | cut -c1-400
  exit 1
fi
tail -2 "$work/native.txt" | cut -c1-120
echo "the same $(grep -c '^key ' "$work/native.txt") checkpoints in both builds"
