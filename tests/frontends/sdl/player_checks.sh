#!/bin/bash
# The desktop game as a player finds it, under a virtual X display: a close while the winner's name is
# asked keeps the game; a second game in a folder another one holds is refused and leaves the first
# one's scores alone, and a killed game never leaves its folder locked; the window's icon and title;
# one line for a missing sound device; a click on a cell does what its keys do, a left click on a death
# mark is refused and the wheel acts where it turns; the farewell in the window, on the terminal only
# when there is one.
# Usage: player_checks.sh GAME PROBE CLOSE-TOOL ICON-PNG
# Exits 77 (skipped) where Xvfb, xdotool, xprop or ImageMagick is missing.
set -u
source "$(dirname "$(realpath "$0")")/../../support/desktop_session.sh"
begin_desktop_session import convert compare xprop
game=$(realpath "$1")
probe=$(realpath "$2")
closer=$(realpath "$3")
icon=$(realpath "$4")
start_virtual_display
second_pid=

# start PROGRAM DIR ARGS...: in DIR, at 640 x 480, with its window found and focused (sets game_pid).
start() {
  local program=$1 dir=$2
  shift 2
  mkdir -p "$dir"
  (cd "$dir" && exec "$program" --scale 1 "$@" >"$dir.out" 2>"$dir.err") &
  game_pid=$!
  wait_for_window --onlyvisible --pid "$game_pid" || { fail "no window in $dir"; cat "$dir.err"; return 1; }
  xdotool windowfocus --sync "$window"
  sleep 0.3
}
line() { sed -n "$2p" "$1" | tr -d '\r'; }  # line FILE N
shot() { sleep 0.4; timeout 10 import -window "$window" "$1"; }
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }
keys() { for key in "$@"; do xdotool key "$key"; sleep 0.2; done; }

# --- a close while the winner's name is asked: the game is entered, under the name typed so far ----
account=$(id -un)
today=$(date +%m-%d-%Y)
for how in typed-window-close typed-sigterm empty-window-close; do
  dir="$work/name-$how"
  start "$probe" "$dir" --name-entry || continue
  for _ in $(seq 100); do grep -qx ready "$dir.out" && break; sleep 0.1; done
  name=$account
  if [ "${how%%-*}" = typed ]; then
    xdotool type --delay 50 Hal
    name=Hal
  fi
  sleep 0.3
  case "$how" in
    *window-close) "$closer" "$window" ;;
    *sigterm) kill -TERM "$game_pid" ;;
  esac
  wait_end "$game_pid"
  check_status "name prompt, $how: the game ends with status 0" 0 "$dir.err"
  game_pid=
  check "name prompt, $how: the win is in the list" "\"$name\",0,-261,\"$today\"" "$(line "$dir/KORVEL.SCO" 2)"
  check "name prompt, $how: and in the counters" "1,0,261" "$(line "$dir/KORVEL.SCO" 24)"
done

# --- one game per folder ------------------------------------------------------------------------
dir="$work/shared"
mkdir -p "$dir"
cp "$(dirname "$(realpath "$0")")/../../reliability/fixtures/untidy.sco" "$dir/KORVEL.SCO"
cp "$dir/KORVEL.SCO" "$work/untidy.sco"
if start "$game" "$dir"; then
  first_pid=$game_pid first_window=$window
  if start "$game" "$dir"; then
    second_pid=$game_pid
    shot "$work/in-use.png"
    # Row 22 (picture rows 294 to 307, window rows 403 to 421) holds the line in yellow on blue.
    yellow=$(convert "$work/in-use.png" -crop 560x18+40+404 +repage -fill black +opaque '#FFFF55' \
      -format '%[fx:maxima]' info: 2>/dev/null)
    check "a second game's title page says another one holds the folder" yes "$([ "$yellow" != 0 ] && echo yes)"
    xdotool key space
    wait_end "$second_pid"
    check_status "a key ends the second game with status 1" 1 "$dir.err"
    second_pid=
    check "it says so in one line on stderr" \
      "korvel: another KORVEL game is running in $dir; this one ends without touching its scores" \
      "$(cat "$dir.err")"
    cmp -s "$work/untidy.sco" "$dir/KORVEL.SCO"
    check "and leaves the score file alone" 0 $?
  fi
  # The first game plays on and saves its table, the file's games in it.
  game_pid=$first_pid window=$first_window
  xdotool windowfocus --sync "$window"
  keys space space space 7
  "$closer" "$window"
  wait_end "$game_pid"
  check_status "the first game ends with status 0" 0 "$dir.err"
  game_pid=
  check "and saves its table over the file, at its difficulty" "2,7" "$(line "$dir/KORVEL.SCO" 1)"
  check "with the file's games kept" '"Ace",3,-57,"03-14-1993"' "$(line "$dir/KORVEL.SCO" 2)"
