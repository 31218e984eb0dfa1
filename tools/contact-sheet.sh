#!/usr/bin/env bash
# Writes one picture of every screen of the game at a tall, a wide and a square screen shape:
#   tools/contact-sheet.sh OUT.png [GAME OPTION...]
# Each screen is reached the way a player reaches it, by a script run of the real game in a
# window (under its own Xvfb when there is no display). Uses the build in $PIPEBALL_BUILD
# (default build/), building the game and the tiling tool there first. With $PIPEBALL_SHEET_SHOTS
# set to a directory, each screenshot is kept there too at its full size. Options after OUT.png
# go to every run of the game (`--world-scale 1` shows the world as a GPU draws it, `--bloom on`
# its glow).
set -euo pipefail
if [[ $# -lt 1 ]]; then
    echo "usage: tools/contact-sheet.sh OUT.png [GAME OPTION...]" >&2
    exit 2
fi
out=$(realpath -m "$1")
shift
game_options=("$@")
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${PIPEBALL_BUILD:-$root/build}")

if [[ -z "${PIPEBALL_SHEET_DISPLAY:-}" ]]; then
    [[ -f "$build/CMakeCache.txt" ]] || cmake -S "$root" -B "$build" >/dev/null
    cmake --build "$build" -j "$(nproc)" --target pipeball pipeball_contact_sheet >/dev/null
    if [[ -z "${DISPLAY:-}" ]]; then
        exec xvfb-run -a -s "-noreset -screen 0 2600x1400x24" env PIPEBALL_SHEET_DISPLAY=1 "$0" "$out" "$@"
    fi
fi

game="$build/app/pipeball"
tiler="$build/tests/desktop/pipeball_contact_sheet"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name | the script's steps before the screenshot | when the screenshot is taken | stored
# progress to start from, as "KEY=VALUE KEY=VALUE" integers
screens=(
    "home||1.5"
    "run|at 1.0 click Canvas/HomePanel/PlayButton|2.4"
    "pause|at 1.0 click Canvas/HomePanel/PlayButton;at 1.8 click Canvas/PlayPanel/PauseButton|2.8|has_steered=1"
    "focus-lost|at 1.0 click Canvas/HomePanel/PlayButton;at 1.8 app pause|2.8|has_steered=1"
    "game-over|at 1.0 click Canvas/HomePanel/PlayButton|5.5"
    "countdown-at-0|at 1.0 click Canvas/HomePanel/PlayButton|7.6"
    "countdown-out|at 1.0 click Canvas/HomePanel/PlayButton|10"
    "shop|at 1.0 click Canvas/HomePanel/ShopButton|2.0"
    "shop-short|at 1.0 click Canvas/HomePanel/ShopButton;at 1.6 click Canvas/ShopPanel/RandomBtn|2.3"
    "shop-prize|at 1.0 click Canvas/HomePanel/ShopButton;at 1.6 click Canvas/ShopPanel/RandomBtn|2.6|coins=200"
    "shop-tubes|at 1.0 click Canvas/HomePanel/ShopButton;at 1.6 click Canvas/ShopPanel/Card/BgTab|2.6"
    "settings|at 1.0 click Canvas/HomePanel/SettingButton|2.0"
    "settings-closing|at 1.0 click Canvas/HomePanel/SettingButton;at 2.0 click Canvas/SettingsPanel/Card/CloseButton_SettingPanel|2.08"
    "privacy|at 1.0 click Canvas/HomePanel/SettingButton;at 1.8 click Canvas/SettingsPanel/Card/PrivacyPolicyButton|3.0"
    "agreement|at 1.0 click Canvas/HomePanel/SettingButton;at 1.8 click Canvas/SettingsPanel/Card/UserAgreementButton|3.0"
    "rate|at 1.0 click Canvas/HomePanel/RateDialogButton|2.0"
)

shots=()
for entry in "${screens[@]}"; do
    IFS='|' read -r name steps at stored <<<"$entry"
    for size in 720x1280 1280x720 1000x1000; do
        shot="$work/$name-$size.png"
        {
            tr ';' '\n' <<<"$steps"
            echo "at $at screenshot $shot"
            echo "at $at app quit"
        } | sed '/^$/d' >"$work/script.txt"
        rm -rf "$work/data" && mkdir "$work/data"
        for pair in $stored; do
            "$game" prefs set-int "${pair%%=*}" "${pair#*=}" --data-dir "$work/data" >/dev/null
        done
        SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 "$game" --script "$work/script.txt" \
            --window "$size" --seed 3 --data-dir "$work/data" "${game_options[@]}" \
            >/dev/null 2>"$work/log.txt" || {
            echo "contact-sheet: the $name screen at $size failed:" >&2
            tail -5 "$work/log.txt" >&2
            exit 1
        }
        shots+=("$shot")
    done
done
"$tiler" "$out" 6 "${shots[@]}"
if [[ -n "${PIPEBALL_SHEET_SHOTS:-}" ]]; then
    mkdir -p "$PIPEBALL_SHEET_SHOTS" && cp "${shots[@]}" "$PIPEBALL_SHEET_SHOTS"
fi
echo "contact sheet of ${#screens[@]} screens at 720x1280, 1280x720 and 1000x1000: $out"
