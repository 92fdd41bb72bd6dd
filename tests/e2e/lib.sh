# Shared steps of the end-to-end scripts: a private X server, a private program
# folder with a copy of the program, and waiting for windows.
# Usage: source this file, then `e2e_setup "$program"`.

set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }

e2e_cleanup() {
    local pid
    for pid in ${E2E_PIDS:-}; do kill -KILL "$pid" 2>/dev/null || true; done
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
    [ -n "${E2E_DIR:-}" ] && rm -rf "$E2E_DIR"
}

# Starts Xvfb on a free display (it picks the number itself, so parallel runs
# never collide) and makes a program folder holding a copy of the program: the
# program keeps its files beside itself.
e2e_setup() {
    local program=$1
    E2E_DIR=$(mktemp -d)
    trap e2e_cleanup EXIT
    mkdir -m 700 "$E2E_DIR/run"
    export XDG_RUNTIME_DIR="$E2E_DIR/run" HOME="$E2E_DIR/home"
    mkdir -p "$HOME"
    mkdir "$E2E_DIR/app"
    cp "$program" "$E2E_DIR/app/Kelvara"
    APP="$E2E_DIR/app/Kelvara"
    APPDIR="$E2E_DIR/app"

    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$E2E_DIR/display" 2>/dev/null &
    XVFB_PID=$!
    local i
    for i in $(seq 100); do
        [ -s "$E2E_DIR/display" ] && break
        sleep 0.1
    done
    [ -s "$E2E_DIR/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$E2E_DIR/display")"
    unset QT_QPA_PLATFORM
}

# Starts the program in the background; its pid is in $LAST_PID.
start_app() {
    "$APP" >"$E2E_DIR/app.log" 2>&1 &
    LAST_PID=$!
    E2E_PIDS="${E2E_PIDS:-} $LAST_PID"
}

# Waits until a visible window of process $1 exists; prints its id.
wait_window_of() {
    local pid=$1 i id
    for i in $(seq 150); do
        id=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$pid" 2>/dev/null || fail "process $pid ended early: $(cat "$E2E_DIR/app.log")"
        sleep 0.1
    done
    fail "no window of process $pid"
}

# Waits for process $1 to end (at most 20 s); its exit status is in $EXIT_CODE.
wait_exit() {
    local pid=$1 i
    for i in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "process $pid did not end"
    EXIT_CODE=0
    wait "$pid" || EXIT_CODE=$?
}

sql() { sqlite3 "$APPDIR/vkomtpn.db" "$@"; }
