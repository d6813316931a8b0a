#!/bin/bash
# korvel-headless with --dir: the score file there is loaded, shown by F4 and written back unchanged;
# without one, leaving writes the empty table.
set -u
headless="$1"
corpus="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

check() {  # name, condition result
  if [ "$2" -eq 0 ]; then echo "ok: $1"; else echo "FAILED: $1"; failed=1; fi
}

for file in worked_example.sco full_table.sco; do
  mkdir "$work/$file"
  cp "$corpus/$file" "$work/$file/KORVEL.SCO"
  "$headless" --dir "$work/$file" --keys "Space Space Space F4 state:$work/$file/shown.json x F3 y n"
  check "$file: the run ends normally" $?
  cmp -s "$corpus/$file" "$work/$file/KORVEL.SCO"
  check "$file: saved byte for byte" $?
  grep -q '"name":"Ace"' "$work/$file/shown.json"
  check "$file: loaded at start-up" $?
done

mkdir "$work/none"
"$headless" --dir "$work/none" --keys 'Space Space Space F3 y n'
check "no score file: the run ends normally" $?
cmp -s "$corpus/empty.sco" "$work/none/KORVEL.SCO"
check "no score file: the empty table is written" $?

exit $failed
