#!/usr/bin/env bash
# The web build's tests: the stand-in channel SDK under node, the page in headless Chromium with a
# fake game, then the game itself built for the web and played on its page. Installs what it
# needs: Debian's chromium (and node when the machine has none), playwright-core from the
# committed package-lock. Screenshots and the measured download size and time to the first
# picture go to build-web/test-shots (PIPEBALL_WEB_SHOTS).
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/setup.sh chromium
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    tools/setup.sh nodejs npm
fi
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)

export PIPEBALL_WEB_SHOTS=${PIPEBALL_WEB_SHOTS:-$PWD/build-web/test-shots}
rm -rf "$PIPEBALL_WEB_SHOTS"
mkdir -p "$PIPEBALL_WEB_SHOTS"
# One file at a time: two Chromiums at once would only slow each other down. Each test has its
# own timeout; this one bounds the whole.
run_tests() {
    timeout 600 node --test --test-concurrency=1 "$@"
}

echo "-- the stand-in channel SDK and the page"
run_tests tests/web/channel_test.js tests/web/page_test.js

echo "-- the game on its page"
tools/web.sh build
run_tests tests/web/game_test.js
echo "screenshots in $PIPEBALL_WEB_SHOTS"
