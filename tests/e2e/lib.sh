# Shared steps of the end-to-end scripts: a private X server, a private program
# folder with a copy of the program, and waiting for windows, pixels and exits.
# Every wait polls a condition up to a deadline; nothing sleeps a fixed time.
# Usage: source this file, then `e2e_setup "$@"`: the program first; the
# script's further arguments are kept for the rerun after a change of date.

set -euo pipefail

# Ends the test with its reason and what the screen showed at that moment: the
# visible windows (id, place and size, title) and a screenshot kept in
# $E2E_FAILURES (the build folder's e2e-failures/ under CTest), whose path is
# printed. The program's output follows from e2e_cleanup.
fail() {
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ] && [ -n "${E2E_DIR:-}" ] && display_answers; then
        local id folder=${E2E_FAILURES:-$PWD/e2e-failures} shot
        echo "--- visible windows:" >&2
        for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
            echo "  $id $(window_corner "$id" 2>/dev/null) $(window_size "$id") '$(window_title "$id")'" >&2
        done
        mkdir -p "$folder"
        shot="$folder/$(basename "${E2E_SCRIPT:-$0}" .sh)-$(date +%Y%m%d-%H%M%S)-$$.png"
        if import -silent -window root "$shot" 2>/dev/null; then
            echo "--- the screen at the failure: $shot" >&2
        fi
    fi
    exit 1
}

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
# $1 is the script's exit status when a cleanup of its own calls this one.
# No step of it may end it early: the X server would be left running.
e2e_cleanup() {
    local status=${1:-$?} pid
    set +e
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
    # Its output goes to a file: a server that outlived the script would
    # otherwise hold the test's output open, and CTest would wait for it.
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$E2E_DIR/display" >"$E2E_DIR/xvfb.log" 2>&1 &
    XVFB_PID=$!
    wait_until 30 grep -qs '^[0-9][0-9]*$' "$E2E_DIR/display" \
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

# Starts the program in the background, through $APP_RUNNER when one is set
# (Wine's loader); its pid is in $LAST_PID. Its output goes to
# $E2E_DIR/app.log.
start_app() {
    ${APP_RUNNER:+"$APP_RUNNER"} "$APP" >>"$E2E_DIR/app.log" 2>&1 &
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
    wait_window_size "$WIN" 328x560
    wait_pixel 310 $((task_row_y + 4 * 21)) FFFFCA
}

# The visible windows of process $1 other than its main window $2 (boxes,
# dialogs, menus, tool tips), one id a line.
boxes_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | grep -vx "$2" || true; }

# Waits (at most 20 s) until process $1 shows a visible window other than its
# main window $2 (a box or a dialog); its id is in $BOX.
wait_box_of() {
    local pid=$1 main=$2 deadline=$((SECONDS + 20))
    while ((SECONDS < deadline)); do
        BOX=$(boxes_of "$pid" "$main" | head -n 1 || true)
        [ -n "$BOX" ] && return 0
        sleep 0.05
    done
    fail "process $pid showed no box"
}

# Waits (at most 20 s) until process $1 shows a visible window besides the
# windows $2... (a box over a dialog); its id is in $BOX.
wait_box_besides() {
    local pid=$1 deadline=$((SECONDS + 20)) id
    shift
    while ((SECONDS < deadline)); do
        for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
            [[ " $* " == *" $id "* ]] || { BOX=$id; return 0; }
        done
        sleep 0.05
    done
    fail "process $pid showed no box besides $*"
}

# True while window $2 of process $1 is shown.
window_shown() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | grep -qx "$2"; }

