#!/usr/bin/env bash
# Installs what the benchmarks need (the project's packages and those marked "# bench" in
# packages.txt, such as the Python readers some benchmarks compare against), builds the
# benchmarks and runs them: all of them, or the ones named (bench/<name>.cpp).
#   bash scripts/bench.sh [name ...]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/.." && pwd)
build=${ZEM_BUILD_DIR:-$top/build}

ZEM_SETUP_BENCH=1 bash "$here/setup.sh"
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    for src in "$top"/bench/*.cpp; do
        names+=("$(basename "$src" .cpp)")
    done
fi
targets=()
for name in "${names[@]}"; do
    targets+=("bench_$name")
done
bash "$here/build.sh" "$build" --target "${targets[@]}"
export QT_QPA_PLATFORM=offscreen
for name in "${names[@]}"; do
    "$build/bench/bench_$name"
done
