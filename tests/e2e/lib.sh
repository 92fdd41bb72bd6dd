# Shared steps of the end-to-end scripts: a private X server, a private program
# folder with a copy of the program, and waiting for windows, pixels and exits.
# Every wait polls a condition up to a deadline; nothing sleeps a fixed time.
# Usage: source this file, then `e2e_setup "$program"`.

set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs "$2..." until it succeeds or $1 seconds have passed; fails only then.
wait_until() {
    local deadline=$(($(date +%s%N) + $1 * 1000000000))
    shift
    until "$@"; do
        [ "$(date +%s%N)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# Ends the programs that are still running, then the X server, and waits until
# each has really exited, so that the display number and its socket are free
# before the next test asks for one. A run that failed while the date changed
# (the expected day cells were computed from the start date) runs once more.
e2e_cleanup() {
    local status=$? pid
    for pid in ${E2E_PIDS:-}; do kill -KILL "$pid" 2>/dev/null || true; done
    for pid in ${E2E_PIDS:-}; do wait "$pid" 2>/dev/null || true; done
    if [ -n "${XVFB_PID:-}" ]; then
        kill -TERM "$XVFB_PID" 2>/dev/null || true
        wait_until 10 eval '! kill -0 "$XVFB_PID" 2>/dev/null' || kill -KILL "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    if [ "$status" != 0 ] && [ -f "${E2E_DIR:-}/app.log" ]; then
        echo "--- program output:" >&2
        cat "$E2E_DIR/app.log" >&2
    fi
    if [ -n "${E2E_DIR:-}" ]; then
        chmod -R u+rwX "$E2E_DIR" 2>/dev/null || true
        rm -rf "$E2E_DIR"
    fi
    if [ "$status" != 0 ] && [ "$(date +%F)" != "$E2E_DAY" ] && [ -z "${E2E_RETRIED:-}" ]; then
        echo "the date changed during the run: running it once more" >&2
        E2E_RETRIED=1 exec bash "$E2E_SCRIPT" "${E2E_ARGS[@]}"
    fi
    exit "$status"
}

# True once the X server on $DISPLAY answers a request.
display_answers() { xdotool getdisplaygeometry >/dev/null 2>&1; }

# Starts Xvfb on a free display (it picks the number itself, so parallel runs
# never collide) and makes a program folder holding a copy of the program: the
# program keeps its files beside itself. $E2E_DAY is the date at the start.
e2e_setup() {
    local program=$1
    E2E_SCRIPT=$0
    E2E_ARGS=("$@")
    E2E_DAY=$(date +%F)
    E2E_DIR=$(mktemp -d)
    trap e2e_cleanup EXIT
    mkdir -m 700 "$E2E_DIR/run"
    export XDG_RUNTIME_DIR="$E2E_DIR/run" HOME="$E2E_DIR/home"
    mkdir -p "$HOME"
    mkdir "$E2E_DIR/app"
    cp "$program" "$E2E_DIR/app/Kelvara"
    APP="$E2E_DIR/app/Kelvara"
    APPDIR="$E2E_DIR/app"

    # -noreset: the server would otherwise reset each time its last client
    # leaves, and a client connecting meanwhile would be turned away.
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$E2E_DIR/display" 2>"$E2E_DIR/xvfb.log" &
    XVFB_PID=$!
    wait_until 30 grep -q '^[0-9]*$' "$E2E_DIR/display" \
        || fail "Xvfb did not start: $(cat "$E2E_DIR/xvfb.log")"
    export DISPLAY=":$(cat "$E2E_DIR/display")"
    unset QT_QPA_PLATFORM
    wait_until 30 display_answers || fail "display $DISPLAY does not answer"
}

# Starts the openbox window manager on $DISPLAY and waits until it has taken
# the screen (it then runs its start-up command).
start_openbox() {
    openbox --sm-disable --startup "touch $E2E_DIR/wm_ready" >"$E2E_DIR/openbox.log" 2>&1 &
    E2E_PIDS="${E2E_PIDS:-} $!"
    wait_until 30 test -e "$E2E_DIR/wm_ready" || fail "openbox did not start: $(cat "$E2E_DIR/openbox.log")"
}

# Starts the program in the background; its pid is in $LAST_PID. Its output
# goes to $E2E_DIR/app.log.
start_app() {
    "$APP" >>"$E2E_DIR/app.log" 2>&1 &
    LAST_PID=$!
    E2E_PIDS="${E2E_PIDS:-} $LAST_PID"
}

# The first visible window of process $1, if any.
window_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1 || true; }

# Waits (at most 30 s) until a visible window of process $1 exists; its id is
# in $WIN.
wait_window_of() {
    local pid=$1 deadline=$((SECONDS + 30))
    while ((SECONDS < deadline)); do
        WIN=$(window_of "$pid")
        [ -n "$WIN" ] && return 0
        if ! kill -0 "$pid" 2>/dev/null; then
            wait_exit "$pid" 0
            fail "process $pid ended with status $EXIT_CODE before showing a window"
        fi
        sleep 0.05
    done
    fail "no window of process $pid"
}

# Waits until the main window of process $1 is shown and painted: its size is
# 328 x 560 and the task list's background shows under its fourth row (days
# with at most four tasks only). Its id is in $WIN.
wait_main_window_of() {
    local pid=$1
    wait_window_of "$pid"
    wait_until 30 eval '[ "$(xdotool getwindowgeometry "$WIN" 2>/dev/null | grep -o "[0-9]*x[0-9]*$")" = 328x560 ]' \
        || fail "window $WIN of process $pid is not the main window"
    wait_pixel 310 $((task_row_y + 4 * 21)) FFFFCA
}

# Waits (at most 20 s) until process $1 shows a visible window other than its
# main window $2 (a box or a dialog); its id is in $BOX.
wait_box_of() {
    local pid=$1 main=$2 deadline=$((SECONDS + 20))
    while ((SECONDS < deadline)); do
        BOX=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$main" | head -n 1 || true)
        [ -n "$BOX" ] && return 0
        sleep 0.05
    done
    fail "process $pid showed no box"
}

# Waits (at most 20 s) until process $1 shows no window but its main window $2.
wait_no_box_of() {
    local pid=$1 main=$2
    wait_until 20 eval '[ -z "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$main")" ]' \
        || fail "a box of process $pid stays open"
}

# Waits (at most $2 s, default 20) for process $1 to end; its exit status is
# in $EXIT_CODE.
wait_exit() {
    local pid=$1 seconds=${2:-20}
    wait_until "$seconds" eval '! kill -0 "$pid" 2>/dev/null' || fail "process $pid did not end"
    EXIT_CODE=0
    wait "$pid" || EXIT_CODE=$?
}

# Presses Return in window $1. When the window closes on the press, xdotool
# may stop on an X error before releasing the key, and the server would then
# repeat Return into every later box: the key is always released here.
press_return() {
    xdotool key --window "$1" Return 2>/dev/null || true
    xdotool keyup Return 2>/dev/null || true
}

# Presses Return on whatever window process $1 shows until it ends (at most
# 20 s): Qt may replace a box's X window while it settles.
answer_boxes_until_exit() {
    local pid=$1 id deadline=$((SECONDS + 20))
    while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do
        id=$(window_of "$pid")
        [ -n "$id" ] && press_return "$id"
        sleep 0.1
    done
    wait_exit "$pid" 1
}

# The colour of the screen pixel at ($1, $2) as six hex digits, e.g. FFCE9D.
pixel() {
    import -silent -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null \
        | grep -o '#[0-9A-F]\{6\}' | head -n 1 | tr -d '#'
}

# Waits (at most 20 s) until the pixel at ($1, $2) has colour $3.
wait_pixel() {
    local px=$1 py=$2 colour=$3
    wait_until 20 eval '[ "$(pixel "$px" "$py")" = "$colour" ]' \
        || fail "pixel at $px,$py is $(pixel "$px" "$py"), not $colour"
}

# Runs the program once and ends it, so that its data file exists.
create_data_file() {
    start_app
    local pid=$LAST_PID
    wait_main_window_of "$pid"
    kill -TERM "$pid"; wait_exit "$pid"
}

sql() { sqlite3 "$APPDIR/vkomtpn.db" "$@"; }

# --- The main window's layout, the window being at (0, 0) -----------------------
# Client area at (3, 21); the month grid's day labels, 36 x 18, at
# (14 + 42 column, 56 + 32 row) in it; the task list below the 254-pixel month
# view and the 23-pixel tab bar, a 21-pixel pitch from its header row.

task_row_y=$((21 + 254 + 23 + 21 + 10))   # middle of the first task row

# Screen coordinates "x y" of the middle of the label of date $1 (YYYY-MM-DD)
# while its month is shown: the month's first weekday (Sunday = 0) plus the day.
day_cell() {
    local first n day
    first=$(date -d "$(date -d "$1" +%Y-%m-01)" +%w)
    day=$((10#$(date -d "$1" +%d)))
    n=$((first + day))
    echo $((3 + 14 + 42 * ((n - 1) % 7) + 18)) $((21 + 56 + 32 * ((n - 1) / 7) + 9))
}

# The day key (yyyymmdd) of date $1.
day_key() { date -d "$1" +%Y%m%d; }

# Waits until the selection box frames date $1 (YYYY-MM-DD): its grey shows
# just inside its left edge, below the day's number.
wait_day_selected() {
    local x y
    read -r x y < <(day_cell "$1")
    wait_pixel $((x - 17)) $((y + 11)) C0C0C0
}

# The middle of task row $1 of the list, from the top of the screen.
row_y() { echo $((task_row_y + 21 * ($1 - 1))); }

# Clicks the label of date $1 (YYYY-MM-DD) in the month grid.
click_day() {
    local x y
    read -r x y < <(day_cell "$1")
    xdotool mousemove --sync "$x" "$y" click 1
}

# Colours of a task row in the list: in progress, finished (or no task).
open_colour=FFCE9D
done_colour=80FF80
