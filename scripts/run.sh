#!/usr/bin/env bash
# Installs what is needed, builds, starts the simulated device bench and then the app.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/.." && pwd)
build=${ZEM_BUILD_DIR:-$top/build}

bash "$here/setup.sh"
bash "$here/build.sh" "$build" --target ZemHubConsole zem_bench

"$build/sim/bench/zem_bench" &
bench=$!
trap 'kill $bench 2>/dev/null || true' EXIT

cd "$build"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1920x1080x24" ./ZemHubConsole
else
    ./ZemHubConsole
fi
