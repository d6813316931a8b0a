#!/bin/bash
# The Debian package on a clean Debian 12: a fresh minimal system (debootstrap, kept as a base copy
# between runs) gets `apt install ./korvel_*.deb`; a player started from the desktop entry's command
# sees the title screen and then the board in a window on a virtual X display (the display runs
# outside, so the system holds nothing but the package and what it pulls in); the window ends on
# SIGTERM with the score file in ~/.local/share/korvel; then `apt purge` and
# `apt autoremove --purge` must leave the system's files as they were before the install.
#
# Usage (as root): clean_system_check.sh DEB|BUILD_DIR [BASE_DIR]
#   BASE_DIR defaults to /var/tmp/korvel-packaging/bookworm-base; it is made with debootstrap when
#   missing (a few minutes, needs the Debian mirror). Takes a minute or two with the base present.
set -u
deb=$(realpath "$1")
[ -d "$deb" ] && deb=$(ls "$deb"/korvel_*.deb 2>/dev/null | head -1)
[ -f "$deb" ] || { echo "no package: run cpack -G DEB in the build folder first"; exit 2; }
base=${2:-/var/tmp/korvel-packaging/bookworm-base}
mirror=http://deb.debian.org/debian
[ "$(id -u)" = 0 ] || { echo "needs root (chroot, mounts)"; exit 2; }
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "needs $tool on this machine"; exit 2; }
done

if [ ! -x "$base/usr/bin/apt-get" ]; then
  command -v debootstrap >/dev/null || { echo "needs debootstrap (apt install debootstrap)"; exit 2; }
  echo "making the clean base system in $base"
  rm -rf "$base.partial"
  debootstrap --variant=minbase bookworm "$base.partial" "$mirror" >/dev/null || exit 2
  mv "$base.partial" "$base"
fi

work=$(mktemp -d /var/tmp/korvel-clean.XXXXXX)
root="$work/root"
xvfb_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  for mount in tmp/.X11-unix dev/pts dev proc; do
    mountpoint -q "$root/$mount" && umount -l "$root/$mount"
  done
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }
inside() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }
# Every path on the system but those apt, logs and the player's own files change by themselves.
snapshot() {
  (cd "$root" && find . -xdev \( -path ./proc -o -path ./dev -o -path ./sys -o -path ./run -o -path ./tmp \
    -o -path ./var/cache -o -path ./var/lib/apt -o -path ./var/log -o -path ./home -o -path ./root \) -prune \
    -o -print | grep -v -E '^\./var/lib/dpkg/(.*-old|statoverride|triggers/.*|updates/.*)$' | LC_ALL=C sort)
}

echo "copying the clean system"
cp -a "$base" "$root"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
EOF
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
inside apt-get update -qq >"$work/update.log" 2>&1 || { cat "$work/update.log"; fail "apt-get update"; exit 1; }
inside useradd --create-home player
cp "$deb" "$root/tmp/"
debname=$(basename "$deb")
before=$(snapshot)

# --- install --------------------------------------------------------------------------------------
if inside apt-get install -y -qq "/tmp/$debname" >"$work/install.log" 2>&1; then
  ok "apt install ./$debname"
else
  tail -20 "$work/install.log"
  fail "apt install ./$debname"
  exit 1
fi
pulled=$(grep -c '^Setting up' "$work/install.log")
echo "   ($pulled packages set up, korvel included)"
for file in /usr/bin/korvel /usr/share/applications/korvel.desktop /usr/share/man/man6/korvel.6.gz \
  /usr/share/icons/hicolor/48x48/apps/korvel.png /usr/share/metainfo/org.korvel.Korvel.metainfo.xml; do
  [ -e "$root$file" ] && ok "installed $file" || fail "missing $file"
done
missing=$(inside ldd /usr/bin/korvel | grep 'not found')
[ -z "$missing" ] && ok "every library the game needs came with the package's dependencies" ||
  fail "libraries not found: $missing"
version=$(inside /usr/bin/korvel --version 2>&1)
[ "$version" = "korvel 1.5.6" ] && ok "korvel --version" || fail "korvel --version said [$version]"

# --- started from the desktop entry's command, under a virtual X display ---------------------------
mkdir -p "$root/tmp/.X11-unix"
for number in $(seq 200 259); do
  [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] && continue
  Xvfb ":$number" -screen 0 1280x1024x24 -br -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
  if [ -e "/tmp/.X11-unix/X$number" ]; then export DISPLAY=":$number"; break; fi
  kill "$xvfb_pid" 2>/dev/null
  xvfb_pid=