fi
# A game killed outright leaves nothing locked: the next one plays.
if start "$game" "$dir"; then
  kill -KILL "$game_pid"
  wait "$game_pid" 2>/dev/null
  if start "$game" "$dir"; then
    keys space space space
    kill -TERM "$game_pid"
    wait_end "$game_pid"
    check_status "after a killed game the next one plays and ends with status 0" 0 "$dir.err"
    game_pid=
    check "and says nothing" "" "$(cat "$dir.err")"
  fi
fi

# --- the window: its icon and title; no sound device ---------------------------------------------
if start "$game" "$work/window" ; then
  xprop -id "$window" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | cut -d= -f2 | tr ',' '\n' | tail -n +3 |
    awk '{ printf "%06X\n", $1 % 16777216 }' >"$work/icon-window.txt"
  convert "$icon" -depth 8 rgb:- | od -An -v -tu1 -w3 | awk '{ printf "%02X%02X%02X\n", $1, $2, $3 }' \
    >"$work/icon-file.txt"
  check "the window's icon is the desktop entry's, 64 x 64" "_NET_WM_ICON = 64, 64" \
    "$(xprop -id "$window" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | cut -d, -f1-2)"
  cmp -s "$work/icon-window.txt" "$work/icon-file.txt"
  check "pixel for pixel" 0 $?
  check "the title is KORVEL" KORVEL "$(xdotool getwindowname "$window")"
  keys space space space 8
  sleep 0.5
  check "during a layered game it adds the difficulty, the layer and the maze's code" yes \
    "$(xdotool getwindowname "$window" | grep -qxE 'KORVEL — difficulty 8, layer [1-5]/5 — maze 8-[0-9A-Z]{4}-[0-9A-Z]{4}(-[0-9A-Z]{1,4})*' && echo yes)"
  kill -TERM "$game_pid"
  wait_end "$game_pid"
  game_pid=
fi
# --- --maze: the first game on the maze of a code, which the title then names; a mistyped one is told
# on the terminal and the game draws its own maze.
for code in 9-0196-BG0T 9-0196-BG0V; do
  if start "$game" "$work/maze-$code" --maze "$code"; then
    keys space space space
    title=
    for _ in $(seq 100); do
      title=$(xdotool getwindowname "$window")
      [ "${title#KORVEL — }" != "$title" ] && break
      sleep 0.1
    done
    if [ "$code" = 9-0196-BG0T ]; then
      check "--maze: the first game is on that maze at its difficulty" yes \
        "$(echo "$title" | grep -qxE "KORVEL — difficulty 9, layer [1-7]/7 — maze $code" && echo yes)"
    else
      check "--maze, mistyped: the game draws a maze of its own at difficulty 0" yes \
        "$(echo "$title" | grep -qE '^KORVEL — maze 0-' && echo yes)"
    fi
    kill -TERM "$game_pid"
    wait_end "$game_pid"
    game_pid=
  fi
done
check "--maze, mistyped: one line on the terminal says so" \
  "korvel: maze code '9-0196-BG0V' refused: a letter is mistyped or two are swapped; the first game has a new maze" \
  "$(cat "$work/maze-9-0196-BG0V.err")"
# An ALSA device that is not there: the libraries behind SDL would say so in many lines.
if SDL_AUDIODRIVER=alsa AUDIODEV=korvel-no-such-device start "$game" "$work/silent"; then
  keys space space space x
  kill -TERM "$game_pid"
  wait_end "$game_pid"
  check_status "without a sound device the game still ends with status 0" 0 "$work/silent.err"
  game_pid=
  check "and prints exactly one line" "korvel: no sound device; playing silently" "$(cat "$work/silent.err")"