# Waits (at most 20 s) until process $1 shows no window but its main window $2.
wait_no_box_of() {
    local pid=$1 main=$2
    wait_until 20 eval '[ -z "$(boxes_of "$pid" "$main")" ]' \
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

# The window that has the keyboard focus, if one has it.
focused_window() { xdotool getwindowfocus 2>/dev/null || true; }

# Waits (at most 20 s) until window $1 has the keyboard focus: a box or a
# dialog that has just appeared takes keys only once the toolkit has given it
# the focus, and a key sent before would be lost or go elsewhere. Under Wine
# without a window manager no X window ever has the focus: Wine keeps it for
# itself and hands a key sent to a window to the active one
# (X_FOCUS_FOLLOWS_WINDOWS=false, set by wine_lib.sh).
X_FOCUS_FOLLOWS_WINDOWS=true
has_focus() { ! $X_FOCUS_FOLLOWS_WINDOWS || [ "$(focused_window)" = "$1" ]; }
wait_focus() {
    local win=$1
    wait_until 20 has_focus "$win" \
        || fail "window $win did not take the keyboard focus (the focus is on '$(focused_window)')"
}

# Presses Return in window $1 once it has the keyboard focus. When the window
# closes on the press, xdotool may stop on an X error before releasing the
# key, and the server would then repeat Return into every later box: the key
# is always released here.
press_return() {
    wait_focus "$1"
    send_return "$1"
}
send_return() {
    xdotool key --window "$1" Return 2>/dev/null || true
    xdotool keyup Return 2>/dev/null || true
}

# Presses Return on whatever window process $1 shows, once it has the focus,
# until the process ends (at most 20 s): Qt may replace a box's X window while
# it settles.
answer_boxes_until_exit() {
    local pid=$1 id deadline=$((SECONDS + 20))
    while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do
        id=$(window_of "$pid")
        [ -n "$id" ] && has_focus "$id" && send_return "$id"
        sleep 0.05
    done
    wait_exit "$pid" 1
}

# Process $1 refuses to start: the first window it shows is a box, not the main
# window (328 wide), and Return answers every box until it ends; its status is
# in $EXIT_CODE. $2 names the case in a failure.
expect_refusal_box() {
    local pid=$1 what=$2
    wait_window_of "$pid"
    window_geometry "$WIN"
    [ "$WIDTH" != 328 ] || fail "$what: the main window opened"
    answer_boxes_until_exit "$pid"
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
    stop_app "$pid"
}

# Runs SQL on the data file with the sqlite3 shell. It waits up to 10 s for a
# lock the program holds while it writes, as the program waits for others.
sql() { sqlite3 -cmd ".timeout 10000" "$APPDIR/vkomtpn.db" "$@"; }

# True while the data file can be read at once, without waiting for a lock.
data_file_readable() { sqlite3 "$APPDIR/vkomtpn.db" "SELECT COUNT(*) FROM zor_config" >/dev/null 2>&1; }

# Another program, a sqlite3 shell, holds an exclusive lock on the data file
# from lock_data_file until unlock_data_file: every read and write of the
# program fails "database is locked" meanwhile. The shell takes the lock once
# a read of the program in progress is over. Bash forgets a coprocess's
# variables once it ends: they are kept here.
lock_data_file() {
    coproc LOCKER { sqlite3 -cmd ".timeout 10000" "$APPDIR/vkomtpn.db"; }
    LOCKER_SHELL=$LOCKER_PID
    LOCK_INPUT=${LOCKER[1]}
    E2E_PIDS="${E2E_PIDS:-} $LOCKER_SHELL"
    echo "BEGIN EXCLUSIVE;" >&"$LOCK_INPUT"
    wait_until 10 eval '! data_file_readable' || fail "the data file could not be locked"
}
unlock_data_file() {
    echo "ROLLBACK;" >&"$LOCK_INPUT"
    exec {LOCK_INPUT}>&-
    wait "$LOCKER_SHELL" || true
    wait_until 10 data_file_readable || fail "the lock was not released"
}

# The anniversary check reads the data file about two seconds after start.
# A test that locks the file, or needs the program idle, stores an
# anniversary due today before the start: its reminder window shows that the
# check is over, and wait_startup_check waits for it and closes it.
store_due_anniversary() {
    sql "INSERT INTO zor_jnr (sDate, sourcebz, txDays, sState, Desc) VALUES ('$(date -d "$E2E_DAY + 3 days" +%F)', '0', '03', '开启', 'e2e 启动检查')"
}
# The reminder window opens without taking the focus (it would take it from
# whatever the user is typing in): its "确定(&S)", 75 x 25 at (328, 173), is
# clicked.
wait_startup_check() {
    wait_window_named "纪念日提醒"
    wait_window_size "$NAMED" 422x212
    click_in "$NAMED" $((328 + 37)) $((173 + 12))
    wait_no_window_named "纪念日提醒"
}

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
# just inside its right edge, beside the lunar text. No text is drawn there:
# the day's number and the lunar text are cut off at their cells, which end
# a pixel and two pixels short of it, so a long festival name cannot cover it.
wait_day_selected() {
    local x y
    read -r x y < <(day_cell "$1")
    wait_pixel $((x + 17)) $((y + 15)) C0C0C0
}

# The middle of task row $1 of the list, from the top of the screen.
row_y() { echo $((task_row_y + 21 * ($1 - 1))); }

# Clicks the label of date $1 (YYYY-MM-DD) in the month grid.
click_day() {
    local x y
    read -r x y < <(day_cell "$1")
    click_at "$x" "$y"
}

# Colours of a task row in the list: in progress, finished (or no task).
open_colour=FFCE9D
done_colour=80FF80

# --- Windows by title, size and place ---------------------------------------------

# The first visible window titled exactly $1, if any.
window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true; }

