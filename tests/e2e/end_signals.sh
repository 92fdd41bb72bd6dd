#!/usr/bin/env bash
# SIGTERM, SIGHUP and SIGINT each run the shutdown step: a task change made
# through the window and not yet stored is stored, the settings file is
# written, and the program exits with status 0.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

create_data_file
key=$(day_key "$E2E_DAY")
settings="$APPDIR/vkoset.trvi"

# xdotool's --sync waits for the pointer to move: each run clicks elsewhere on the row.
x=100
for signal in TERM HUP INT; do
    x=$((x + 20))
    rm -f "$settings"
    sql "DELETE FROM zor_schedule; INSERT INTO zor_schedule (sDate, lb, sState, sItem) VALUES ('$key', 'C', '进行中', 'e2e $signal')"

    start_app
    pid=$LAST_PID
    wait_main_window_of "$pid"
    wait_pixel 300 "$task_row_y" "$open_colour"
    # A double-click switches the task to finished; the list holds the change
    # until the day is left or the program ends.
    xdotool mousemove --sync "$x" "$task_row_y" click --repeat 2 --delay 60 1
    wait_pixel 300 "$task_row_y" "$done_colour"
    state=$(sql "SELECT sState FROM zor_schedule WHERE sDate = '$key'")
    [ "$state" = "进行中" ] || fail "SIG$signal: the change was stored before the signal ('$state')"

    kill -"$signal" "$pid"; wait_exit "$pid"
    [ "$EXIT_CODE" = 0 ] || fail "SIG$signal: exit code $EXIT_CODE"
    rows=$(sql "SELECT sDate || '|' || lb || '|' || sState || '|' || sItem FROM zor_schedule")
    [ "$rows" = "$key|C|已完成|e2e $signal" ] || fail "SIG$signal: task rows stored: '$rows'"
    [ -f "$settings" ] || fail "SIG$signal: settings not written"
    grep -q $'^pos_top=0\r$' "$settings" || fail "SIG$signal: pos_top not written"
    grep -q $'^taskhint_time=2\r$' "$settings" || fail "SIG$signal: taskhint_time not written"
    echo "SIG$signal: ok"
done
echo "end_signals: ok"
