#!/usr/bin/env bash
# An anniversary due today in the real data file: about two seconds after
# start the program shows its reminder window, and the window's button closes it.
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

# First run creates the data file; then an anniversary three days from today,
# announced three days ahead, is stored.
start_app
pid=$LAST_PID
wait_window_of "$pid"
stop_app "$pid"
due=$(date -d "$(date +%F) + 3 days" +%F)
sql "INSERT INTO zor_jnr (sDate, sourcebz, txDays, sState, [Desc]) VALUES ('$due', '0', '03', '开启', 'e2e 纪念日')"

started=$(date +%s%N)
start_app
pid=$LAST_PID
wait_window_of "$pid"
wait_window_named "纪念日提醒"
win=$NAMED
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
# The check waits for the start-up timer; it can never come sooner.
[ "$elapsed_ms" -ge 1900 ] || fail "reminder after only $elapsed_ms ms"

[ "$(window_size "$win")" = 422x212 ] || fail "reminder size $(window_size "$win")"
click_in "$win" $((328 + 37)) $((173 + 12))    # "确定(&S)", 75 x 25 at (328, 173)
wait_no_window_named "纪念日提醒"
kill -0 "$pid" 2>/dev/null || fail "program ended with the reminder window"

stop_app "$pid"
echo "anniversary_reminder: ok"
