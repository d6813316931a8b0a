#!/bin/bash
# Idle cost of the desktop game under a virtual X display: the CPU the whole process uses over SECONDS
# at each kind of prompt, reached by keys as a player types them, then resident memory (now and peak)
# and threads. Not a test: it prints figures to compare between builds.
# Usage: desktop_measure.sh PROGRAM [SECONDS]   (PROGRAM: korvel, or korvel-desktop-probe)
#   The game is measured at every kind of prompt, with a full score table so that a lost game asks no
#   name and waits for its dirge before "Play again?"; the name prompt is the probe's, when it lies
#   beside the game. The probe itself is measured at its key wait.
set -u
program=$(realpath "$1")
seconds=${2:-10}
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "needs $tool"; exit 2; }
done
work=$(mktemp -d)
number=$(for n in $(seq 120 139); do [ -e "/tmp/.X11-unix/X$n" ] || { echo "$n"; break; }; done)
Xvfb ":$number" -screen 0 1280x1024x24 -br -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
program_pid=
trap 'kill $program_pid $xvfb_pid 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
export DISPLAY=":$number" SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# start DIR [ARGS...]: the program in DIR at 640 x 480, its window focused and its first prompt settled.
start() {
  local dir=$1
  shift
  mkdir -p "$dir"
  (cd "$dir" && exec "$program" --scale 1 "$@" >/dev/null 2>&1) &
  program_pid=$!
  window=
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | head -1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "no window"; exit 2; }
  xdotool windowfocus --sync "$window"
  sleep 2
}
stop() {
  kill "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
  program_pid=
}
keys() { for key in "$@"; do xdotool key "$key"; sleep 0.15; done; }
# The CPU time of every thread of the program so far, in ns.
cpu_ns() {
  local total=0 task run
  for task in /proc/"$program_pid"/task/*/schedstat; do
    read -r run _ <"$task" 2>/dev/null && total=$((total + run))
  done
  echo "$total"
}
measure() {  # measure LABEL: the program's CPU over the next SECONDS
  local before after
  before=$(cpu_ns)
  sleep "$seconds"
  after=$(cpu_ns)
  awk -v label="$1" -v ns=$((after - before)) -v s="$seconds" \
    'BEGIN { printf "  %-52s %6.3f %% of one core\n", label, 100 * ns / 1e9 / s }'
}
settle() { sleep 0.5; }
# shown ROW COLOUR: whether the panel's text row ROW (23 or 24, from column 60) shows the colour.
shown() {
  local top=$((($1 - 1) * 14 * 480 / 350 + 2))
  [ "$(import -window "$window" png:- 2>/dev/null | convert - -crop 168x15+472+"$top" +repage \
    -fill black +opaque "$2" -format '%[fx:maxima]' info: 2>/dev/null)" != 0 ]
}
# lose: steps down the board until the game ends, mostly lost: "Play again?" (row 24, magenta) or
# the name prompt (row 23, white) shows.
lose() {
  local step
  for step in $(seq 40); do
    keys $([ $((step % 2)) = 1 ] && echo Right || echo Down) Return
    sleep 0.1
    if shown 24 '#FF55FF' || shown 23 '#FFFFFF'; then return 0; fi
  done
  echo "  (the game did not end in 40 steps)"
  return 1
}

echo "program: $(basename "$program") (audio: $SDL_AUDIODRIVER)"
echo "CPU of the whole process over $seconds s at each prompt:"
if [ "$(basename "$program")" != korvel ]; then
  start "$work/probe"
  measure "key wait"
  grep -E '^(VmRSS|VmHWM|Threads)' "/proc/$program_pid/status" | sed 's/^/  /'
else
  # A full table of better games: a lost game asks no name.
  mkdir -p "$work/full"
  {
    echo '22,6'
    for _ in $(seq 22); do echo '"ZED",6,30000,"01-01-2000"'; done
    for _ in $(seq 26); do echo '0,0,0'; done
  } | sed 's/$/\r/' >"$work/full/KORVEL.SCO"
  start "$work/full"
  measure "title screen (any-key prompt)"
  keys space space space
  settle
  measure "turn: the board waits for a key"
  # Each refused key queues the refusal tune, 0.6 s long, behind the ones before.
  for _ in $(seq 17); do xdotool key x; done
  sleep 0.3
  measure "turn, refused keys' tunes playing in the background"
  sleep 1
  keys F1
  settle
  measure "help (any-key prompt)"
  keys space F4
  settle
  measure "score screen (any-key prompt)"
  keys F8
  settle
  measure "score screen: file name entry"
  xdotool type --delay 50 KORVEL.SCO
  keys Return Escape
  settle
  keys F3
  settle
  measure "quit question (Are you sure?)"
  keys n
  keys ctrl+F12
  settle
  measure "access-code prompt (key polling)"
  keys Return
  settle
  if lose; then
    measure "lost game: the dirge plays before \"Play again?\""
    measure "after the game (Play again?)"
  fi
  memory=$(grep -E '^(VmRSS|VmHWM|Threads)' "/proc/$program_pid/status" | sed 's/^/  /')
  stop
  # The name prompt after a won game, as the probe beside the game shows it.
  probe=$(dirname "$program")/korvel-desktop-probe
  if [ -x "$probe" ]; then
    program=$probe
    start "$work/name" --name-entry
    measure "name entry (the probe's won game)"
  fi
  echo "the game's memory and threads at the end:"
  echo "$memory"
fi
