#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each for a while (default 60 s).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/.." && pwd)
seconds=${1:-60}
build=$top/build-fuzz
bash "$here/setup.sh"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DZEM_LIBFUZZER=ON \
    -DZEM_ASAN=ON -DZEM_BUILD_BENCH=OFF
cmake --build "$build"
for exe in "$build"/fuzz/fuzz_*; do
    name=$(basename "$exe"); name=${name#fuzz_}
    mkdir -p "$top/fuzz/corpus/$name"
    QT_QPA_PLATFORM=offscreen "$exe" -max_total_time="$seconds" "$top/fuzz/corpus/$name"
done
