#!/usr/bin/env bash
# An anniversary due today in the real data file: about two seconds after
# start the program shows its reminder window, and the window's button closes it.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

# Waits until a visible window titled exactly $1 exists (deadline 30 s); prints its id.
wait_window_named() {
    local deadline=$((SECONDS + 30)) id
    while [ $SECONDS -lt $deadline ]; do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$pid" 2>/dev/null || fail "program ended early: $(cat "$E2E_DIR/app.log")"
        sleep 0.1
    done
    fail "no window named $1"
}

# Waits until no visible window titled exactly $1 is left (deadline 30 s).
wait_no_window_named() {
    local deadline=$((SECONDS + 30))
    while [ $SECONDS -lt $deadline ]; do
        [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true)" ] && return 0
        sleep 0.1
    done
    fail "window named $1 still open"
}

# First run creates the data file; then an anniversary three days from today,
# announced three days ahead, is stored.
start_app
pid=$LAST_PID
wait_window_of "$pid" >/dev/null
kill -TERM "$pid"; wait_exit "$pid"
due=$(date -d "$(date +%F) + 3 days" +%F)
sql "INSERT INTO zor_jnr (sDate, sourcebz, txDays, sState, [Desc]) VALUES ('$due', '0', '03', '开启', 'e2e 纪念日')"

started=$(date +%s%N)
start_app
pid=$LAST_PID
wait_window_of "$pid" >/dev/null
win=$(wait_window_named "纪念日提醒")
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
# The check waits for the start-up timer; it can never come sooner.
[ "$elapsed_ms" -ge 1900 ] || fail "reminder after only $elapsed_ms ms"

eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" = 422 ] && [ "$HEIGHT" = 212 ] || fail "reminder size ${WIDTH}x$HEIGHT"
# "确定(&S)" at (328, 173), 75 x 25.
xdotool mousemove --sync $((X + 328 + 37)) $((Y + 173 + 12)) click 1
wait_no_window_named "纪念日提醒"
kill -0 "$pid" 2>/dev/null || fail "program ended with the reminder window"

kill -TERM "$pid"; wait_exit "$pid"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
echo "anniversary_reminder: ok"
