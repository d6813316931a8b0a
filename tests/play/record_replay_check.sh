#!/bin/sh
# Every game of a run of random keys, played again from its record, shows what it showed when played,
# key by key (record_replay.cpp), in the build for the browser (run under node) as in the desktop
# build, and both builds tell the same games, keys and record bytes.
# Usage: record_replay_check.sh NATIVE-PROGRAM WASM-PROGRAM.js KEYS SEED. Exits 77 (skipped) without
# the browser build or node.
set -u
native=$1
wasm=$2
keys=$3
seed=$4
if [ ! -f "$wasm" ] || ! command -v node >/dev/null 2>&1; then
  echo "skipped: no browser build at $wasm (scripts/setup.sh test makes one) or no node"
  exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/korvel-record-replay.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/native" "$work/wasm"
(cd "$work/native" && "$native" --keys "$keys" --seed "$seed" >"$work/native.txt") || {
  cat "$work/native.txt"; echo "the desktop build played a game otherwise"; exit 1; }
(cd "$work/wasm" && node "$wasm" --keys "$keys" --seed "$seed" >"$work/wasm.txt") || {
  cat "$work/wasm.txt"; echo "the wasm build played a game otherwise"; exit 1; }
if ! cmp -s "$work/native.txt" "$work/wasm.txt"; then
  echo "the builds part after this line:"
  diff "$work/native.txt" "$work/wasm.txt" | head -2 | cut -c1-400
  exit 1
fi
tail -1 "$work/native.txt"
