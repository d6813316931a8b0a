#!/bin/bash
# The desktop game shows the picture the headless runner shoots: the first two title pages and the
# farewell in the text mode, taken from the real window at 640 x 480, against korvel-headless shots of
# the same pages. The window
# stretches 350 rows to 480, so a row of the window may blend two neighbouring rows of the picture;
# every window pixel whose source pixel has the same colour above and below must be that colour.
# Usage: same_picture_check.sh GAME HEADLESS. Exits 77 (skipped) where Xvfb, xdotool or ImageMagick is missing.
set -u
source "$(dirname "$(realpath "$0")")/../../support/desktop_session.sh"
begin_desktop_session import convert awk
game=$(realpath "$1")
headless=$(realpath "$2")
start_virtual_display

(cd "$work" && "$headless" --keys 'shot:page1.png Space shot:page2.png' >/dev/null 2>&1)
[ -s "$work/page2.png" ] || { fail "korvel-headless wrote no shots"; exit 1; }
mkdir "$work/farewell"
(cd "$work" && "$headless" --dir farewell --keys 'Space Space Space F3 y n' --end-shot pagefarewell.png >/dev/null 2>&1)

mkdir "$work/run"
(cd "$work/run" && exec "$game" --scale 1 >/dev/null 2>&1) &
game_pid=$!
wait_for_window --onlyvisible --name '^KORVEL$' || { fail "the game opened no window"; exit 1; }

pixels() { convert "$1" -depth 8 txt:- | awk -F'[ ,:]+' 'NR > 1 {print $1, $2, $NF}' >"$2"; }
# mismatches SHOT WINDOW: window pixels that differ where the picture leaves no room for blending
mismatches() {
  awk '
    FNR == NR { shot[$1 "," $2] = $3; next }
    {
      y = int(($2 + 0.5) * 350 / 480)
      here = shot[$1 "," y]
      above = (y > 0) ? shot[$1 "," (y - 1)] : here
      below = (y < 349) ? shot[$1 "," (y + 1)] : here
      if (here == above && here == below) { compared++; if ($3 != here) wrong++ }
    }
    END { printf "%d %d\n", compared, wrong }' "$1" "$2"
}
same_as() {  # same_as PAGE [LEAST]: at least LEAST pixels (200000) are compared
  import -window "$window" "$work/window.png"
  pixels "$work/page$1.png" "$work/shot.txt"
  pixels "$work/window.png" "$work/window.txt"
  read -r compared wrong <<<"$(mismatches "$work/shot.txt" "$work/window.txt")"
  check "page $1: the window shows the headless picture ($compared pixels compared)" 0 "$wrong"
  [ "$compared" -gt "${2:-200000}" ] || fail "page $1: too few pixels compared ($compared)"
}

sleep 0.5
check "the window is 640 x 480" 640x480 "$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')"
same_as 1
xdotool windowfocus --sync "$window"
xdotool key space
sleep 0.7
same_as 2
# Into a game, quit it and leave: the farewell stays in the window for 3 s.
for key in space space F3 y n; do
  xdotool key "$key"
  sleep 0.3
done
sleep 0.3
same_as farewell

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
