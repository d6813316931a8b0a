#!/bin/bash
# Idle cost of the desktop game at a key prompt under a virtual X display, beside a bare SDL2 window
# (korvel-bare-window, the least an SDL program costs) in the same run: CPU over 10 s from the
# scheduler's count of every thread, resident memory (now and peak) and threads. Not a test: it prints
# figures to compare between builds.
# Usage: desktop_measure.sh PROGRAM [SECONDS]   (PROGRAM: korvel, or korvel-desktop-probe; the bare
#        window is taken from the same folder)
set -u
program=$(realpath "$1")
seconds=${2:-10}
bare=$(dirname "$program")/korvel-bare-window
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "needs $tool"; exit 2; }
done
[ -x "$bare" ] || { echo "needs $bare (cmake --build BUILD --target korvel-bare-window)"; exit 2; }
work=$(mktemp -d)
program_pid= xvfb_pid=
trap 'kill $program_pid $xvfb_pid 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
# Xvfb picks a free display number itself and tells it.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  number=$(tr -dc 0-9 <"$work/display")
  [ -n "$number" ] && [ -e "/tmp/.X11-unix/X$number" ] && break
  sleep 0.1
done
export DISPLAY=":$number" SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# Nanoseconds of CPU that every thread of a process has used.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ total += $1 } END { printf "%d", total }'; }

# measure PROGRAM WINDOW-NAME: starts it and waits at its first prompt; its CPU percent goes to
# $work/cpu, its memory and threads to $work/status.
measure() {
  (cd "$work" && exec "$1" >/dev/null 2>&1) &
  program_pid=$!
  for _ in $(seq 100); do [ -n "$(xdotool search --name "$2" 2>/dev/null)" ] && break; sleep 0.1; done
  sleep 2  # settle at the first prompt
  local before after started ended
  before=$(cpu_ns "$program_pid") started=$(date +%s%N)
  sleep "$seconds"
  after=$(cpu_ns "$program_pid") ended=$(date +%s%N)
  grep -E '^(VmRSS|VmHWM|Threads)' "/proc/$program_pid/status" | tr -s ' \t' ' ' | paste -sd ';' >"$work/status"
  kill "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
  program_pid=
  awk -v used=$((after - before)) -v wall=$((ended - started)) 'BEGIN { printf "%.4f", 100 * used / wall }' >"$work/cpu"
}

measure "$program" '^KORVEL$'
game=$(cat "$work/cpu") game_status=$(cat "$work/status")
measure "$bare" '^bare SDL2 window$'
bare_cpu=$(cat "$work/cpu")
echo "program: $(basename "$program") (audio: $SDL_AUDIODRIVER), beside korvel-bare-window, $seconds s each"
echo "idle CPU: $game % of one core; the bare window: $bare_cpu %" |
  awk -v g="$game" -v b="$bare_cpu" '{ print $0 (b > 0 ? sprintf(" (%.1f x)", g / b) : " (the bare window never woke)") }'
echo "$(basename "$program"): $game_status"
echo "korvel-bare-window: $(cat "$work/status")"
