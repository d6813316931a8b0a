#!/bin/sh
# Sets up a Debian 12 machine for KORVEL, builds it, then plays or tests.
#   scripts/setup.sh play    install what is missing, build, start the game
#   scripts/setup.sh test    install what is missing, build, run every test
set -eu
cd "$(dirname "$0")/.."

PACKAGES="g++ cmake make pkg-config console-data libsdl2-dev zlib1g-dev libpng-dev \
nlohmann-json3-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev"
TEST_PACKAGES="clang clang-format libclang-rt-14-dev xvfb xdotool x11-utils imagemagick sox desktop-file-utils appstream \
openbox libxtst-dev groff-base python3"

wanted="$PACKAGES"
[ "${1:-play}" = test ] && wanted="$PACKAGES $TEST_PACKAGES"
missing=""
for p in $wanted; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  # console-data otherwise asks which keyboard map to use
  echo "console-data console-data/keymap/policy select Don't touch keymap" | $SUDO debconf-set-selections
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo ${KORVEL_CMAKE_FLAGS:-}
cmake --build build -j "$(nproc)"

case "${1:-play}" in
  play) exec ./build/korvel ;;
  test) exec ctest --test-dir build --output-on-failure -j "$(nproc)" ;;
  build) ;;
  *) echo "usage: scripts/setup.sh play|test|build" >&2; exit 2 ;;
esac
