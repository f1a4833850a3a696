#!/usr/bin/env bash
# Installs every system package the project needs (idempotent) and configures the build tree.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/.." && pwd)

# A package marked "# bench" is only for the benchmarks: installed when ZEM_SETUP_BENCH=1
# (scripts/bench.sh sets it).
packages=()
while read -r name rest; do
    case "$name" in ''|\#*) continue ;; esac
    if [[ "$rest" == *"# bench"* ]] && [ "${ZEM_SETUP_BENCH:-0}" != 1 ]; then
        continue
    fi
    packages+=("$name")
done < "$here/packages.txt"
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

build=${ZEM_BUILD_DIR:-$top/build}
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${ZEM_BUILD_TYPE:-Fast}" "$@"
fi