# Waits (at most 30 s) until a visible window titled exactly $1 exists; its id
# is in $NAMED.
wait_window_named() {
    local title=$1
    wait_until 30 eval 'NAMED=$(window_named "$title"); [ -n "$NAMED" ]' || fail "no window named $title"
}

# Waits (at most 30 s) until no visible window titled exactly $1 is left.
wait_no_window_named() {
    local title=$1
    wait_until 30 eval '[ -z "$(window_named "$title")" ]' || fail "window named $title still open"
}

# Sets X, Y, WIDTH and HEIGHT (and SCREEN, WINDOW) to the place and size of
# window $1; callers that must keep their own X and Y declare these local.
# The place is asked of the X server as xwininfo does: xdotool adds a window
# manager's frame offset to it once more.
window_geometry() {
    local info
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    WINDOW=$1
    SCREEN=0
    X=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    Y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")
    HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

# The size "WIDTHxHEIGHT" of window $1, e.g. 328x560.
window_size() { xdotool getwindowgeometry "$1" 2>/dev/null | grep -o "[0-9]*x[0-9]*$" || true; }

# Waits (at most 30 s) until window $1 has size $2 ("WIDTHxHEIGHT").
wait_window_size() {
    local win=$1 size=$2
    wait_until 30 eval '[ "$(window_size "$win")" = "$size" ]' || fail "window $win is $(window_size "$win"), not $size"
}

# The top-left corner "X Y" of window $1, as the X server has it.
window_corner() { (window_geometry "$1" && echo "$X $Y"); }

# Waits (at most 20 s) until the top-left corner of window $1 is at ($2, $3).
wait_window_corner() {
    local win=$1 corner="$2 $3"
    wait_until 20 eval '[ "$(window_corner "$win")" = "$corner" ]' \
        || fail "window $win at $(window_corner "$win"), not at $corner"
}

# The outer frame "LEFT TOP WIDTH HEIGHT" of window $1: the window's own place
# and size on the screen grown by the frame extents a window manager sets on
# it (none without a window manager).
frame_geometry() {
    local X Y WIDTH HEIGHT SCREEN WINDOW extents l=0 r=0 t=0 b=0
    window_geometry "$1" || return 1
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ',')
    [ -n "$extents" ] && read -r l r t b <<<"$extents"
    echo $((X - l)) $((Y - t)) $((WIDTH + l + r)) $((HEIGHT + t + b))
}

# True when the frame of window $1 has its middle within one pixel of the
# middle of the rectangle "LEFT TOP WIDTH HEIGHT" $2 (the screen by default).
frame_centred_in() {
    local left top width height al at aw ah
    read -r left top width height < <(frame_geometry "$1") || return 1
    read -r al at aw ah <<<"${2:-0 0 1280 800}"
    local dx=$((2 * left + width - 2 * al - aw)) dy=$((2 * top + height - 2 * at - ah))
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}

# Waits (at most 20 s) until the frame of window $1 is centred in $2 (the
# screen by default): a window manager frames a window only once it shows.
wait_frame_centred() {
    local win=$1 area=${2:-0 0 1280 800}
    wait_until 20 frame_centred_in "$win" "$area" \
        || fail "window $win has its frame at $(frame_geometry "$win"), not centred in $area"
}

