#!/bin/bash
# The desktop game under a virtual X display never loses the score table: it is saved when the window
# is closed, on SIGINT, on SIGTERM, on SIGHUP and when the player leaves, and a close before the table has been
# loaded leaves the file alone.
#
# Each run starts in a directory holding an untidy score file (LF line ends, blanks around commas, an
# empty record between the games, a wrong entry count), plays into a new game at difficulty 7, and
# ends one of those ways. A save writes the table in the game's own form, with the new difficulty
# in the header, so the file on disk shows that this run's table was written, byte for byte. On a full
# disk the closing save fails, and the game says so with status 1.
#
# Usage: desktop_save.sh GAME WINDOW-CLOSER FIXTURES
# Exits 77 (skipped) where Xvfb, xdotool or ImageMagick is missing, or there is no WINDOW-CLOSER.
set -u
source "$(dirname "$(realpath "$0")")/../support/desktop_session.sh"
begin_desktop_session import convert
game=$(realpath "$1")
closer="$2"
fixtures=$(realpath "$3")
[ -x "$closer" ] || { echo "skipped: no sender of close requests was built"; exit 77; }
start_virtual_display

# start_game DIR: the game in DIR, with its window found and focused.
start_game() {
  # At 640 x 480, where the panel's pixels are looked for.
  (cd "$1" && exec "$game" --scale 1 >"$1.out" 2>"$1.err") &
  game_pid=$!
  wait_for_window --onlyvisible --pid "$game_pid" || { fail "no window for the game"; cat "$1.out" "$1.err"; return 1; }
  xdotool windowfocus --sync "$window"
  sleep 0.3
}

# The panel shows "F7 to go up" in grey on black: the game at difficulty 7 is on the screen.
# (Panel rows 7 and 8 are blank at difficulty 3 and blue or white on the title pages.)
layers_shown() {
  local lit
  lit=$(import -window "$window" png:- 2>/dev/null |
    convert png:- -crop 128x34+472+116 +repage -fuzz 8% -fill black +opaque '#AAAAAA' -format '%[fx:maxima]' info: 2>/dev/null)
  [ -n "$lit" ] && [ "$lit" != 0 ]
}

# Past the title's three pages, then the digit 7 starts a new game there.
play_at_7() {
  for key in space space space 7; do
    xdotool key "$key"
    sleep 0.2
  done
  for _ in $(seq 300); do
    layers_shown && return 0
    sleep 0.1
  done
  fail "the game at difficulty 7 never showed"
  return 1
}

# ends_saved HOW: plays into the game at difficulty 7, ends it by HOW, and checks the file.
ends_saved() {
  local dir="$work/$1"
  mkdir "$dir"
  cp "$fixtures/untidy.sco" "$dir/KORVEL.SCO"
  start_game "$dir" || return
  play_at_7 || { kill -KILL "$game_pid"; wait "$game_pid" 2>/dev/null; game_pid=; return; }
  case "$1" in
    window-close) "$closer" "$window" || fail "the close request could not be sent" ;;
    sigint) kill -INT "$game_pid" ;;
    sigterm) kill -TERM "$game_pid" ;;
    sighup) kill -HUP "$game_pid" ;;  # the terminal it was started from closed
    leaving)
      # F3, Y, N to "Play again?", then any key ends the score screen shown at leaving.
      for key in F3 y n x; do
        xdotool key "$key"
        sleep 0.3
      done
      ;;
  esac
  wait_end "$game_pid"
  game_pid=
  check_status "$1: the game ends with status 0" 0 "$dir.err"
  if cmp -s "$fixtures/tidy_at_7.sco" "$dir/KORVEL.SCO"; then
    echo "ok: $1: the table of the run is saved, byte for byte"
  else
    fail "$1: KORVEL.SCO is not the saved table:"
    od -c "$dir/KORVEL.SCO" | head -5
  fi
  # (and the empty file the game held its folder's lock on, and the record of a game that goes on: one
  # left by F3 is over, and kept to be watched again)
  expected="KORVEL.REC KORVEL.SCO KORVEL.SCO.lock"
  [ "$1" = leaving ] && expected="KORVEL.REPLAYS KORVEL.SCO KORVEL.SCO.lock"
  check "$1: nothing but the score file in the directory" "$expected" "$(ls -A "$dir" | tr '\n' ' ' | sed 's/ $//')"
}

ends_saved window-close
ends_saved sigint
ends_saved sigterm
ends_saved sighup
ends_saved leaving

# A close on the title screen comes before the file was read: there is nothing to save, and the
# file must not be overwritten with an empty table.
for how in window-close sigterm; do
  dir="$work/title-$how"
  mkdir "$dir"
  cp "$fixtures/untidy.sco" "$dir/KORVEL.SCO"
  start_game "$dir" || continue
  if [ "$how" = window-close ]; then "$closer" "$window" || fail "the close request could not be sent"; else kill -TERM "$game_pid"; fi
  wait_end "$game_pid"
  game_pid=
  check_status "title, $how: the game ends with status 0" 0 "$dir.err"
  cmp -s "$fixtures/untidy.sco" "$dir/KORVEL.SCO"
  check "title, $how: the score file is untouched" 0 $?
done

# On a full disk (a 64 kB tmpfs, where root may mount one) the closing save fails: the game says so
# on standard error and ends with status 1, and the file stays as it was.
for how in window-close sigterm; do
  dir="$work/full-$how"
  mkdir "$dir"
  if ! mount -t tmpfs -o size=64k tmpfs "$dir" 2>/dev/null; then
    echo "skipped: full disk, $how: no tmpfs can be mounted here"
    continue
  fi
  cp "$fixtures/untidy.sco" "$dir/KORVEL.SCO"
  head -c 1M /dev/zero >"$dir/filler" 2>/dev/null
  if start_game "$dir" && play_at_7; then
    if [ "$how" = window-close ]; then "$closer" "$window" || fail "the close request could not be sent"; else kill -TERM "$game_pid"; fi
    wait_end "$game_pid"
    check "full disk, $how: the game ends with status 1" 1 "$ended"
    grep -qF "korvel: the scores were not saved to $dir/KORVEL.SCO: No space left on device" "$dir.err"
    check "full disk, $how: standard error says where and why" 0 $?
    cmp -s "$fixtures/untidy.sco" "$dir/KORVEL.SCO"
    check "full disk, $how: the score file is untouched" 0 $?
  else
    [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
  fi
  game_pid=
  umount "$dir"
done

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
