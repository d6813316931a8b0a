#!/bin/sh
# Sets up a Debian 12 machine for KORVEL, builds it, then plays or tests.
#   scripts/setup.sh play    install what is missing, build, start the game
#   scripts/setup.sh test    install what is missing, build the game and the page, run every test
#   scripts/setup.sh web     install what is missing, build the page, serve it on http://127.0.0.1:8000/
#   scripts/setup.sh build   install what is missing and build the game
#   scripts/setup.sh install install what is missing, build the game's Debian package and install it
set -eu
cd "$(dirname "$0")/.."
mode=${1:-play}
case "$mode" in
  play | test | build | web | install) ;;
  *) echo "usage: scripts/setup.sh play|test|web|build|install" >&2; exit 2 ;;
esac
# Root installs by itself, where sudo is often not even installed; anyone else through sudo.
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

PACKAGES="g++ cmake make pkg-config console-data libsdl2-dev libx11-dev zlib1g-dev libpng-dev \
nlohmann-json3-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev"
TEST_PACKAGES="clang clang-format libclang-rt-14-dev xvfb xdotool x11-utils imagemagick sox desktop-file-utils appstream \
openbox libxtst-dev groff-base python3"
# The page: Emscripten builds it (with the font generated natively), Chromium plays and tests it, node
# and npm run the checks and the server.
WEB_PACKAGES="emscripten chromium g++ cmake make console-data zlib1g-dev nlohmann-json3-dev"

case "$mode" in
  test) wanted="$PACKAGES $TEST_PACKAGES $WEB_PACKAGES" ;;
  web) wanted="$WEB_PACKAGES" ;;
  *) wanted="$PACKAGES" ;;
esac
missing=""
for p in $wanted; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
case "$mode" in
  test | web)
    # A node of one's own (from nodesource, say) brings npm with it; Debian's comes in two packages.
    command -v node >/dev/null 2>&1 || missing="$missing nodejs"
    command -v npm >/dev/null 2>&1 || missing="$missing npm"
    ;;
esac
if [ -n "$missing" ]; then
  # console-data otherwise asks which keyboard map to use
  echo "console-data console-data/keymap/policy select Don't touch keymap" | $SUDO debconf-set-selections
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
fi

jobs=$(nproc)
build_page() {
  emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release ${KORVEL_CMAKE_FLAGS:-} >/dev/null
  cmake --build build-web -j "$jobs"
}

if [ "$mode" = web ]; then
  build_page
  exec node web/serve.mjs build-web/web 8000
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo ${KORVEL_CMAKE_FLAGS:-}
cmake --build build -j "$jobs"

case "$mode" in
  play) exec ./build/korvel ;;
  test)
    build_page
    # The page's checks drive Chromium through playwright-core; ESLint and Prettier check the scripts.
    # All are pinned in web/package-lock.json.
    (cd web && npm ci --no-audit --no-fund --loglevel=error)
    exec ctest --test-dir build --output-on-failure -j "$jobs"
    ;;
  install)
    (cd build && cpack -G DEB)
    deb=$(ls -t build/korvel_*.deb | head -1)
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "./$deb"
    ;;
  build) ;;
esac
