#!/bin/bash
# The window options of the real game under a virtual X display: without --scale the window takes the
# largest 4:3 size that fits the 1280 x 1024 screen with a frame, --scale N sets the window's first size
# (held to what fits, and said so), --fullscreen fills the screen, --mute starts with the panel's sound
# line saying "on" until F2.
# Usage: command_line_window_check.sh GAME. Exits 77 (skipped) where Xvfb, xdotool or ImageMagick is missing.
set -u
source "$(dirname "$(realpath "$0")")/../../support/desktop_session.sh"
begin_desktop_session import convert compare
game=$(realpath "$1")
start_virtual_display

start() {  # start ARGS...: the game in its own folder, and its window
  rm -rf "$work/run" && mkdir -p "$work/run"
  (cd "$work/run" && exec "$game" "$@" >/dev/null 2>"$work/run.err") &
  game_pid=$!
  wait_for_window --onlyvisible --name '^KORVEL$' || { fail "no window for $*"; return 1; }
  sleep 0.5
}
stop() {
  kill -TERM "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  game_pid=
}
size() { xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}'; }
to_board() {
  xdotool windowfocus --sync "$window"
  for _ in 1 2 3; do xdotool key space; sleep 0.3; done
  sleep 0.7
}
# The window's picture of text row ROW, columns 60 to 80 (the window is 640 x 480: x is the screen's,
# y scaled by 480/350).
row_crop() {  # row_crop PNG ROW OUT
  local top=$(((($2 - 1) * 14 * 480) / 350)) height=$(((14 * 480) / 350))
  convert "$1" -crop "168x${height}+472+${top}" +repage "$3"
}
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }

if start --scale 1; then check "--scale 1 opens 640 x 480" 640x480 "$(size)"; stop; fi
if start; then
  check "without --scale the window is the largest 4:3 size that fits with its frame" 1240x930 "$(size)"
  stop
  check "and nothing is said about it" "" "$(cat "$work/run.err")"
fi
# 1280 x 960 and its frame are more than a 1280 x 1024 screen holds; 10240 x 7680 far more.
for scale in 2 16; do
  if start --scale $scale; then
    check "--scale $scale is held to what fits" 1240x930 "$(size)"
    stop
    check "--scale $scale: one line says so" \
      "korvel: --scale $scale does not fit the desktop; the window opens at 1240 x 930" "$(cat "$work/run.err")"
  fi
done
# Full screen is granted by a window manager; Xvfb has none of its own.
if command -v openbox >/dev/null; then
  openbox --sm-disable >/dev/null 2>&1 &
  wm_pid=$!
  sleep 1
  if start; then check "without --fullscreen the window keeps its size" 1240x930 "$(size)"; stop; fi
  if start --fullscreen; then check "--fullscreen fills the screen" 1280x1024 "$(size)"; stop; fi
  kill "$wm_pid" 2>/dev/null
  wait "$wm_pid" 2>/dev/null
  sleep 0.3
else
  echo "skipped: --fullscreen needs a window manager (openbox) to grant it"
fi

if start --scale 1; then
  to_board
  import -window "$window" "$work/sound.png"
  stop
fi
if start --scale 1 --mute; then
  to_board
  import -window "$window" "$work/muted.png"
  xdotool key F2
  sleep 0.7
  import -window "$window" "$work/unmuted.png"
  stop
  for name in sound muted unmuted; do
    row_crop "$work/$name.png" 2 "$work/$name-2.png"
    row_crop "$work/$name.png" 3 "$work/$name-3.png"
  done
  same "$work/sound-3.png" "$work/muted-3.png" && echo "ok: the panel is the same below the sound line" ||
    fail "the muted panel differs at row 3"
  ! same "$work/sound-2.png" "$work/muted-2.png" && echo "ok: --mute changes the sound line" ||
    fail "--mute left the sound line as it is"
  same "$work/sound-2.png" "$work/unmuted-2.png" && echo "ok: F2 turns the sound on after --mute" ||
    fail "after F2 the sound line is not the sound-on one"
fi

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
