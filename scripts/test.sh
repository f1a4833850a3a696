#!/usr/bin/env bash
# Installs what is needed, builds everything and runs the test suite. Tests labelled "soak"
# and the full window walk ("window_walk_full") are left out; run them with:
# ctest --test-dir build -L soak (or -L window_walk_full)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/.." && pwd)
build=${ZEM_BUILD_DIR:-$top/build}

bash "$here/setup.sh"
bash "$here/build.sh" "$build"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -LE 'soak|window_walk_full' --timeout 600
