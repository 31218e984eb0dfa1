#!/usr/bin/env bash
# Writes java/classlist: the classes the game's Java side loads in a run (the JDK's own and the
# game's), which the build puts into the class-data archive the embedded JVM maps instead of
# parsing them at every start. Run it again when the Java side changes what it uses; a class
# missing from the list is still loaded from its jar, only without the archive's head start.
#   tools/java-classlist.sh   (uses the build in $PIPEBALL_BUILD, default build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${PIPEBALL_BUILD:-$root/build}")
game=$build/app/pipeball
[[ -x $game ]] || { echo "missing $game: build the project first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The staged game files, with the JVM told to write the classes it loads.
cp -rL "$build/share/pipeball" "$work/assets"
python3 - "$work/assets/config/game.json" "$work/classlist" <<'EOF'
import json, sys
path, out = sys.argv[1:]
config = json.load(open(path))
config["javaVm"]["options"].append("-XX:DumpLoadedClassList=" + out)
json.dump(config, open(path, "w"), ensure_ascii=False, indent=2)
EOF
# Long enough for the SDK's login, its adverts and a rewarded video in autoplay.
PIPEBALL_ASSETS=$work/assets "$game" --headless --autoplay --seconds 30 --seed 4 \
    --data-dir "$work/data" >/dev/null 2>&1
{
    echo "# The classes the game's Java side loads; written by tools/java-classlist.sh."
    grep -v '^#' "$work/classlist"
} >"$root/java/classlist"
echo "java/classlist: $(grep -vc '^[#@]' "$root/java/classlist") classes"
