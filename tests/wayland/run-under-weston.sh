#!/bin/sh
# Runs a command as a client of a headless weston compositor of its own:
# a private runtime folder and socket, so runs side by side never meet.
#   run-under-weston.sh COMMAND [ARGS...]
# Exit status: the command's; 77 when weston is not installed or cannot start.
set -u

if ! command -v weston >/dev/null 2>&1; then
    echo "weston is not installed: apt-get install weston qt6-wayland" >&2
    exit 77
fi

runtime=$(mktemp -d "${TMPDIR:-/tmp}/tavolk-weston.XXXXXX") || exit 1
chmod 700 "$runtime"
socket="tavolk-$$"
log="$runtime/weston.log"

XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$socket" \
    --idle-time=0 --log="$log" >/dev/null 2>&1 &
weston_pid=$!

# The socket appears once the compositor takes clients.
tries=0
while [ ! -S "$runtime/$socket" ]; do
    if ! kill -0 "$weston_pid" 2>/dev/null || [ "$tries" -ge 200 ]; then
        echo "weston did not start:" >&2
        cat "$log" >&2 2>/dev/null
        kill "$weston_pid" 2>/dev/null
        rm -rf "$runtime"
        exit 77
    fi
    tries=$((tries + 1))
    sleep 0.05
done

XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland GDK_BACKEND=wayland "$@"
status=$?

kill "$weston_pid" 2>/dev/null
wait "$weston_pid" 2>/dev/null
rm -rf "$runtime"
exit "$status"
