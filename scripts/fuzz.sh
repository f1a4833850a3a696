#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs every one for a while (default 60 s),
# then prints each target's runs, coverage and findings.
#   bash scripts/fuzz.sh [seconds] [name-filter]
# ZEM_FUZZ_JOBS targets run side by side (default 1). New inputs go to a scratch corpus in the
# build folder; the reproducer of every finding is copied into fuzz/corpus/<name>/, so the replay
# tests of the plain build run it from then on. The exit status is 1 when anything was found.
# The file readers (the table below) then run a second pass, "<name>@large", for as long again
# (ZEM_FUZZ_LARGE_SECONDS; 0 skips it): inputs up to ZEM_FUZZ_MAX_LEN bytes (default 4 MB, where
# libFuzzer's own default is 4 KB), seeded with the large and deep shapes of
# scripts/fuzz_shapes.py (long lines and names, huge fields, many rows, deep nesting) that
# random small inputs never grow into; the time-out of one input (ZEM_FUZZ_LARGE_TIMEOUT, 10 s)
# makes a reader that hangs on such a file a finding.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/.." && pwd)
seconds=${1:-60}
filter=${2:-}
jobs=${ZEM_FUZZ_JOBS:-1}
large_seconds=${ZEM_FUZZ_LARGE_SECONDS:-$seconds}
max_len=${ZEM_FUZZ_MAX_LEN:-4194304}
large_timeout=${ZEM_FUZZ_LARGE_TIMEOUT:-10}
# The targets that read a whole file, and the kind of shapes they get.
declare -A reader_shapes=(
    [parameter_csv]=csv [chart_series_csv]=csv [recorded_csv_import]=csv [config_ini]=ini
    [action_file]=xml [test_standard_xml]=xml [firmware_encrypted_file]=bytes [workspace_file]=json
)
build=${ZEM_FUZZ_BUILD_DIR:-$top/build-fuzz}
bash "$here/setup.sh" || exit 1
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DZEM_LIBFUZZER=ON \
    -DZEM_ASAN=ON -DZEM_BUILD_BENCH=OFF >/dev/null || exit 1
# Only the targets the filter selects and what they link: the app, tests and QML are not needed.
names=()
for src in "$top"/fuzz/*.cpp; do
    name=$(basename "$src" .cpp)
    case $name in replay_main | libfuzzer_init) continue ;; esac
    [ -z "$filter" ] || [[ $name == *$filter* ]] || continue
    names+=("$name")
done
[ ${#names[@]} -gt 0 ] || { echo "no fuzz target matches \"$filter\"" >&2; exit 1; }
bash "$here/build.sh" "$build" -j "${ZEM_FUZZ_BUILD_JOBS:-4}" --target "${names[@]/#/fuzz_}" || exit 1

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

# The large pass of one file reader: a corpus of its own beside the shapes, so its large inputs
# do not crowd the small pass's corpus.
run_large() {
    local name=$1 kind=${reader_shapes[${1%@large}]}
    local target=${1%@large}
    local work=$build/fuzz-corpus/$name shapes=$build/fuzz-shapes/$kind art=$build/fuzz-findings/$name
    rm -rf "$art"
    mkdir -p "$work" "$art" "$top/fuzz/corpus/$target"
    QT_QPA_PLATFORM=offscreen "$build/fuzz/fuzz_$target" -max_total_time="$large_seconds" -print_final_stats=1 \
        -max_len="$max_len" -timeout="$large_timeout" -rss_limit_mb=4096 -artifact_prefix="$art/" \
        "$work" "$shapes" >"$logs/$name.log" 2>&1
    echo $? >"$logs/$name.rc"
}
declare -A made_shapes=()
if [ "$large_seconds" != 0 ]; then
    for name in "${names[@]}"; do
        kind=${reader_shapes[$name]:-}
        [ -n "$kind" ] || continue
        names+=("$name@large")
        # Made once a run, before any pass starts (the size limit may have changed).
        [ -n "${made_shapes[$kind]:-}" ] && continue
        made_shapes[$kind]=1
        rm -rf "$build/fuzz-shapes/$kind"
        python3 "$here/fuzz_shapes.py" "$kind" "$build/fuzz-shapes/$kind" "$max_len" || exit 1
    done
fi

running=0
for name in "${names[@]}"; do
    if [[ $name == *@large ]]; then run_large "$name" & else run_one "$name" & fi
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
        cp "$f" "$top/fuzz/corpus/${name%@large}/"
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
