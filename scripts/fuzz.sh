#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs every one for a while (default 60 s),
# then prints each target's runs, coverage and findings.
#   bash scripts/fuzz.sh [seconds] [name-filter]
# ZEM_FUZZ_JOBS targets run side by side (default 1). New inputs go to a scratch corpus in the
# build folder; the reproducer of every finding is copied into fuzz/corpus/<name>/, so the replay
# tests of the plain build run it from then on. The exit status is 1 when anything was found.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/.." && pwd)
seconds=${1:-60}
filter=${2:-}
jobs=${ZEM_FUZZ_JOBS:-1}
build=${ZEM_FUZZ_BUILD_DIR:-$top/build-fuzz}
bash "$here/setup.sh" || exit 1
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DZEM_LIBFUZZER=ON \
    -DZEM_ASAN=ON -DZEM_BUILD_BENCH=OFF >/dev/null || exit 1
# Only the targets and what they link: the app, tests and QML are not needed here.
targets=()
for src in "$top"/fuzz/*.cpp; do
    name=$(basename "$src" .cpp)
    case $name in replay_main | libfuzzer_init) continue ;; esac
    targets+=("fuzz_$name")
done
bash "$here/build.sh" "$build" -j "${ZEM_FUZZ_BUILD_JOBS:-4}" --target "${targets[@]}" || exit 1

names=()
for exe in "$build"/fuzz/fuzz_*; do
    # The folder also holds the targets' autogen directories.
    [ -f "$exe" ] && [ -x "$exe" ] || continue
    name=$(basename "$exe"); name=${name#fuzz_}
    [ -z "$filter" ] || [[ $name == *$filter* ]] || continue
    names+=("$name")
done
[ ${#names[@]} -gt 0 ] || { echo "no fuzz targets built in $build/fuzz" >&2; exit 1; }

logs=$build/fuzz-logs
mkdir -p "$logs"
run_one() {
    local name=$1
    local work=$build/fuzz-corpus/$name art=$build/fuzz-findings/$name
    rm -rf "$art"
    mkdir -p "$work" "$art" "$top/fuzz/corpus/$name"
    # A target that ends early (a finding) must not stop the others.
    QT_QPA_PLATFORM=offscreen "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$art/" "$work" "$top/fuzz/corpus/$name" >"$logs/$name.log" 2>&1
    echo $? >"$logs/$name.rc"
}

running=0
for name in "${names[@]}"; do
    run_one "$name" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n
        running=$((running - 1))
    fi
done
wait

found=0
printf '%-30s %12s %8s %8s %s\n' target runs cov ft findings
for name in "${names[@]}"; do
    log=$logs/$name.log
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | awk '{print $2}')
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | awk '{print $2}')
    ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | awk '{print $2}')
    findings=()
    for f in "$build/fuzz-findings/$name"/*; do
        [ -f "$f" ] || continue
        # Slow units are inputs worth a look, not findings.
        case $(basename "$f") in slow-unit-*) continue ;; esac
        cp "$f" "$top/fuzz/corpus/$name/"
        findings+=("$(basename "$f")")
    done
    rc=$(cat "$logs/$name.rc" 2>/dev/null || echo '?')
    what="${findings[*]:-none}"
    if [ "$rc" != 0 ] || [ ${#findings[@]} -gt 0 ]; then
        found=1
        what="$what (exit $rc, log $log)"
    fi
    printf '%-30s %12s %8s %8s %s\n' "$name" "${runs:-?}" "${cov:-?}" "${ft:-?}" "$what"
done
exit $found
