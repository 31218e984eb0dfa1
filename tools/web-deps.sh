#!/usr/bin/env bash
# Builds, for the web, the libraries the game links: Debian's own sources of each, compiled with
# Debian's emscripten as static libraries into one prefix under the cache directory, and prints
# that prefix as the last line of its output. The prefix is reused while its key (the sources'
# Debian versions, emscripten's version and these build files) is the same, so a second run only
# checks the key.
#
# The game's web configure uses it as:
#   prefix=$(tools/web-deps.sh | tail -n 1)
#   emcmake cmake -DCMAKE_PREFIX_PATH=$prefix -DCMAKE_FIND_ROOT_PATH=$prefix ...
# (emscripten's toolchain only searches below its find roots, hence the second variable;
# pkg_check_modules looks in the prefix's lib/pkgconfig because it is in CMAKE_PREFIX_PATH).
set -euo pipefail

REPO="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
readonly REPO
readonly CHECK_SOURCES="$REPO/cmake/web/check"
readonly CACHE_ROOT="${XDG_CACHE_HOME:-$HOME/.cache}/pipeball/web-deps"
# Each library finds the ones before it in the prefix; SDL2 needs none of them.
readonly SOURCE_PACKAGES=(zlib libpng1.6 freetype harfbuzz libsdl2 libsdl2-ttf nettle libunibreak)
# Used when a package's files are missing from the archive's stable suite (bookworm's libunibreak
# 1.1 lists files the archive no longer serves); only its source lists, kept apart from the system's.
readonly FALLBACK_SUITE=trixie
readonly TOOL_PACKAGES=(emscripten cmake ninja-build make pkg-config dpkg-dev fonts-wqy-microhei)
readonly CHECK_FONT=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
JOBS="${JOBS:-$(nproc)}"
readonly JOBS

# The machine's node may not be Debian's; emscripten's tools need Debian's JavaScript modules.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

log() { echo "web-deps: $*" >&2; }

