#!/bin/bash
# Idle cost of the desktop game at a key prompt under a virtual X display: CPU over 10 s, resident
# memory (now and peak) and threads. Not a test: it prints figures to compare between builds.
# Usage: desktop_measure.sh PROGRAM [SECONDS]   (PROGRAM: korvel, or korvel-desktop-probe)
set -u
program=$(realpath "$1")
seconds=${2:-10}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "needs $tool"; exit 2; }
done
work=$(mktemp -d)
number=$(for n in $(seq 120 139); do [ -e "/tmp/.X11-unix/X$n" ] || { echo "$n"; break; }; done)
Xvfb ":$number" -screen 0 1280x1024x24 -br -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $program_pid $xvfb_pid 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
export DISPLAY=":$number" SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
(cd "$work" && exec "$program" >/dev/null 2>&1) &
program_pid=$!
for _ in $(seq 50); do [ -n "$(xdotool search --name '^KORVEL$' 2>/dev/null)" ] && break; sleep 0.1; done
sleep 2  # settle at the first prompt
ticks=$(getconf CLK_TCK)
before=$(awk '{print $14 + $15}' "/proc/$program_pid/stat")
sleep "$seconds"
after=$(awk '{print $14 + $15}' "/proc/$program_pid/stat")
echo "program: $(basename "$program") (audio: $SDL_AUDIODRIVER)"
awk -v t=$((after - before)) -v hz="$ticks" -v s="$seconds" \
  'BEGIN { printf "idle CPU: %.2f %% of one core over %d s\n", 100 * t / hz / s, s }'
grep -E '^(VmRSS|VmHWM|Threads)' "/proc/$program_pid/status"
