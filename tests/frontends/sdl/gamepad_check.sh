#!/bin/bash
# The gamepad on the desktop: the whole game in its real window on a virtual display, played once with
# one of SDL's virtual game controllers and once with the keys its buttons stand for; every picture on
# the way and the state are the same. Then a pad plugged in late, pulled out and plugged in again, and a
# held direction that repeats; a pad plugged in while the game has long waited without one, and pulled
# out while a direction is held. Last, the real game keeps --mark-shapes in its settings file.
# Usage: gamepad_check.sh PAD-PROBE GAME. Exits 77 (skipped) where Xvfb, xdotool or ImageMagick is missing.
set -u
source "$(dirname "$(realpath "$0")")/../../support/desktop_session.sh"
begin_desktop_session import compare
probe=$(realpath "$1")
game=$(realpath "$2")
start_virtual_display

# start_probe NAME: the probe playing in $work/NAME, its lines on descriptor 3
start_probe() {
  mkdir -p "$work/$1"
  mkfifo "$work/$1/pad"
  (cd "$work/$1" && exec "$probe" <pad >answers 2>errors) &
  game_pid=$!
  exec 3>"$work/$1/pad"
  wait_for_window --onlyvisible --name '^KORVEL$' || { fail "$1: the probe opened no window"; exit 1; }
  xdotool windowfocus --sync "$window"
  sleep 0.5
}
stop_probe() {
  exec 3>&-
  kill "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  game_pid=
}
pad() { echo "$*" >&3; }
# press: a button pressed and let go, or a direction of the stick pushed and let go
press() {
  case $1 in
    stick-*)
      local x=${1#stick-} y
      y=${x#*,}
      x=${x%,*}
      pad axis leftx "$x"
      pad axis lefty "$y"
      sleep 0.15
      pad axis leftx 0
      pad axis lefty 0
      ;;
    *+*)
      pad press "${1%+*}"
      pad press "${1#*+}"
      sleep 0.15
      pad release "${1%+*}"
      pad release "${1#*+}"
      ;;
    *)
      pad press "$1"
      sleep 0.08
      pad release "$1"
      ;;
  esac
  sleep 0.4
}
key() { xdotool key "$1"; sleep 0.45; }
shoot() { sleep 0.2; import -window "$window" "$1.png"; }
state() { pad state "$1.json"; sleep 0.3; }

# Each step: the pad's press, the key it stands for, then what to keep (shot, state, both or nothing).
steps=(
  "a Return -" "y F5 -" "back F4 shot"
  "dpdown Down -" "a Return -" "stick-32767,32767 Next -" "x F6 shot" "y F5 -" "a Return -"
  "dpup+dpleft Home -" "stick-0,-32767 Up -" "rightshoulder F8 -" "leftshoulder F7 both"
  "start F1 shot" "b Escape -" "back F4 shot" "b Escape both"
  "F3 F3 shot" "a y both"
)

play() {  # play pad|keys
  local n=0 step press_ key keep
  for step in "${steps[@]}"; do
    read -r press_ key keep <<<"$step"
    if [ "$1" = pad ] && [ "$press_" != F3 ]; then press "$press_"; else key "$key"; fi
    n=$((n + 1))
    case $keep in
      shot) shoot "$work/$1-$n" ;;
      state) state "$work/$1-$n" ;;
      both) shoot "$work/$1-$n"; state "$work/$1-$n" ;;
    esac
  done
  # "Play again?": B is N, and the farewell shows in the window.
  if [ "$1" = pad ]; then press b; else key n; fi
  shoot "$work/$1-farewell"
}

start_probe pad
pad attach
sleep 0.3
play pad
stop_probe
start_probe keys
play keys
stop_probe

