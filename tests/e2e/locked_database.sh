#!/usr/bin/env bash
# A day whose tasks cannot be read while another process locks the data file
# shows an empty list, not the day before's tasks, and is never written over:
# after the lock is gone, a change and leaving the day ("转到今天") store
# nothing under it. The error box, wider than the window at the screen's edge,
# lies on top of the window and wholly on the screen, with "openbox" after the
# program also under that window manager; behind it the month still shows its
# days, and the day is chosen again from the grid once the file is free.
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
if [ "${2:-}" = openbox ]; then start_openbox; fi

create_data_file

# Today holds one task; the day a week away in the same month holds none.
today=$E2E_DAY
if ((10#$(date -d "$today" +%d) <= 14)); then step=+; else step=-; fi
failed_day=$(date -d "$today $step 7 days" +%F)
sql "INSERT INTO zor_schedule (sDate, lb, sState, sItem) VALUES ('$(day_key "$today")', 'A', '进行中', 'e2e 今天')"
store_due_anniversary

start_app
pid=$LAST_PID
wait_main_window_of "$pid"
main=$WIN
wait_pixel 300 "$(row_y 1)" "$open_colour"
# The start-up check is over before the file is locked.
wait_startup_check
wait_no_box_of "$pid" "$main"

# Another process holds an exclusive lock: every read fails "database is locked".
lock_data_file

click_day "$failed_day"
wait_box_of "$pid" "$main"
wait_box_placed "$BOX" "$main"
press_return "$BOX"
wait_no_box_of "$pid" "$main"
wait_until 20 eval '[ "$(pixel 300 "$(row_y 1)")" = "$done_colour" ]' \
    || fail "after the failed load the list shows $(pixel 300 "$(row_y 1)"), not the empty row: the day before's tasks"

unlock_data_file

# The grid still shows the failed day: chosen again, it is read now (an
# empty list), and the click did not move to another day. The pointer leaves
# the day first: a move with --sync to where it already is waits for a motion
# that never comes.
xdotool mousemove --sync 700 700
click_day "$failed_day"
wait_day_selected "$failed_day"
wait_pixel 300 "$(row_y 1)" "$done_colour"
# A change on the day that failed to load, then leaving it for today: the
# month grid shows today, and "转到今天" is there.
double_click_at 120 "$(row_y 1)"
wait_pixel 300 "$(row_y 1)" "$done_colour"
click_go_to_today
wait_day_selected "$today"
wait_pixel 300 "$(row_y 1)" "$open_colour"
stop_app "$pid"

stored=$(sql "SELECT sState || ' ' || sItem FROM zor_schedule WHERE sDate = '$(day_key "$failed_day")'")
[ -z "$stored" ] || fail "the day that failed to load now holds: $stored"
stored=$(sql "SELECT sDate || ' ' || sState || ' ' || sItem FROM zor_schedule")
[ "$stored" = "$(day_key "$today") 进行中 e2e 今天" ] || fail "stored tasks: $stored"
echo "locked_database${2:+ ($2)}: ok"
