#!/bin/bash
# The game in a browser.
#   tools/web.sh build          install what the build needs, build the libraries (tools/web-deps.sh)
#                               and the game into build-web/, and leave the page in build-web/site/
#   tools/web.sh serve [PORT]   serve build-web/site/ on 0.0.0.0:PORT (8080), for a phone on the LAN
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
site=$root/build-web/site
jobs=${JOBS:-$(nproc)}

# Debian's emscripten runs on Debian's node and its modules (else "Cannot find module 'acorn'").
export NODE_PATH=/usr/share/nodejs

install_tools() {
    local wanted=(emscripten cmake ninja-build pkg-config fonts-noto-cjk
                  fonts-material-design-icons-iconfont libharfbuzz-bin python3)
    local missing=()
    for package in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -q
    $sudo apt-get install -y -q "${missing[@]}"
}

# Every character the game can draw: those in its code and its texts, and printable ASCII.
game_characters() {
    python3 - "$root" <<'PY'
import pathlib, sys
root = pathlib.Path(sys.argv[1])
seen = {chr(c) for c in range(0x20, 0x7F)}
for folder in ("platform", "flavour", "progress", "shell", "sdk", "run", "shop", "scenes",
               "autoplay", "app", "assets"):
    for path in (root / folder).rglob("*"):
        if path.suffix in (".cpp", ".h", ".json", ".txt") and path.is_file():
            seen.update(c for c in path.read_text(encoding="utf-8", errors="ignore") if ord(c) >= 0x80)
print("".join(sorted(seen)))
PY
}

# The page's fonts: the Chinese faces cut to the game's characters, and the icons the UI draws;
# a whole CJK face is tens of megabytes.
cut_fonts() {
    local fonts=$1
    mkdir -p "$fonts"
    local text
    text=$(game_characters)
    local noto=/usr/share/fonts/opentype/noto
    hb-subset --face-index=2 --text="$text" --output-file="$fonts/Noto Sans CJK SC-Regular.otf" \
        "$noto/NotoSansCJK-Regular.ttc"
    hb-subset --face-index=2 --text="$text" --output-file="$fonts/Noto Sans CJK SC-Bold.otf" \
        "$noto/NotoSansCJK-Bold.ttc"
    local icons
    icons=$(grep -o '0x[EF][0-9A-F]\{3\}' "$root/platform/desktop/icon_font.cpp" | sed 's/0x//' |
        paste -sd, -)
    hb-subset --unicodes="$icons" --output-file="$fonts/Material Icons-Regular.ttf" \
        /usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf
}

build() {
    install_tools
    local prefix
    prefix=$(tools/web-deps.sh | tail -n 1)
    cut_fonts "$root/build-web/fonts"
    emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DPIPEBALL_WERROR=ON \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DPKG_CONFIG_USE_CMAKE_PREFIX_PATH=ON -DPIPEBALL_WEB_FONTS="$root/build-web/fonts" >/dev/null
    PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig:$prefix/share/pkgconfig" \
        cmake --build build-web -j "$jobs" --target game
    rm -rf "$site"
    mkdir -p "$site"
    cp build-web/app/game.js build-web/app/game.wasm build-web/app/game.data "$site/"
    if [ -d web ]; then cp -r web/. "$site/"; fi
    echo "the page is in $site ($(du -sh "$site" | cut -f1)); tools/web.sh serve plays it"
}

serve() {
    local port=${1:-8080}
    [ -f "$site/game.wasm" ] || { echo "no page yet: run tools/web.sh build" >&2; exit 1; }
    echo "open on this machine:  http://localhost:$port/"
    local address
    for address in $(hostname -I 2>/dev/null); do
        case $address in *:*) continue ;; esac
        echo "open on a phone on the same network:  http://$address:$port/"
    done
    cd "$site"
    exec python3 - "$port" <<'PY'
import http.server, sys
class Page(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".data": "application/octet-stream"}
http.server.ThreadingHTTPServer(("0.0.0.0", int(sys.argv[1])), Page).serve_forever()
PY
}

case ${1:-} in
    build) build ;;
    serve) shift; serve "$@" ;;
    *) echo "usage: tools/web.sh build | serve [PORT]" >&2; exit 2 ;;
esac