as_root() {
    if [[ $EUID -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

install_tools() {
    local missing=()
    for package in "${TOOL_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
            missing+=("$package")
    done
    [[ ${#missing[@]} -eq 0 ]] && return
    log "installing ${missing[*]}"
    as_root apt-get update -qq >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >&2
}

has_deb_src() {
    grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/
}

# A deb-src twin of the system's Debian entries, so that apt-get source reaches the same archive.
add_deb_src() {
    local debian822=/etc/apt/sources.list.d/debian.sources
    if [[ -f $debian822 ]]; then
        sed 's/^Types: deb$/Types: deb-src/' "$debian822" |
            as_root tee /etc/apt/sources.list.d/pipeball-deb-src.sources >/dev/null
    else
        sed -n 's/^deb \(.*debian.*\)$/deb-src \1/p' /etc/apt/sources.list |
            as_root tee /etc/apt/sources.list.d/pipeball-deb-src.list >/dev/null
    fi
    as_root apt-get update -qq >&2
}

dsc_names() { # the .dsc files that apt-get source would fetch for the packages given
    apt-get source --print-uris -qq "$@" 2>/dev/null | awk '$2 ~ /\.dsc$/ { print $2 }'
}

# Echoes the .dsc of every source package, reading apt's source lists in only when they lack them.
source_versions() {
    has_deb_src || add_deb_src
    local versions
    versions="$(dsc_names "${SOURCE_PACKAGES[@]}")"
    if [[ $(wc -l <<<"$versions") -ne ${#SOURCE_PACKAGES[@]} ]]; then
        as_root apt-get update -qq >&2
        versions="$(dsc_names "${SOURCE_PACKAGES[@]}")"
    fi
    [[ $(wc -l <<<"$versions") -eq ${#SOURCE_PACKAGES[@]} ]] ||
        { log "apt-get source does not find all of ${SOURCE_PACKAGES[*]}"; exit 1; }
    echo "$versions"
}

fallback_apt_options() {
    local dir="$CACHE_ROOT/fallback-apt"
    echo "-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts=$dir" \
        "-o Dir::State::Lists=$dir/lists"
}

prepare_fallback_lists() {
    local dir="$CACHE_ROOT/fallback-apt"
    mkdir -p "$dir/lists/partial"
    cat >"$dir/fallback.sources" <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $FALLBACK_SUITE
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    # shellcheck disable=SC2046
    apt-get $(fallback_apt_options) update -qq
}

fallback_dsc_name() {
    # shellcheck disable=SC2046
    apt-get $(fallback_apt_options) source --print-uris -qq "$1" | awk '$2 ~ /\.dsc$/ { print $2 }'
}

cache_key() {
    {
        source_versions
        dpkg-query -W emscripten
        cat "${BASH_SOURCE[0]}"
        find "$CHECK_SOURCES" -type f -print0 | sort -z | xargs -0 cat
    } | sha256sum | cut -c1-16
}

# apt-get source into a directory of its own below the work directory; echoes the unpacked tree.
fetch_source() {
    local package="$1" dsc
    mkdir "$WORK/$package"
    cd "$WORK/$package"
    dsc="$(dsc_names "$package")"
    if ! apt-get source -qq "$package" >&2 2>/dev/null; then
        log "$dsc is not served; taking $package from $FALLBACK_SUITE"
        prepare_fallback_lists >&2
        dsc="$(fallback_dsc_name "$package")"
        # shellcheck disable=SC2046
        apt-get $(fallback_apt_options) source -qq "$package" >&2
    fi
    echo "$dsc" >>"$PREFIX/share/pipeball-web-deps/sources.txt"
    find "$WORK/$package" -mindepth 1 -maxdepth 1 -type d
}

cmake_library() { # source directory, then the library's own options
    local source="$1"
    shift
    emcmake cmake -S "$source" -B "$source/build-web" -G Ninja -Wno-dev \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_INSTALL_PREFIX="$PREFIX" \
        -DCMAKE_INSTALL_LIBDIR=lib -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >&2
    cmake --build "$source/build-web" -j "$JOBS" >&2
    cmake --install "$source/build-web" >&2
}

configure_env() {
    export CFLAGS="-O2" CXXFLAGS="-O2"
    # emcmake and emconfigure hand this on to pkg-config as its PKG_CONFIG_PATH.
    export EM_PKG_CONFIG_PATH="$PREFIX/lib/pkgconfig"
}

build_zlib() {
    (cd "$1" && emconfigure ./configure --static --prefix="$PREFIX" >&2 &&
        emmake make -j "$JOBS" libz.a >&2 && emmake make install >&2)
}

build_libpng1.6() {
    cmake_library "$1" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF \
        -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DSKIP_INSTALL_PROGRAMS=ON
}

# FreeType's own copy of zlib would clash with zlib's symbols in the game's link.
build_freetype() {
    cmake_library "$1" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

# The web build runs on one thread: harfbuzz without its locks, and without Threads in its config.
build_harfbuzz() {
    CXXFLAGS="$CXXFLAGS -DHB_NO_MT" cmake_library "$1" -DCMAKE_DISABLE_FIND_PACKAGE_Threads=ON \
        -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=ON -DHB_BUILD_UTILS=OFF \
        -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_HAVE_INTROSPECTION=OFF
}

build_libsdl2() {
    cmake_library "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
}

build_libsdl2-ttf() {
    cmake_library "$1" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON
    # A static-only build names its target SDL2_ttf::SDL2_ttf-static; the game links the plain
    # name, as SDL2's own config gives it for SDL2::SDL2.
    cat >>"$PREFIX/lib/cmake/SDL2_ttf/SDL2_ttfConfig.cmake" <<'EOF'

if(TARGET SDL2_ttf::SDL2_ttf-static AND NOT TARGET SDL2_ttf::SDL2_ttf)
    add_library(SDL2_ttf::SDL2_ttf INTERFACE IMPORTED)
    set_target_properties(SDL2_ttf::SDL2_ttf PROPERTIES
        INTERFACE_LINK_LIBRARIES SDL2_ttf::SDL2_ttf-static)
endif()
EOF
}

# emconfigure's programs cannot run as configure's tests, so nettle is told it cross-compiles. Its
# Makefile would rerun autoheader over Debian's patched configure.ac; the configured header is
# already right.
build_nettle() {
    (cd "$1" && emconfigure ./configure --host=wasm32-unknown-emscripten --build="$(./config.guess)" \
        --prefix="$PREFIX" --libdir="$PREFIX/lib" --disable-shared --disable-public-key \
        --disable-assembler --disable-documentation --disable-openssl --disable-fat >&2 &&
        emmake make -j "$JOBS" AUTOHEADER=true libnettle.a >&2 &&
        emmake make AUTOHEADER=true install-headers install-static install-pkgconfig >&2)
}

# libunibreak's autotools files need regenerating; its library is a few C files, compiled here
# as its Makefile.am lists them.
build_libunibreak() {
    local source="$1/src" version
    version="$(sed -n 's/^AC_INIT(\[[^]]*\], *\[\([^]]*\)\].*/\1/p' "$1/configure.ac")"
    list_of() { # the words of a Makefile.am variable, across its continued lines
        awk -v name="$1" '$1 == name && $2 == "=" { listing = 1; $1 = $2 = "" }
            listing { more = /\\$/; sub(/\\$/, ""); print; if (!more) exit }' "$source/Makefile.am"
    }
    local files
    mapfile -t files < <(list_of libunibreak_la_SOURCES | xargs -n 1 basename -s .c)
    printf '%s\n' "${files[@]}" | xargs -P "$JOBS" -I {} emcc -O2 -c "$source/{}.c" -o "$source/{}.o"
    (cd "$source" && emar rcs "$PREFIX/lib/libunibreak.a" "${files[@]/%/.o}")
    for header in $(list_of include_HEADERS); do cp "$source/$header" "$PREFIX/include/"; done
    cat >"$PREFIX/lib/pkgconfig/libunibreak.pc" <<EOF
prefix=$PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: libunibreak
Description: Unicode line and word breaking
Version: $version
Libs: -L\${libdir} -lunibreak
Cflags: -I\${includedir}
EOF
}

# Links every library into one program through the same find calls the game's configure makes,
# and runs it under node.
check_prefix() {
    local build="$WORK/check"
    emcmake cmake -S "$CHECK_SOURCES" -B "$build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
        -DCHECK_FONT="$CHECK_FONT" >&2
    cmake --build "$build" -j "$JOBS" >&2
    # emscripten 3.1.6 would fetch() its .wasm by path when node has fetch (node 18 on).
    node --no-experimental-fetch "$build/web_deps_check.js" >&2
}

# Runs a command with its output in WORK/NAME.log, shown only when it fails. (In the background
# and waited for, so that the command's own errors stop it: a condition would not.)
logged() {
    local name="$1" log="$WORK/$1.log"
    shift
    "$@" >"$log" 2>&1 &
    if ! wait $!; then
        log "$name failed; the end of $log:"
        tail -n 40 "$log" >&2
        exit 1
    fi
}

fetch_and_build() {
    local source
    source="$(fetch_source "$1")"
    "build_$1" "$source"
}

build_package() {
    local started=$SECONDS
    logged "$1" fetch_and_build "$1"
    rm -rf "${WORK:?}/$1"
    log "built $1 in $((SECONDS - started)) s"
}

build_prefix() {
    rm -rf "$PREFIX" "$WORK"
    mkdir -p "$PREFIX"/{lib/pkgconfig,include,share/pipeball-web-deps} "$WORK"
    configure_env
    # Configure scripts keep one core busy at a time: SDL's, the longest, runs beside the others.
    trap wait EXIT
    build_package libsdl2 &
    local sdl=$!
    for package in "${SOURCE_PACKAGES[@]}"; do
        [[ $package == libsdl2* ]] || build_package "$package"
    done
    wait "$sdl"
    build_package libsdl2-ttf
    logged check check_prefix
    grep -E '^(ok|FAILED|every)' "$WORK/check.log" >&2
    log "from $(paste -sd ' ' "$PREFIX/share/pipeball-web-deps/sources.txt")"
    trap - EXIT
    cd "$CACHE_ROOT"
    rm -rf "$WORK" "$CACHE_ROOT/fallback-apt"
    touch "$PREFIX/.complete"
}

main() {
    install_tools
    mkdir -p "$CACHE_ROOT"
    local key
    key="$(cache_key)"
    PREFIX="$CACHE_ROOT/$key"
    WORK="$CACHE_ROOT/$key.work"
    exec 9>"$CACHE_ROOT/.lock"
    flock 9
    [[ -f $PREFIX/.complete ]] || build_prefix
    echo "$PREFIX"
}

main "$@"
