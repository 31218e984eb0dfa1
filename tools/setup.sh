#!/usr/bin/env bash
# Makes sure the Debian packages the game builds against are present.
# Installs them when run as root; otherwise names the command to run.
set -euo pipefail

# Extra packages for one tool may follow on the command line (tools/fuzz.sh adds clang's).
packages=(
    "$@"
    build-essential cmake pkg-config
    libsdl2-dev libsdl2-ttf-dev libpng-dev fontconfig libfontconfig-dev libharfbuzz-dev fonts-wqy-microhei fonts-noto-cjk fonts-material-design-icons-iconfont
    libglm-dev nettle-dev nlohmann-json3-dev
    openjdk-17-jdk-headless default-jdk-headless
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth libgl1-mesa-dri libegl1 time
    dpkg-dev lintian desktop-file-utils appstream
    python3 python3-matplotlib
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -ne 0 ]]; then
    echo "pipeball needs these Debian packages: ${missing[*]}" >&2
    echo "install them with: sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
# Another apt-get (an unattended upgrade, a second set-up) may hold the package lists or dpkg:
# wait for it, up to ten minutes, rather than fail at once.
lock_wait_seconds=600
apt_get() {
    local waited=0 status log
    log=$(mktemp)
    while true; do
        status=0
        apt-get -o DPkg::Lock::Timeout="$lock_wait_seconds" "$@" 2>"$log" || status=$?
        if [[ $status -eq 0 ]] || ! grep -q "Could not get lock\|Unable to lock" "$log" ||
            [[ $waited -ge $lock_wait_seconds ]]; then
            cat "$log" >&2
            rm -f "$log"
            return "$status"
        fi
        [[ $waited -eq 0 ]] && echo "waiting for another apt-get to finish" >&2
        sleep 5
        waited=$((waited + 5))
    done
}

echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
