#!/bin/sh
# Runs one file of the page's checks (web/tests/*.test.mjs) in headless Chromium through playwright-core.
# Usage: page_check.sh PAGE-DIR KORVEL-HEADLESS TEST-FILE. Exits 77 (skipped) without the page (the
# browser build), node, Chromium or playwright-core (scripts/setup.sh test provides them all).
set -u
page=$1
headless=$2
checks=$3
web=$(dirname "$(dirname "$(realpath "$checks")")")
chromium=${KORVEL_CHROMIUM:-/usr/bin/chromium}
skip() { echo "skipped: $*"; exit 77; }
[ -f "$page/index.html" ] || skip "no page in $page (scripts/setup.sh test builds it)"
command -v node >/dev/null 2>&1 || skip "node is not installed"
[ -x "$chromium" ] || skip "no Chromium at $chromium"
[ -d "$web/node_modules/playwright-core" ] || skip "playwright-core is not installed (npm ci in web/)"
KORVEL_PAGE_DIR=$(realpath "$page") KORVEL_HEADLESS=$(realpath "$headless") KORVEL_CHROMIUM=$chromium \
  exec node --test --test-reporter=tap "$checks"
