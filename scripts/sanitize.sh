#!/usr/bin/env bash
# Builds the project with a sanitizer in a folder of its own and runs the test suite under it.
#   bash scripts/sanitize.sh asan|tsan [ctest arguments...]
# asan: AddressSanitizer + UndefinedBehaviorSanitizer (+ LeakSanitizer) in build-asan;
# tsan: ThreadSanitizer in build-tsan. Qt, glib and libproxy are not built with a sanitizer: the
# suppression files in scripts/sanitizers name what is theirs, each entry with its reason, and the
# options of each kind are in its .options file there (the probes under tests/sanitizers read them).
# Soak tests are left out, as in the plain run. Extra arguments go to ctest (e.g. -R UdpAgent).
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/.." && pwd)
kind=${1:-}
shift || true
case $kind in
asan) option=-DZEM_ASAN=ON ;;
tsan) option=-DZEM_TSAN=ON ;;
*)
    echo "usage: $0 asan|tsan [ctest arguments...]" >&2
    exit 2
    ;;
esac
build=${ZEM_SANITIZE_BUILD_DIR:-$top/build-$kind}
jobs=${ZEM_SANITIZE_JOBS:-4}
supp=$here/sanitizers

# The benchmarks are no tests: leaving them out saves about 130 of the build's steps.
ZEM_BUILD_DIR=$build bash "$here/setup.sh" "$option" -DZEM_BUILD_BENCH=OFF || exit 1
cmake -S "$top" -B "$build" "$option" -DZEM_BUILD_BENCH=OFF >/dev/null || exit 1
bash "$here/build.sh" "$build" -j "$jobs" || exit 1

# An options file holds its reasons on lines starting with #; the options are the other lines.
options() { grep -v '^[[:space:]]*#' "$1" | paste -sd: -; }

export QT_QPA_PLATFORM=offscreen
# Tests and the programs they start stay off the desktop's proxy settings and accessibility bus.
export no_proxy='*' NO_PROXY='*' QT_ACCESSIBILITY=0 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=0
if [ "$kind" = asan ]; then
    # The unwinder of each part of the run, and why, is in asan.options and asan-window.options:
    # the programs the window tests draw through Xvfb take the latter from tests/qml/xvfb-run.sh,
    # and so does a run of the soaks (below).
    export ZEM_WINDOW_ASAN_OPTIONS=${ASAN_OPTIONS:-$(options "$supp/asan-window.options")}
    export ASAN_OPTIONS=${ASAN_OPTIONS:-$(options "$supp/asan.options")}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
    # LeakSanitizer reads one file: the window programs' is both files in one.
    cat "$supp/lsan.supp" "$supp/lsan-window.supp" >"$build/lsan-window.supp"
    export ZEM_WINDOW_LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$build/lsan-window.supp:print_suppressions=0}
    lsan=""
    [ -f "$supp/lsan.supp" ] && lsan="suppressions=$supp/lsan.supp:"
    export LSAN_OPTIONS=${LSAN_OPTIONS:-${lsan}print_suppressions=0}
else
    # ignore_noninstrumented_modules: the allocator and memory calls of Qt and glib are not taken
    # as accesses (their locks are invisible too, and all code run inside pthread_once, such as the
    # function of QThread::create, goes unchecked: ours uses zem::FunctionThread).
    # die_after_fork=0: starting a QProcess (Qt's clone-based forkfd) leaves TSan believing this
    # process is a forked child, which would kill the next thread start; a test that starts a
    # program goes on instead. The starting thread also misses its later locks, so a test that goes
    # on to check threaded code starts its program from a thread of its own
    # (tests/support/ProgramThread.h).
    export TSAN_OPTIONS=${TSAN_OPTIONS:-suppressions=$supp/tsan.supp:$(options "$supp/tsan.options")}
fi
# The window tests (label qml) run as in the plain suite, each under its own Xvfb (xvfb-run.sh);
# the *_threaded copies are the ones whose render thread runs beside ours.
# Soaks are left out unless the arguments name them (e.g. -L soak); a run that names them is a
# soak run, with the window options under ASan.
log=$build/sanitize-$kind.log
leave_out=(-LE soak)
case " $* " in
*soak*)
    leave_out=()
    [ "$kind" = asan ] && export ASAN_OPTIONS=$ZEM_WINDOW_ASAN_OPTIONS
    ;;
esac
ctest --test-dir "$build" --output-on-failure -j "$jobs" "${leave_out[@]}" --timeout 900 --output-log "$log" "$@"
rc=$?
# A test also fails on a time budget that the sanitizer's slowdown exceeds: the count tells such a
# failure from a report (each report also fails its test: the run exits non-zero).
# AddressSanitizer and LeakSanitizer put the process id before their line (==1234==ERROR: ...).
reports=$(grep -c -E '^(==[0-9]+==)?(WARNING: ThreadSanitizer:|ERROR: (Address|Leak)Sanitizer:)|: runtime error: ' "$log")
echo "$kind: $reports sanitizer report(s); the run's output is in $log"
# One line per kind and function, without the addresses.
grep '^SUMMARY: ' "$log" | sed 's/ ([^ ]*+0x[0-9a-f]*)//' | sort | uniq -c | sort -rn
exit "$rc"
