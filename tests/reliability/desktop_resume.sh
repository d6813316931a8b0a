#!/bin/bash
# The desktop game under a virtual X display, ended in the middle of a game by SIGKILL at several turns,
# by the window's close button and by SIGTERM, comes back at the next start in that folder: the title page
# names the game, and its key shows the window exactly as it was at the last turn.
#
# Each round plays a few safe keys of a game at difficulty 8 (steps next to the start cell, marks, layers,
# the sound switch), takes the window's picture, ends the game, starts it again and takes the picture
# after the title page's key.
#
# Usage: desktop_resume.sh GAME WINDOW-CLOSER
# Exits 77 (skipped) where Xvfb, xdotool or ImageMagick is missing, or there is no WINDOW-CLOSER.
set -u
source "$(dirname "$(realpath "$0")")/../support/desktop_session.sh"
begin_desktop_session import compare convert
game=$(realpath "$1")
closer="$2"
[ -x "$closer" ] || { echo "skipped: no sender of close requests was built"; exit 77; }
start_virtual_display

start_game() {
  (cd "$1" && exec "$game" --scale 1 >"$1.out" 2>"$1.err") &
  game_pid=$!
  wait_for_window --onlyvisible --pid "$game_pid" || { fail "no window for the game"; cat "$1.out" "$1.err"; return 1; }
  xdotool windowfocus --sync "$window"
  sleep 0.3
}

keys() {
  local key
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.15
  done
}

# The window's picture once it has stopped changing.
settled_shot() {
  local last="" now
  for _ in $(seq 50); do
    sleep 0.2
    now=$(import -window "$window" rgb:- 2>/dev/null | md5sum)
    [ "$now" = "$last" ] && break
    last=$now
  done
  import -window "$window" "$1" 2>/dev/null
}

# The start cell's neighbours are safe: steps onto them, marks, layer keys and the sound switch.
moves=(Right Return Down Return F5 F5 Left Return F7 F8 F2 F2 Up F6 F6 Right)

# round HOW KEYS: a game played KEYS keys deep, ended by HOW, brought back and compared.
round() {
  local how=$1 count=$2 dir="$work/$1-$2"
  mkdir "$dir"
  start_game "$dir" || return
  keys space space space 8
  keys "${moves[@]:0:$count}"
  settled_shot "$dir.before.png"
  case "$how" in
    kill) kill -KILL "$game_pid" ;;
    close) "$closer" "$window" || fail "the close request could not be sent" ;;
    sigterm) kill -TERM "$game_pid" ;;
  esac
  wait_end "$game_pid"
  game_pid=
  [ -s "$dir/KORVEL.REC" ] || { fail "$how after $count keys: no record of the game is left"; return; }
  start_game "$dir" || return
  settled_shot "$dir.title.png"
  # Row 22 of the title page (at 640 x 480) holds the yellow line naming the game that goes on.
  convert "$dir.title.png" -crop 600x18+20+403 -format '%c' histogram:info: | grep -qi 'FFFF55'
  check "$how after $count keys: the title page names the game that goes on" 0 $?
  keys space
  settled_shot "$dir.after.png"
  local differing
  differing=$(compare -metric AE "$dir.before.png" "$dir.after.png" null: 2>&1)
  check "$how after $count keys: the window shows the game as it was" 0 "$differing"
  [ -e "$dir/KORVEL.REC.DAMAGED" ] && fail "$how after $count keys: the record was set aside"
  "$closer" "$window" 2>/dev/null
  wait_end "$game_pid"
  game_pid=
}

for count in 0 3 5 9 12 16; do round kill "$count"; done
round close 7
round sigterm 10

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all desktop resumes matched"
