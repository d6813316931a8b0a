#!/bin/bash
# The README's install line, run as it stands: as root it installs the package itself (a fresh Debian
# image as root often has no sudo at all), as anyone else through sudo. The line runs in a copy of the
# set-up script with stand-ins for the commands that would build or change the system, each noting how
# it was called.
# Usage: setup_install_check.sh SOURCE-DIR
set -u
source=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

line=$(awk '/^A Debian package:/ { found = 1 } found && fence { print; exit } found && /^```$/ { fence = 1 }' \
  "$source/README.md")
[ -n "$line" ] && ok "the README's install line: $line" || { fail "no install line after 'A Debian package:'"; exit 1; }

# stand_in NAME BODY: a command on the PATH that notes its arguments in calls.log, then runs BODY.
stand_in() {
  printf '#!/bin/sh\necho "%s $*" >>"%s/calls.log"\n%s\n' "$1" "$work" "$2" >"$work/bin/$1"
  chmod +x "$work/bin/$1"
}
for user in 0 1000; do
  rm -rf "$work/tree" "$work/bin" "$work/calls.log"
  mkdir -p "$work/tree/scripts" "$work/tree/build" "$work/bin"
  cp "$source/scripts/setup.sh" "$work/tree/scripts/"
  stand_in id "echo $user"
  stand_in dpkg-query "echo 'install ok installed'"
  stand_in cmake ""
  stand_in cpack ": >korvel_1.5.6_amd64.deb"
  stand_in apt-get ""
  stand_in apt ""
  # A fresh system's root has no sudo; anyone else goes through it.
  if [ "$user" = 0 ]; then stand_in sudo 'echo "sudo: not found" >&2; exit 127'; else stand_in sudo 'exec "$@"'; fi
  stand_in debconf-set-selections ""
  if ! (cd "$work/tree" && PATH="$work/bin:/usr/bin:/bin" sh -c "$line" >"$work/out.log" 2>&1); then
    fail "as user $user the line fails:"; cat "$work/out.log"; continue
  fi
  installs=$(grep -E '^(sudo|apt-get) .*install' "$work/calls.log")
  if [ "$user" = 0 ]; then
    expected="apt-get install -y -q ./build/korvel_1.5.6_amd64.deb"
  else
    expected="sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q ./build/korvel_1.5.6_amd64.deb
apt-get install -y -q ./build/korvel_1.5.6_amd64.deb"
  fi
  [ "$installs" = "$expected" ] && ok "as user $user the package is installed" ||
    fail "as user $user: [$installs]"
done
echo "$failures failure(s)"
[ "$failures" -eq 0 ]