fi

# --- a click does what its keys do: the first turn looks the same in every maze -----------------
# Cell (1, 1) is uncovered at the start; its middle is picture pixel (52, 39), window pixel (52, 53).
for pair in "1:Next" "3:Next F6"; do
  button=${pair%%:*} typed=${pair#*:}
  if start "$game" "$work/click-$button"; then
    keys space space space
    xdotool mousemove --window "$window" 52 53 click "$button"
    shot "$work/clicked.png"
    kill -TERM "$game_pid"
    wait_end "$game_pid"
  fi
  if start "$game" "$work/keys-$button"; then
    keys space space space $typed
    shot "$work/typed.png"
    kill -TERM "$game_pid"
    wait_end "$game_pid"
    game_pid=
    same "$work/clicked.png" "$work/typed.png" && echo "ok: button $button on a cell shows what $typed shows" ||
      fail "button $button on a cell does not show what $typed shows"
  fi
done

# --- the pointer's own rules: a left click on a cell marked death is refused, and the wheel acts where
# it turns. Cell (0, 1) is at window pixel (52, 18): a right click marks it, a left click there then
# leaves it unstepped, and the wheel up over (1, 1) brings the cursor there and is refused as F7.
if start "$game" "$work/pointer-rules"; then
  keys space space space
  xdotool mousemove --window "$window" 52 18 click 3
  sleep 0.2
  xdotool click 1
  sleep 0.2
  xdotool mousemove --window "$window" 52 53 click 4
  shot "$work/pointer-rules.png"
  kill -TERM "$game_pid"
  wait_end "$game_pid"
  if start "$game" "$work/pointer-keys"; then
    keys space space space Right F6 Down
    shot "$work/pointer-keys.png"
    kill -TERM "$game_pid"
    wait_end "$game_pid"
    game_pid=
    same "$work/pointer-rules.png" "$work/pointer-keys.png" &&
      echo "ok: a click on a death mark steps nowhere, the wheel moves the cursor where it turns" ||
      fail "the click on a death mark or the wheel over another cell does not show what Right F6 Down shows"
  fi
fi

# --- the farewell: in the window until a click; on the terminal only when it is one ----------------
if start "$game" "$work/farewell"; then
  keys space space space F3 y n
  # Row 6 from column 10 is the panel, white on blue: picture row 71 (a blank top line) is window row 98.
  # A slow (sanitized) game may still be taking the keys: the farewell is looked for until it shows.
  farewell=
  for _ in $(seq 20); do
    shot "$work/farewell.png"
    farewell=$(convert "$work/farewell.png" -format '%[hex:p{100,98}] %[hex:p{20,20}]' info: 2>/dev/null |
      sed 's/\([0-9A-F]\{6\}\)[0-9A-F]*/\1/g')
    [ "$farewell" = "0000AA 000000" ] && break
  done
  check "the farewell shows in the window" "0000AA 000000" "$farewell"
  xdotool mousemove --window "$window" 300 200 click 1
  wait_end "$game_pid"
  check_status "a click ends it, with status 0" 0 "$work/farewell.err"
  game_pid=
  check "and standard output, no terminal, gets nothing" "" "$(cat "$work/farewell.out")"
fi
if command -v script >/dev/null; then
  mkdir -p "$work/tty"
  (cd "$work/tty" && exec script -qfec "$game --scale 1" /dev/null >"$work/tty.out" 2>&1) &
  game_pid=$!
  if wait_for_window --onlyvisible --name '^KORVEL$'; then
    xdotool windowfocus --sync "$window"
    sleep 0.3
    keys space space space F3 y n
    wait_end "$game_pid"
    check_status "on a terminal the game ends with status 0 after 3 s" 0 "$work/tty.out"
    check "and the farewell is printed there" yes \
      "$(grep -q 'Thank you for playing KORVEL' "$work/tty.out" && echo yes)"
  else
    fail "no window for the game on a terminal"
  fi
  game_pid=
fi

[ -n "$second_pid" ] && kill -KILL "$second_pid" 2>/dev/null
echo "$failures failure(s)"
[ "$failures" -eq 0 ]
