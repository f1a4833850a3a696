#!/usr/bin/env bash
# Starts the built app under Xvfb with a light window manager, once per theme and language, and
# writes a screenshot of the main window for each: <out>/shell_<theme>_<language>.png.
#   bash scripts/shell_screenshots.sh [build dir] [out dir]
# Needs xvfb, openbox, x11-apps and imagemagick (scripts/packages.txt).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# One shot, run inside Xvfb: --shoot <theme> <language> <name>
if [ "${1:-}" = "--shoot" ]; then
    theme=$2 language=$3 name=$4 build=$5 out=$6
    work=$(mktemp -d)
    printf '[Config]\nTheme=%s\nLanguage=%s\n' "$theme" "$language" > "$work/config.ini"
    cd "$work"
    openbox > /dev/null 2>&1 &
    wm=$!
    sleep 0.5
    "$build/ZemHubConsole" > "$work/app.log" 2>&1 &
    app=$!
    sleep 4
    xwd -root -silent | convert xwd:- "$out/$name.png"
    kill "$app" "$wm" 2> /dev/null || true
    wait 2> /dev/null || true
    cd /
    rm -rf "$work"
    echo "$out/$name.png"
    exit 0
fi

build=$(cd "${1:-$here/../build}" && pwd)
out=$(mkdir -p "${2:-$build/screenshots}" && cd "${2:-$build/screenshots}" && pwd)
self="$here/$(basename "${BASH_SOURCE[0]}")"
names=(dark light)
langs=(chinese english)
for theme in 0 1; do
    for language in 0 1; do
        xvfb-run -a -s "-screen 0 1600x1000x24" bash "$self" --shoot "$theme" "$language" \
            "shell_${names[$theme]}_${langs[$language]}" "$build" "$out"
    done
done