# The work area "LEFT TOP WIDTH HEIGHT": the screen without its panels, as a
# window manager reports it (_NET_WORKAREA); the whole screen without one.
work_area() {
    local area
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.* = //p' | cut -d, -f1-4 | tr -d ',')
    echo "${area:-0 0 1280 800}"
}

# True when the frame of window $1 lies wholly inside the work area.
frame_inside_work_area() {
    local left top width height al at aw ah
    read -r left top width height < <(frame_geometry "$1") || return 1
    read -r al at aw ah < <(work_area)
    [ "$left" -ge "$al" ] && [ "$top" -ge "$at" ] \
        && [ $((left + width)) -le $((al + aw)) ] && [ $((top + height)) -le $((at + ah)) ]
}

# True when window $1 is stacked above window $2: in the window manager's
# stacking list (_NET_CLIENT_LIST_STACKING, bottom first), or without one in
# the X server's order of the screen's windows.
stacked_above() {
    local upper lower order
    upper=$(printf '0x%x' "$1") lower=$(printf '0x%x' "$2")
    order=$(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed -n 's/.*# //p' | tr -d ',')
    # xwininfo lists the top first.
    [ -n "$order" ] || order=$(xwininfo -root -children 2>/dev/null | grep -o '^ *0x[0-9a-f]*' | tac | tr '\n' ' ')
    local at_upper=-1 at_lower=-1 i=0 id
    for id in $order; do
        [ "$((id))" = "$((upper))" ] && at_upper=$i
        [ "$((id))" = "$((lower))" ] && at_lower=$i
        i=$((i + 1))
    done
    [ "$at_upper" -gt "$at_lower" ] && [ "$at_lower" -ge 0 ]
}

# Waits (at most 20 s) until box $1 is placed as every window of the program:
# on top of window $2 (the main window) and wholly inside the work area.
wait_box_placed() {
    local box=$1 over=$2
    wait_until 20 eval 'frame_inside_work_area "$box" && stacked_above "$box" "$over"' \
        || fail "box $box at $(frame_geometry "$box") in the work area $(work_area), stacked above $over: $(stacked_above "$box" "$over" && echo yes || echo no)"
}

# The title of window $1 as the window manager reads it: _NET_WM_NAME, or
# WM_NAME when that is all there is, without the quotes.
window_title() {
    local name
    name=$(xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^[^=]* = "\(.*\)"$/\1/p')
    [ -n "$name" ] || name=$(xprop -id "$1" WM_NAME 2>/dev/null | sed -n 's/^[^=]* = "\(.*\)"$/\1/p')
    printf '%s\n' "$name"
}

# Waits (at most 20 s) until window $2 of process $1 is no longer shown.
wait_window_gone() {
    local pid=$1 win=$2
    wait_until 20 eval '[ -z "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -x "$win")" ]' \
        || fail "window $win is still shown"
}

# Waits (at most 20 s) until process $1 shows a visible window of size $2
# ("WIDTHxHEIGHT"); its id is in $BOX. Finds an untitled box (a tool tip of
# the same process is never mistaken for it).
wait_window_of_size() {
    local pid=$1 size=$2 id deadline=$((SECONDS + 20))
    while ((SECONDS < deadline)); do
        for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
            [ "$(window_size "$id")" = "$size" ] && { BOX=$id; return 0; }
        done
        sleep 0.05
    done
    fail "process $pid shows no window of size $size"
}

# --- Mouse and keyboard -----------------------------------------------------------

# Clicks, or double-clicks, the left button at screen point ($1, $2).
click_at() { move_pointer "$1" "$2"; xdotool click 1; }
double_click_at() { move_pointer "$1" "$2"; xdotool click --repeat 2 --delay 60 1; }

# Moves the pointer to screen point ($1, $2) and waits until the server has it
# there. xdotool's --sync waits for a motion, which never comes when the
# pointer is there already: then it is left where it is.
move_pointer() {
    local at
    at=$(xdotool getmouselocation --shell 2>/dev/null | sed -n 's/^[XY]=//p' | tr '\n' ' ')
    [ "$at" = "$1 $2 " ] && return 0
    timeout 10 xdotool mousemove --sync "$1" "$2" || fail "the pointer did not move to $1, $2"
}

# Clicks at ($2, $3) from the top-left corner of window $1: a control of a box,
# given by its place in the box.
click_in() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    window_geometry "$1"
    click_at $((X + $2)) $((Y + $3))
}

