#!/usr/bin/env bash
# xvfb-run for the tests, with its "-a" and "-s ARGS" options. The server picks a free display
# itself (-displayfd): tests started side by side never race for one number, as they do with
# xvfb-run -a, where the loser's client meets the winner's server and is refused. A cookie of
# this run alone guards the server.
set -euo pipefail

server_args="-screen 0 1280x1024x24"
while [[ $# -gt 0 ]]; do
    case "$1" in
        -a) shift ;;
        -s) server_args=$2; shift 2 ;;
        *) break ;;
    esac
done
if [[ $# -eq 0 ]]; then
    echo "usage: $0 [-a] [-s server-args] command [args...]" >&2
    exit 2
fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/zem-xvfb.XXXXXX")
xvfb_pid=
cleanup() {
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$dir"
}
trap cleanup EXIT

cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
touch "$dir/server-auth" "$dir/auth"
# The server takes every cookie of its file, whatever display the entry names.
xauth -q -f "$dir/server-auth" add :0 MIT-MAGIC-COOKIE-1 "$cookie"
# shellcheck disable=SC2086 # the server arguments are words
Xvfb -displayfd 3 -nolisten tcp -auth "$dir/server-auth" $server_args 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb_pid=$!

# The number is written, with a newline, once the server accepts clients.
for _ in $(seq 1 400); do
    [[ $(wc -l <"$dir/display") -ge 1 ]] && break
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "Xvfb failed to start:" >&2
        cat "$dir/xvfb.log" >&2
        exit 1
    fi
    sleep 0.05
done
display=$(head -n1 "$dir/display")
if [[ ! $display =~ ^[0-9]+$ ]]; then
    echo "Xvfb gave no display number within 20 s" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
fi

export XAUTHORITY=$dir/auth
xauth -q -f "$XAUTHORITY" add ":$display" MIT-MAGIC-COOKIE-1 "$cookie"
export DISPLAY=":$display"
# An ASan run gives the programs drawn through Xvfb (and so beside llvmpipe's JIT) the options
# of scripts/sanitizers/asan-window.options, which say why.
if [[ -n ${ZEM_WINDOW_ASAN_OPTIONS:-} ]]; then
    export ASAN_OPTIONS=$ZEM_WINDOW_ASAN_OPTIONS
fi
if [[ -n ${ZEM_WINDOW_LSAN_OPTIONS:-} ]]; then
    export LSAN_OPTIONS=$ZEM_WINDOW_LSAN_OPTIONS
fi
rc=0
"$@" || rc=$?
exit "$rc"
