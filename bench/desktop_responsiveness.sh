#!/bin/bash
# The desktop game's responsiveness figures under a virtual X display with the software renderer, each
# beside the bare SDL2 window's (BUILD_DIR/korvel-bare-window) from the same run.
# Usage: desktop_responsiveness.sh BUILD_DIR [--runs N] [--idle-seconds S]   (S defaults to 10)
#   SDL_AUDIODRIVER defaults to dummy: a sound device that plays in real time without a sound card.
set -u
build=$(realpath "$1")
shift
command -v Xvfb >/dev/null || { echo "needs Xvfb"; exit 2; }
xvfb_pid=
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; wait 2>/dev/null' EXIT
for number in $(seq 260 299); do
  [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] && continue
  Xvfb ":$number" -screen 0 1280x1024x24 -br -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
  [ -e "/tmp/.X11-unix/X$number" ] && break
  kill "$xvfb_pid" 2>/dev/null
  xvfb_pid=
done
[ -n "$xvfb_pid" ] || { echo "Xvfb did not start"; exit 2; }
export DISPLAY=":$number" SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
echo "display: Xvfb $DISPLAY 1280x1024x24; audio driver: $SDL_AUDIODRIVER; $(nproc) cores"
"$build/desktop_responsiveness" "$@" 2>/dev/null
