#!/bin/bash
# How quickly the desktop game is gone once it is closed, under a virtual X display: for the close
# button (WM_DELETE_WINDOW), SIGTERM, and N at "Play again?" followed by a key on the farewell, the time
# from the request to the window gone, and from the window gone to the process gone. Not a test: it
# prints figures to compare between builds and sound devices.
# Usage: desktop_close.sh GAME CLOSE-TOOL [RUNS]   (CLOSE-TOOL: build/korvel-x11-close)
#   SDL_AUDIODRIVER defaults to dummy; pulseaudio needs a running sound server.
set -u
game=$(realpath "$1")
closer=$(realpath "$2")
runs=${3:-10}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "needs $tool"; exit 2; }
done
work=$(mktemp -d)
file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -nolisten tcp -noreset 3>"$file" >/dev/null 2>&1 &
xvfb_pid=$!
game_pid=
trap 'kill $game_pid $xvfb_pid 2>/dev/null; wait 2>/dev/null; rm -rf "$work" "$file"' EXIT
for _ in $(seq 100); do
  number=$(tr -dc 0-9 <"$file")
  [ -n "$number" ] && [ -e "/tmp/.X11-unix/X$number" ] && break
  sleep 0.1
done
export DISPLAY=":$number" SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

now() { date +%s%N; }
# One run ended by HOW; prints "request-to-window-gone window-gone-to-process-gone" in ms.
measure() {
  rm -rf "$work/run" && mkdir "$work/run"
  (cd "$work/run" && exec "$game" --scale 1 >/dev/null 2>&1) &
  game_pid=$!
  local window
  window=$(xdotool search --sync --onlyvisible --pid "$game_pid" | head -1)
  xdotool windowfocus --sync "$window"
  for key in space space space; do xdotool key $key; sleep 0.15; done
  sleep 0.3
  case "$1" in
    close-button) xdotool key x; sleep 0.05 ;;  # a tune playing as the window closes
    play-again-n)
      for key in F3 y n; do xdotool key $key; sleep 0.2; done
      sleep 0.3  # the farewell is up
      ;;
  esac
  local asked gone ended
  asked=$(now)
  case "$1" in
    close-button) "$closer" "$window" ;;
    sigterm) kill -TERM "$game_pid" ;;
    play-again-n) xdotool key space ;;
  esac
  while xdotool search --onlyvisible --pid "$game_pid" >/dev/null 2>&1; do sleep 0.001; done
  gone=$(now)
  while kill -0 "$game_pid" 2>/dev/null && [ "$(ps -o stat= -p "$game_pid" 2>/dev/null | cut -c1)" != Z ]; do
    sleep 0.001
  done
  ended=$(now)
  wait "$game_pid" 2>/dev/null
  game_pid=
  echo "$(((gone - asked) / 1000)) $(((ended - gone) / 1000))"
}
spread() {  # spread LABEL: median and max of the microsecond values on stdin, in ms
  sort -n | awk -v label="$1" '{ v[NR] = $1 } END {
    printf "  %-28s median %7.1f ms  max %7.1f ms  (%d runs)\n", label, v[int((NR + 1) / 2)] / 1000, v[NR] / 1000, NR }'
}
echo "display: Xvfb $DISPLAY 1280x1024x24; audio driver: $SDL_AUDIODRIVER; $runs runs each"
for how in close-button sigterm play-again-n; do
  for _ in $(seq "$runs"); do measure "$how"; done >"$work/$how.txt"
  echo "$how:"
  cut -d' ' -f1 "$work/$how.txt" | spread "request to window gone"
  cut -d' ' -f2 "$work/$how.txt" | spread "window gone to process gone"
done