# Types text $1 into the field that has the keyboard focus.
type_text() { xdotool type --delay 20 -- "$1"; }

# Presses the keys $@ one after the other in the window that has the focus.
press_keys() { xdotool key --delay 30 "$@"; }

# --- Screen -----------------------------------------------------------------------

# Waits (at most 20 s) until the pixel at ($1, $2) has any colour but $3.
wait_pixel_not() {
    local px=$1 py=$2 colour=$3
    wait_until 20 eval '[ "$(pixel "$px" "$py")" != "$colour" ]' \
        || fail "pixel at $px,$py stays $colour"
}

# True when the $3 x $4 area at ($1, $2) shows a pixel of any colour but $5:
# some text or mark is drawn on the plain background $5.
area_has_other_than() {
    local others
    others=$(import -silent -window root -crop "$3x$4+$1+$2" -depth 8 txt:- 2>/dev/null \
        | grep -o '#[0-9A-F]\{6\}' | grep -vx "#$5" || true)
    [ -n "$others" ]
}

# --- The main window at (0, 0): its tabs, buttons, menu and marks ------------------

# The middle "x y" of the button captioned $1 under the task list ("添加",
# "删除", "编辑", "提醒", "管理", "变更": 45 x 25 each, 53 apart from (4, 199)
# on the task page, which starts 254 + 23 pixels down the client area).
task_button() {
    local captions=(添加 删除 编辑 提醒 管理 变更) i
    for i in "${!captions[@]}"; do
        [ "${captions[$i]}" = "$1" ] && { echo $((3 + 4 + 53 * i + 22)) $((21 + 254 + 23 + 199 + 12)); return 0; }
    done
    fail "no task button $1"
}
click_task_button() { click_at $(task_button "$1"); }

# The middle "x y" of the button captioned $1 under the note area ("编辑(&E)",
# "管理": 55 x 25 each, 63 apart from (4, 199) on the note page).
note_button() {
    case $1 in
        "编辑(&E)") echo $((3 + 4 + 27)) $((21 + 254 + 23 + 199 + 12)) ;;
        "管理") echo $((3 + 4 + 63 + 27)) $((21 + 254 + 23 + 199 + 12)) ;;
        *) fail "no note button $1" ;;
    esac
}
click_note_button() { click_at $(note_button "$1"); }

# Shows the tab captioned $1 ("计划任务" or "记事便笺") of the main window. Both
# tabs are as wide as their four characters and the slants: the first one
# spans about 85 pixels from the left of the tab bar.
show_tab() {
    case $1 in
        "计划任务") click_at $((3 + 40)) $((21 + 254 + 12)) ;;
        "记事便笺") click_at $((3 + 125)) $((21 + 254 + 12)) ;;
        *) fail "no tab $1" ;;
    esac
}

# Clicks "转到今天" (48 x 17 at (258, 12) of the month view).
click_go_to_today() { click_at $((3 + 258 + 24)) $((21 + 12 + 8)); }

# Drops the main menu down from the menu button at the left of the bottom bar
# of main window $2 (wherever it stands) of process $1, and waits until it shows.
open_main_menu() {
    local pid=$1 main=$2 X Y WIDTH HEIGHT SCREEN WINDOW
    window_geometry "$main"
    click_at $((X + 3 + 16)) $((Y + 21 + 536 - 32 + 16))
    wait_until 20 main_menu_shown "$pid" "$main" || fail "the main menu did not drop down"
}

# The id of the main menu of process $1 while it shows: a window of its own
# just below the menu button of main window $2. Fails while there is none.
main_menu_of() {
    local id X Y WIDTH HEIGHT SCREEN WINDOW main_x main_y
    window_geometry "$2"
    main_x=$X main_y=$Y
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        [ "$id" = "$2" ] && continue
        window_geometry "$id"
        [ "$X" -le $((main_x + 3 + 2)) ] && [ "$Y" -ge $((main_y + 21 + 536 - 2)) ] && { echo "$id"; return 0; }
    done
    return 1
}