done
[ -n "$xvfb_pid" ] || { fail "Xvfb did not start"; exit 1; }
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"

exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/korvel.desktop")
command=$(python3 -c 'import shlex, sys; print(shlex.join(shlex.split(sys.argv[1])))' "$exec_line")
chroot --userspec=player:player "$root" env -i HOME=/home/player PATH=/usr/bin:/bin DISPLAY="$DISPLAY" \
  SDL_AUDIODRIVER=dummy bash -c "cd / && exec $command" >"$work/game.out" 2>&1 &
game_pid=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --name '^KORVEL$' 2>/dev/null | head -1)
  [ -n "$window" ] && break
  sleep 0.1
done
pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info: 2>/dev/null | cut -c1-6; }
if [ -n "$window" ]; then
  ok "a window titled KORVEL opened"
  xdotool windowmove --sync "$window" 0 0
  xdotool windowsize --sync "$window" 640 480
  xdotool windowfocus --sync "$window"
  sleep 0.8
  import -window "$window" "$work/title.png"
  # The title page: blue inside a double white frame (the window's width is the screen's, so the
  # frame's columns keep their own pixels).
  got=$(for x in 0 1 3 320; do pixel "$work/title.png" $x 240; done | tr '\n' ' ')
  [ "$got" = "FFFFFF 0000AA FFFFFF 0000AA " ] && ok "the title screen is shown" || fail "title screen pixels [$got]"
  xdotool key space
  sleep 0.3
  xdotool key space
  sleep 0.3
  xdotool key space
  sleep 1.5
  import -window "$window" "$work/board.png"
  # The board: the yellow frame, hidden cells in grey, the start cell's open neighbour in blue.
  got="$(pixel "$work/board.png" 0 240) $(pixel "$work/board.png" 200 240) $(pixel "$work/board.png" 52 55)"
  [ "$got" = "FFFF55 555555 5555FF" ] && ok "the board of the first game is shown" || fail "board pixels [$got]"
else
  fail "no window opened"
  cat "$work/game.out"
fi
# The game is the korvel process whose root is the clean system.
game=$(for pid in $(pgrep -x korvel); do [ "$(readlink "/proc/$pid/root")" = "$root" ] && echo "$pid"; done | head -1)
if [ -n "$game" ]; then
  kill -TERM "$game"
  for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game" 2>/dev/null && fail "the game did not end on SIGTERM" || ok "the game ended on SIGTERM"
else
  fail "the game was not running"
fi
wait "$game_pid" 2>/dev/null
game_pid=
scores="$root/home/player/.local/share/korvel/KORVEL.SCO"
[ -s "$scores" ] && ok "the score file was saved in the player's ~/.local/share/korvel" ||
  fail "no KORVEL.SCO in /home/player/.local/share/korvel (home holds: $(cd "$root/home/player" && find . -type f))"
[ "$(stat -c %u "$scores" 2>/dev/null)" = "$(inside id -u player)" ] &&
  ok "the score file is the player's" || fail "KORVEL.SCO belongs to uid $(stat -c %u "$scores")"
umount -l "$root/tmp/.X11-unix"

# --- removal --------------------------------------------------------------------------------------
owned=$(inside dpkg -L korvel | grep -v '^/\.$')
inside apt-get purge -y -qq korvel >"$work/purge.log" 2>&1 && ok "apt purge korvel" || { cat "$work/purge.log"; fail "apt purge"; }
inside apt-get autoremove --purge -y -qq >"$work/autoremove.log" 2>&1 && ok "apt autoremove --purge" ||
  { cat "$work/autoremove.log"; fail "apt autoremove"; }
left=$(for path in $owned; do [ -f "$root$path" ] && echo "$path"; done)
[ -z "$left" ] && ok "none of the package's files is left" || fail "left behind: $left"
strays=$(cd "$root" && find . -xdev -path ./proc -prune -o -iname '*korvel*' -print | grep -v -E '^\./(home/player/\.local/share/korvel|tmp/)')
[ -z "$strays" ] && ok "nothing named korvel is left outside the player's score file" || fail "left: $strays"
after=$(snapshot)
if [ "$before" = "$after" ]; then ok "the system's files are as before the install"; else
  fail "the system differs from before the install:"; diff <(echo "$before") <(echo "$after") | head -30; fi

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
