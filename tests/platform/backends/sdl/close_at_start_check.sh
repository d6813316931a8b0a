#!/bin/bash
# The close button at any instant of the start, on a busy machine: before the window shows, as it
# shows, and while the game waits for its first key. Every close ends the game with status 0, says
# nothing, and leaves the score file as it was (it is not read before the title's key).
#
# The X server shares one core with two busy loops while the game has another to itself, and stops for
# a moment once the close is sent: the server falls behind the game's requests as on a loaded machine,
# and reads what the game sends on its connections as it ends all at once.
#
# Usage: close_at_start_check.sh GAME WINDOW-CLOSER FIXTURES [ROUNDS]
# Exits 77 (skipped) where Xvfb or xdotool is missing, or there is no WINDOW-CLOSER.
set -u
source "$(dirname "$(realpath "$0")")/../../../support/desktop_session.sh"
begin_desktop_session taskset python3
game=$(realpath "$1")
closer="$2"
fixtures=$(realpath "$3")
rounds=${4:-60}
[ -x "$closer" ] || { echo "skipped: no sender of close requests was built"; exit 77; }
# Two of the cores this check may use (one where there is only one).
cores=($(python3 -c 'import os; c = sorted(os.sched_getaffinity(0)); print(c[0], c[-1])'))
core=${cores[0]} game_core=${cores[1]}
start_virtual_display
taskset -cp "$core" "$xvfb_pid" >/dev/null
busy=()
for _ in 1 2; do
  taskset -c "$core" sh -c 'while :; do :; done' </dev/null >/dev/null 2>&1 &
  busy+=($!)
done
trap 'kill "${busy[@]}" 2>/dev/null; end_desktop_session' EXIT

# close_round N WHEN: one game closed at WHEN (hidden, shown, waiting).
close_round() {
  local dir="$work/$1" when="$2" search=(--pid) err
  mkdir "$dir"
  cp "$fixtures/untidy.sco" "$dir/KORVEL.SCO"
  (cd "$dir" && exec taskset -c "$game_core" "$game" --scale 1 >"$dir.out" 2>"$dir.err") &
  game_pid=$!
  [ "$when" = hidden ] || search=(--onlyvisible --pid)
  if ! wait_for_window "${search[@]}" "$game_pid"; then
    fail "round $1 ($when): no window"; cat "$dir.err"; return
  fi
  [ "$when" = waiting ] && sleep "$(printf 0.%03d $((RANDOM % 300)))"
  "$closer" "$window" || fail "round $1 ($when): the close request could not be sent"
  kill -STOP "$xvfb_pid"
  sleep 0.05
  kill -CONT "$xvfb_pid"
  wait_end "$game_pid"
  game_pid=
  err=$(cat "$dir.err")
  if [ "$ended" != 0 ] || [ -n "$err" ]; then
    fail "round $1 ($when): status [$ended], standard error: [$err]"
  fi
  cmp -s "$fixtures/untidy.sco" "$dir/KORVEL.SCO" || fail "round $1 ($when): the score file was changed"
}

whens=(hidden shown waiting)
for round in $(seq "$rounds"); do
  close_round "$round" "${whens[round % 3]}"
done
check "$rounds closes at the start ended with status 0, silent, the scores untouched" 0 "$failures"
[ "$failures" -eq 0 ]