# True while process $1 shows its main menu below main window $2.
main_menu_shown() { main_menu_of "$@" >/dev/null; }

# Chooses the entry captioned $1 of the open main menu ("选项设置",
# "纪念日提醒", "关于", "关闭软件") by keys, as a user can: each Down steps to
# the next entry, over the separators.
choose_menu_entry() {
    local entries=(选项设置 纪念日提醒 关于 关闭软件) keys=() entry
    for entry in "${entries[@]}"; do
        keys+=(Down)
        [ "$entry" = "$1" ] && { press_keys "${keys[@]}" Return; return 0; }
    done
    fail "no menu entry $1"
}

# Where the marks of date $1 (YYYY-MM-DD) show in the month grid: "x y" of a
# point inside its task mark (green) and inside its note mark (light blue),
# 6 x 6 squares at the left of the day's label.
task_mark() { local x y; read -r x y < <(day_cell "$1"); echo $((x - 13)) $((y - 2)); }
note_mark() { local x y; read -r x y < <(day_cell "$1"); echo $((x - 13)) $((y + 5)); }
task_mark_colour=00FF00
note_mark_colour=A6CAF0

# --- The two manager windows ("计划任务管理", "备忘录管理") -------------------------
# Both have the tree at (7, 8), rows 22 pixels high inside a 2-pixel frame;
# the task manager's list at (198, 8), its rows 21 pixels apart.

# The middle "x y" of tree row $2 (0 the first) of manager window $1.
manager_tree_row() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    window_geometry "$1"
    echo $((X + 7 + 120)) $((Y + 8 + 2 + 22 * $2 + 11))
}

# A point "x y" in the text column of row $2 (1 the first task) of the task
# manager's list, in window $1.
manager_list_row() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    window_geometry "$1"
    echo $((X + 198 + 300)) $((Y + 8 + 21 * $2 + 10))
}

# --- The integration helper and the settings file ---------------------------------

# Puts a copy of the helper $1 beside the program, and gives the private home a
# desktop folder and a configuration folder: the helper writes the desktop
# shortcut $DESKTOP_ENTRY and the autostart entry $AUTOSTART_ENTRY there.
install_helper() {
    cp "$1" "$APPDIR/grv_reg"
    export XDG_CONFIG_HOME="$HOME/.config"
    mkdir -p "$HOME/Desktop"
    AUTOSTART_ENTRY="$XDG_CONFIG_HOME/autostart/Kelvara.desktop"
    DESKTOP_ENTRY="$HOME/Desktop/Kelvara.desktop"
}

# True when the settings file holds the line $1 ("key=value").
settings_has() { grep -q "^$1"$'\r$' "$APPDIR/vkoset.trvi" 2>/dev/null; }

# Sends SIGTERM to process $1 and waits until it has ended with status 0.
stop_app() {
    kill -TERM "$1"
    wait_exit "$1"
    [ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after SIGTERM"
}

# For tests of files the program may not write: permissions do not hold back
# root, so under root the program runs as "nobody", which then owns the folder
# like a user owns theirs. start_as_user starts it so and sets LAST_PID.
as_plain_user() {
    if [ "$(id -u)" = 0 ]; then
        chmod 755 "$E2E_DIR"
        chown -R nobody "$APPDIR" "$HOME" "$XDG_RUNTIME_DIR"
        APP_PREFIX=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
    else
        APP_PREFIX=()
    fi
}
start_as_user() {
    "${APP_PREFIX[@]}" "$APP" >>"$E2E_DIR/app.log" 2>&1 &
    LAST_PID=$!
    E2E_PIDS="${E2E_PIDS:-} $LAST_PID"
}

# Drags with the left button from ($1, $2) to ($3, $4) through the point between.
drag() {
    xdotool mousemove --sync "$1" "$2" mousedown 1
    xdotool mousemove --sync $((($1 + $3) / 2)) $((($2 + $4) / 2))
    xdotool mousemove --sync "$3" "$4" mouseup 1
}
