#!/usr/bin/env bash
# The application on each page, its main window closed as a window manager closes it: each run
# must end by itself with exit code 0, never by a signal. Runs inside xvfb-run.sh.
# usage: close_from_each_page.sh <application> <close_window helper>
set -uo pipefail
app=$1
closer=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/zem-app-close.XXXXXX")
trap 'rm -rf "$work"' EXIT

# name, then the arguments and variables of the run ("--page N" or ZEM_SHOW_PAGE).
cases=("workspace --page 0" "joint --page 1" "hand --page 2" "arm --page 3" "humanoid ZEM_SHOW_PAGE=humanoid")
# Now and then Xvfb accepts a client's connection but never reads it (the connection is missing
# from the server's poll set), so a client that waits on its answer waits for ever: each call of
# the helper is bounded and the next one connects anew.
wait_for_window() {
    local deadline=$((SECONDS + 60)) rc
    while ((SECONDS < deadline)); do
        timeout 10 "$closer" --wait 5 "$1"
        rc=$?
        # 0: shown; 3: the program ended first; 1: none yet; 124: the connection went unanswered.
        if [[ $rc -eq 0 || $rc -eq 3 ]]; then return "$rc"; fi
    done
    return 1
}
close_windows() {
    local rc
    for _ in 1 2 3; do
        timeout 10 "$closer" "$1"
        rc=$?
        if [[ $rc -ne 124 ]]; then return "$rc"; fi
    done
    return 1
}

failed=0
for c in "${cases[@]}"; do
    read -r name rest <<<"$c"
    args=() vars=()
    for w in $rest; do
        if [[ $w == *=* ]]; then vars+=("$w"); else args+=("$w"); fi
    done
    mkdir -p "$work/$name"
    (cd "$work/$name" && exec env "${vars[@]}" "$app" "${args[@]}") >"$work/$name.log" 2>&1 &
    pid=$!
    # Its window shown and drawn for a while, the 3D views included.
    wait_for_window "$pid"
    shown=$?
    if [[ $shown -ne 0 ]]; then
        if [[ $shown -eq 3 ]]; then
            wait "$pid"; echo "FAIL $name: ended before its window was shown, exit code $?"
        else
            echo "FAIL $name: no window within 60 s"; kill "$pid" 2>/dev/null; wait "$pid"
        fi
        cat "$work/$name.log"; failed=1; continue
    fi
    sleep 3
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"; echo "FAIL $name: ended before the close, exit code $?"; cat "$work/$name.log"
        failed=1; continue
    fi
    close_windows "$pid" || echo "note $name: no window of the process to close"
    for _ in $(seq 1 300); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "FAIL $name: still running 30 s after the close"; kill -9 "$pid"; wait "$pid"
        failed=1; continue
    fi
    wait "$pid"
    rc=$?
    if [[ $rc -ne 0 ]]; then
        echo "FAIL $name: exit code $rc after the close"; tail -n 40 "$work/$name.log"
        failed=1
    else
        echo "PASS $name: closed, exit code 0"
    fi
done
exit "$failed"
