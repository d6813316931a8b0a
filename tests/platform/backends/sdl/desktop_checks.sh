#!/bin/bash
# The desktop game under a virtual X display: the probe's window, what it shows at several sizes, the
# key strings real X key presses become, the close on SIGTERM, the text-mode ending on the terminal and
# the run without a display, the close button; then the game itself, closed in a game by the close
# button and by SIGTERM, ends cleanly and saves its scores.
# Usage: desktop_checks.sh PROBE GAME [CLOSE-TOOL]. Exits 77 (skipped) where Xvfb, xdotool or ImageMagick is missing.
set -u
source "$(dirname "$(realpath "$0")")/../../../support/desktop_session.sh"
begin_desktop_session import convert realpath
probe=$(realpath "$1")
game=$(realpath "$2")
close_tool=${3:+$(realpath "$3")}  # without it the close-button checks are left out
start_virtual_display

wait_for_line() {  # wait_for_line FILE TEXT: up to 30 s
  for _ in $(seq 300); do
    grep -qx "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}
pixel() {  # pixel PNG X Y: the colour as RRGGBB
  convert "$1" -format "%[hex:p{$2,$3}]" info: 2>/dev/null | cut -c1-6
}
start_probe() {
  (cd "$work" && exec "$probe" "$@" >"$work/probe.out" 2>"$work/probe.err") &
  probe_pid=$!
  wait_for_line "$work/probe.out" ready || { fail "the probe did not get ready"; cat "$work/probe.err"; return 1; }
  window=$(xdotool search --sync --name '^KORVEL$' | head -1)
  [ -n "$window" ] || { fail "no window titled KORVEL"; return 1; }
  xdotool windowmove --sync "$window" 0 0
  xdotool windowfocus --sync "$window"
  sleep 0.3
}
shot() {  # shot NAME: the window's picture once it has been shown again
  sleep 0.4
  # A capture grabs the server; never let one hang the display for the checks after it.
  timeout 10 import -window "$window" "$work/$1.png"
}
resize() {
  xdotool windowsize --sync "$window" "$1" "$2"
  shot "$3"
}
keys_after() {  # the key lines the probe reported after line N
  tail -n +"$(($1 + 1))" "$work/probe.out" | grep '^key' | tr '\n' '/'
}

# --- the window and what it shows ----------------------------------------------------------------
if start_probe --scale 1; then
  check "window size" "640x480" "$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')"
  shot native
  # Colour bars 0..15, 40 pixels each, over picture rows 0..99 (output row 68 is picture row 49).
  check "bar 1 is EGA blue" 0000AA "$(pixel "$work/native.png" 60 68)"
  check "bar 6 is EGA brown" AA5500 "$(pixel "$work/native.png" 260 68)"
  check "bar 15 is white" FFFFFF "$(pixel "$work/native.png" 620 68)"
  check "the cross's vertical line is one pixel wide" "000000 FFFFFF 000000" \
    "$(pixel "$work/native.png" 319 250) $(pixel "$work/native.png" 320 250) $(pixel "$work/native.png" 321 250)"

  resize 1000 480 wide
  check "a wide window has black bars beside the picture" "000000 000000" \
    "$(pixel "$work/wide.png" 100 68) $(pixel "$work/wide.png" 900 68)"
  check "the picture sits in the middle" "0000AA FFFFFF" \
    "$(pixel "$work/wide.png" 240 68) $(pixel "$work/wide.png" 500 250)"

  resize 640 700 tall
  check "a tall window has bars above and below" "000000 000000" \
    "$(pixel "$work/tall.png" 60 50) $(pixel "$work/tall.png" 60 650)"
  check "the picture starts 110 rows down" "000000 0000AA" \
    "$(pixel "$work/tall.png" 60 109) $(pixel "$work/tall.png" 60 110)"

  resize 1280 960 double
  check "at twice the width the vertical line is two sharp pixels" "000000 FFFFFF FFFFFF 000000" \
    "$(for x in 639 640 641 642; do pixel "$work/double.png" $x 500; done | tr '\n' ' ' | sed 's/ $//')"
  resize 640 480 back

  # --- keys ----------------------------------------------------------------------------------------
  before=$(wc -l <"$work/probe.out")
  xdotool key F1 F10 F11 F12 ctrl+F12 Up Down Left Right Home End Prior Next Return BackSpace Escape
  xdotool key KP_Home KP_Up KP_Prior KP_Left KP_Right KP_End KP_Down KP_Next KP_Begin KP_Enter
  xdotool type 'aZ7'
  sleep 0.5
  check "keys become the game's key strings" \
    "key 0 59/key 0 68/key 0 133/key 0 134/key 0 138/key 0 72/key 0 80/key 0 75/key 0 77/key 0 71/key 0 79/key 0 73/key 0 81/key 13/key 8/key 27/key 0 71/key 0 72/key 0 73/key 0 75/key 0 77/key 0 79/key 0 80/key 0 81/key 13/key 97/key 90/key 55/" \
    "$(keys_after "$before")"

  before=$(wc -l <"$work/probe.out")
  xdotool key Num_Lock
  xdotool key KP_7 KP_2 KP_5 KP_0
  xdotool key Num_Lock
  sleep 0.5
  check "with NumLock on the keypad still moves, and types no digits" \
    "key 0 71/key 0 80/key 0 82/" "$(keys_after "$before")"

  before=$(wc -l <"$work/probe.out")
  xdotool keydown Down
  sleep 1.2
  xdotool keyup Down
  sleep 0.3
  repeats=$(keys_after "$before" | tr '/' '\n' | grep -c '^key 0 80$')
  check "a held key repeats" yes "$([ "$repeats" -ge 3 ] && echo yes)"

  before=$(wc -l <"$work/probe.out")
  xdotool key alt+Return
  sleep 0.5
  check "Alt+Enter is no key for the game" "" "$(keys_after "$before")"
  # (Xvfb has no window manager to grant full screen; the switch itself is checked in tests_desktop.)
  xdotool key alt+Return
  sleep 0.3

  # colour 0 shown as blue, then a foreground tune on the dummy sound card takes its time
  xdotool key b p
  wait_for_line "$work/probe.out" played || fail "the tune did not end"
  shot blue
  check "colour 0 shows blue; the bars around the picture stay black" "0000AA" "$(pixel "$work/blue.png" 20 68)"

  kill -TERM "$probe_pid"
  wait "$probe_pid"
  status=$?
  probe_pid=
  check "SIGTERM runs the close handler and ends with status 0" "close 0" "$(tail -1 "$work/probe.out") $status"
fi

# --- the text mode ending: in the window until a key, on the terminal only when there is one ---------
if start_probe --scale 1; then
  xdotool key q
  shot textmode
  # Row 5 from column 10 is white on blue; picture row 57 (the glyphs' blank top line) is window row 79.
  check "the window shows the text mode" "0000AA 000000" \
    "$(pixel "$work/textmode.png" 75 79) $(pixel "$work/textmode.png" 600 400)"
  xdotool key space
  wait "$probe_pid"
  status=$?
  probe_pid=
  check "a key ends it; standard output, no terminal, gets no text" "ready|key 113|0" \
    "$(tr '\n' '|' <"$work/probe.out")$status"
  check "the window is gone" "" "$(xdotool search --name '^KORVEL$' 2>/dev/null)"
fi
if command -v script >/dev/null; then
  # On a terminal (a pseudo-terminal of script) the text follows once the window has shown it 3 s.
  (cd "$work" && exec script -qfec "$probe --scale 1" /dev/null >"$work/tty.out" 2>&1) &
  probe_pid=$!
  for _ in $(seq 300); do grep -q ready "$work/tty.out" 2>/dev/null && break; sleep 0.1; done
  window=$(xdotool search --sync --name '^KORVEL$' | head -1)
  xdotool windowfocus --sync "$window"
  xdotool key q
  wait "$probe_pid"
  probe_pid=
  check "on a terminal the text mode is printed after the window" yes \
    "$(grep -q 'Text mode after the window' "$work/tty.out" && grep -q 'second line' "$work/tty.out" && echo yes)"
else
  echo "skipped: the terminal check needs script(1)"
fi

# --- no display: the graphics switch fails and the message is printed ------------------------------
out=$(cd "$work" && env -u DISPLAY "$probe" 2>/dev/null)
check "without a display the graphics mode fails" "no graphics" "$out"

# --- the close button --------------------------------------------------------------------------
if [ -n "$close_tool" ] && start_probe; then
  "$close_tool" "$window"
  wait "$probe_pid"
  status=$?
  probe_pid=
  check "the close button runs the close handler and ends with status 0" "close 0" "$(tail -1 "$work/probe.out") $status"
fi

# --- the game itself: into a game past the three title pages, then closed --------------------------
start_game() {
  rm -rf "$work/game"
  mkdir -p "$work/game"
  (cd "$work/game" && exec "$game" >"$work/game.out" 2>"$work/game.err") &
  game_pid=$!
  wait_for_window --onlyvisible --name '^KORVEL$' || { fail "the game opened no window"; cat "$work/game.err"; return 1; }
  xdotool windowfocus --sync "$window"
  sleep 0.5
  for _ in 1 2 3; do
    xdotool key space
    sleep 0.3
  done
}
if [ -n "$close_tool" ] && start_game; then
  "$close_tool" "$window"
  wait "$game_pid"
  ended=$?
  check_status "closing the game's window ends it with status 0" 0 "$work/game.err"
  check "and saves the score file" yes "$([ -s "$work/game/KORVEL.SCO" ] && echo yes)"
fi
if start_game; then
  kill -TERM "$game_pid"
  wait "$game_pid"
  ended=$?
  check_status "SIGTERM ends the game with status 0" 0 "$work/game.err"
  check "and saves the score file" yes "$([ -s "$work/game/KORVEL.SCO" ] && echo yes)"
fi

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
