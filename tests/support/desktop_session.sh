# Shared by the shell checks that run the desktop game on a virtual X display. Source it, then:
#   begin_desktop_session TOOL...            skip (77) unless every tool is installed; a work folder
#                                            in $work, removed at exit with the programs the check
#                                            left running ($probe_pid, $game_pid, $xvfb_pid)
#   wait_for_window SEARCH...                up to 30 s for a window that `xdotool search SEARCH`
#                                            finds, in $window; gives up early when $game_pid ends
#   fail TEXT / check WHAT EXPECTED ACTUAL   count failures in $failures and print ok:/FAIL: lines
#   check_status WHAT EXPECTED ERRFILE       check that $ended is EXPECTED; when it is not, the game's
#                                            standard error (ERRFILE) is printed with the failure
#   wait_end PID                             up to 30 s for PID to end: its exit status in $ended, or
#                                            "running" when it had to be killed
#   start_virtual_display                    an Xvfb of our own on a display number it finds free
#                                            (sets DISPLAY and xvfb_pid; exits 77 when none
#                                            starts); the game then runs with dummy audio

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() {  # check WHAT EXPECTED ACTUAL
  if [ "$2" = "$3" ]; then echo "ok: $1"; else fail "$1: expected [$2], got [$3]"; fi
}

check_status() {  # check_status WHAT EXPECTED ERRFILE
  check "$1" "$2" "$ended"
  if [ "$2" != "$ended" ]; then
    echo "  the game's standard error:"
    sed 's/^/  | /' "$3" 2>/dev/null
  fi
}

begin_desktop_session() {
  local tool
  for tool in Xvfb xdotool "$@"; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
  done
  work=$(mktemp -d)
  probe_pid= game_pid= xvfb_pid=
  trap end_desktop_session EXIT
}

end_desktop_session() {
  local pid
  for pid in "$probe_pid" "$game_pid" "$xvfb_pid"; do
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  done
  wait 2>/dev/null
  rm -rf "$work"
}

wait_for_window() {
  window=
  for _ in $(seq 300); do
    window=$(xdotool search "$@" 2>/dev/null | head -1)
    [ -n "$window" ] && return 0
    [ -n "$game_pid" ] && ! kill -0 "$game_pid" 2>/dev/null && return 1
    sleep 0.1
  done
  return 1
}

wait_end() {
  for _ in $(seq 300); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$1" 2>/dev/null; then
    kill -KILL "$1"
    wait "$1" 2>/dev/null
    ended=running
  else
    wait "$1"
    ended=$?
  fi
}

start_virtual_display() {
  local number="" file
  # Xvfb picks a free display number itself and tells it, so runs side by side never share one.
  file=$(mktemp)
  # -noreset: the server must not restart between two games, when a new one could not connect.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -nolisten tcp -noreset 3>"$file" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    number=$(tr -dc 0-9 <"$file")
    [ -n "$number" ] && [ -e "/tmp/.X11-unix/X$number" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$file"
  if [ -n "$number" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
    export DISPLAY=":$number"
  else
    kill "$xvfb_pid" 2>/dev/null
    xvfb_pid=
  fi
  [ -n "$xvfb_pid" ] || { echo "skipped: Xvfb did not start"; exit 77; }
  export SDL_AUDIODRIVER=dummy
  unset SDL_VIDEODRIVER WAYLAND_DISPLAY
  # In a sanitizer build only the game's own leaks count: SDL's X11 driver opens D-Bus, whose
  # library keeps a buffer until the process ends.
  local here
  here=$(dirname "${BASH_SOURCE[0]:-$0}")
  export LSAN_OPTIONS="suppressions=$(realpath "$here")/desktop_leaks.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
}
