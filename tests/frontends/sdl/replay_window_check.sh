#!/bin/bash
# korvel --replay in the real window under a virtual X display: Space stops the replay and goes on,
# Right plays it faster, Esc and the close button end it at once, a key ends it at its last picture,
# and none of it writes a byte in the game's folder.
# Usage: replay_window_check.sh GAME HEADLESS CLOSE-TOOL
# Exits 77 (skipped) where Xvfb, xdotool or ImageMagick is missing.
set -u
source "$(dirname "$(realpath "$0")")/../../support/desktop_session.sh"
begin_desktop_session import compare
game=$(realpath "$1")
headless=$(realpath "$2")
closer=$(realpath "$3")
start_virtual_display

# A kept game of twelve keys a second apart: it takes 12 s to watch at its own pace.
folder="$work/game"
mkdir -p "$folder"
moves=""
for move in Right Down Right Down Left Up Right Down Right Down; do moves="$moves wait:1000 $move"; done
"$headless" --dir "$folder" --keys "Space Space Space $moves wait:1000 F3 wait:1000 y n" >/dev/null 2>&1 \
  || fail "the game to watch was not played"
[ -f "$folder/KORVEL.REPLAYS/000001.REC" ] || fail "the game was not kept"
contents() { (cd "$folder" && find . -printf '%p %s %T@\n' | sort && find . -type f -exec sha256sum {} + | sort); }
before=$(contents)

start() {  # a replay of the kept game at 640 x 480, its window found and focused
  (cd "$folder" && exec "$game" --scale 1 --replay last >"$work/run.out" 2>"$work/run.err") &
  game_pid=$!
  wait_for_window --onlyvisible --pid "$game_pid" || { fail "no window for the replay"; cat "$work/run.err"; return 1; }
  xdotool windowfocus --sync "$window"
}
shot() { timeout 10 import -window "$window" "$1"; }
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }

# Space: nothing moves while the replay stands, and it goes on after the second Space.
# The title ends in what the replay is doing, after the game's own title.
title_ends() {  # title_ends WHAT END
  local title
  title=$(xdotool getwindowname "$window")
  case "$title" in
    KORVEL*" — $2") echo "ok: $1" ;;
    *) fail "$1: the title is [$title]" ;;
  esac
}
if start; then
  title_ends "the title says a replay plays" "replay"
  xdotool key space
  sleep 1
  title_ends "the title says it is paused" "replay, paused"
  shot "$work/paused1.png"
  sleep 2.5
  shot "$work/paused2.png"
  same "$work/paused1.png" "$work/paused2.png" && echo "ok: nothing moves while paused" \
    || fail "the replay went on while paused"
  xdotool key space
  sleep 2.5
  shot "$work/going.png"
  same "$work/paused2.png" "$work/going.png" && fail "the replay stood still after the second Space" \
    || echo "ok: a second Space goes on"
  # Esc ends it at once, long before its end.
  xdotool key Escape
  wait_end "$game_pid"
  game_pid=
  check_status "Esc ends the replay" 0 "$work/run.err"
fi

# Right: at 16 times its pace the 12 s game is played in well under 3 s, then its last picture stays.
if start; then
  for _ in 1 2 3 4; do xdotool key Right; done
  sleep 3
  shot "$work/fast1.png"
  sleep 2
  shot "$work/fast2.png"
  same "$work/fast1.png" "$work/fast2.png" && echo "ok: played to its end at once" \
    || fail "the replay was still going after 3 s at 16 times its pace"
  kill -0 "$game_pid" 2>/dev/null && echo "ok: the last picture stays" || fail "the replay ended by itself"
  title_ends "the title says the replay is at its end" "replay, at its end"
  xdotool key space
  wait_end "$game_pid"
  game_pid=
  check_status "a key at the last picture ends it" 0 "$work/run.err"
fi

# The close button ends it at once.
if start; then
  sleep 0.5
  "$closer" "$window"
  wait_end "$game_pid"
  game_pid=
  check_status "the close button ends the replay" 0 "$work/run.err"
fi

check "the replays wrote nothing in the folder" "$before" "$(contents)"
exit $((failures > 0))