for shot in "$work"/pad-*.png; do
  other=$work/keys-${shot#"$work"/pad-}
  differ=$(compare -metric AE "$shot" "$other" null: 2>&1)
  check "$(basename "$shot" .png): the pad's picture is the keys' picture" 0 "$differ"
done
for state in "$work"/pad-*.json; do
  other=$work/keys-${state#"$work"/pad-}
  if [ -s "$state" ] && cmp -s "$state" "$other"; then
    echo "ok: $(basename "$state" .json): the pad's state is the keys' state"
  else
    fail "$(basename "$state" .json): the states differ"
  fi
done
check "the pad gave every line" "" "$(grep -v done "$work/pad/answers")"

# Plugged in once the game runs, pulled out and plugged in again; a held direction repeats.
# The keys walk four safe cells of the top row; held left, the pad steps back over all four.
start_probe plug
for k in Return Return Return Right Return Right Return Right Return Right Return; do key "$k"; done
pad attach
sleep 0.3
pad press dpleft
sleep 1.3
pad release dpleft
sleep 0.4
state "$work/plug-held"
check "a direction held for 1.3 s repeats back to the first column" '"CursorColumn":0' \
  "$(grep -o '"CursorColumn":[0-9]*' "$work/plug-held.json")"
pad detach
sleep 0.3
pad attach
sleep 0.3
press dpdown
state "$work/plug-again"
check "the pad plugged in again moves the cursor" '"CursorRow":1' \
  "$(grep -o '"CursorRow":[0-9]*' "$work/plug-again.json")"
check "the probe took every line" "" "$(grep -v done "$work/plug/answers")"
stop_probe

# A pad plugged in while the game has long been waiting for a key without one: the wait wakes, the game
# opens the pad and its first press moves the cursor. Pulled out while a direction is held, the cursor
# stops at once; a pad plugged in again holds nothing and works at once. The keys walk the left column's
# eight safe cells, so that a held up has seven steps to go.
# ask LINE: sends a line to the probe and waits for its answer (done or failed), in $answer
ask() {
  local before
  before=$(wc -l <"$work/hot/answers")
  pad "$*"
  for _ in $(seq 200); do
    [ "$(wc -l <"$work/hot/answers")" -gt "$before" ] && break
    sleep 0.05
  done
  answer=$(sed -n "$((before + 1))p" "$work/hot/answers")
}
# until_opened: up to 10 s for the game to open the pad; "opened" or "not opened"
until_opened() {
  for _ in $(seq 200); do
    ask opened
    [ "$answer" = done ] && { echo opened; return; }
    sleep 0.05
  done
  echo "not opened"
}
# cursor_now: the cursor's row and column as the game's state tells them, "ROW,COLUMN"
cursor_now() {
  ask state "$work/hot-now.json"
  echo "$(grep -o '"CursorRow":[0-9]*' "$work/hot-now.json" | cut -d: -f2),$(grep -o '"CursorColumn":[0-9]*' \
    "$work/hot-now.json" | cut -d: -f2)"
}
# until_away FROM: up to 10 s for the cursor to leave FROM; where it is then
until_away() {
  local at
  for _ in $(seq 200); do
    at=$(cursor_now)
    [ "$at" != "$1" ] && break
    sleep 0.05
  done
  echo "$at"
}
# until_still: where the cursor rests once it has stayed put for 0.3 s (a step already on its way when
# the pad went is taken first)
until_still() {
  local at was
  was=$(cursor_now)
  for _ in $(seq 30); do
    sleep 0.3
    at=$(cursor_now)
    [ "$at" = "$was" ] && break
    was=$at
  done
  echo "$at"
}
start_probe hot
for k in Return Return Return Down Return Down Return Down Return Down Return Down Return Down Return \
  Down Return; do key "$k"; done
check "the keys walk to the left column's eighth cell" 7,0 "$(cursor_now)"
# The wait sleeps long without a pad; only the pad's arrival can wake it.
sleep 2
ask attach
check "the waiting game opens the pad plugged in" opened "$(until_opened)"
ask press dpup
moved=$(until_away 7,0)
check "the new pad's first press moves the cursor" yes "$([ "${moved%,*}" -lt 7 ] && echo yes)"
ask detach
pulled=$(until_still)
sleep 1
check "pulled out while held, the cursor stops where it was" "$pulled" "$(cursor_now)"
check "it stops before the held direction has run to the column's end" yes "$([ "${pulled%,*}" -gt 0 ] && echo yes)"
ask attach
check "a pad plugged in again is opened" opened "$(until_opened)"
sleep 0.6
check "the pad plugged in again holds no direction" "$pulled" "$(cursor_now)"
ask press dpright
check "the pad plugged in again moves the cursor at once" "${pulled%,*},1" "$(until_away "$pulled")"
ask release dpright
check "the probe took every line" "" "$(grep -v done "$work/hot/answers" | grep -v failed)"
stop_probe

# The real game keeps --mark-shapes where it keeps its settings.
mkdir "$work/run"
(cd "$work/run" && XDG_CONFIG_HOME="$work/config" exec "$game" --scale 1 --mark-shapes >/dev/null 2>&1) &
game_pid=$!
wait_for_window --onlyvisible --name '^KORVEL$' || fail "the game opened no window"
check "the settings file keeps the mark shapes" "mark-shapes=on" "$(cat "$work/config/korvel/settings" 2>&1)"
kill "$game_pid" 2>/dev/null
wait "$game_pid" 2>/dev/null
game_pid=

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
