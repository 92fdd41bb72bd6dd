#!/usr/bin/env bash
# A day whose tasks cannot be read while another process locks the data file
# shows an empty list, not the day before's tasks, and is never written over:
# after the lock is gone, a change and leaving the day ("转到今天") store
# nothing under it.
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

create_data_file

# Today holds one task; the day a week away in the same month holds none.
today=$E2E_DAY
if ((10#$(date -d "$today" +%d) <= 14)); then step=+; else step=-; fi
failed_day=$(date -d "$today $step 7 days" +%F)
sql "INSERT INTO zor_schedule (sDate, lb, sState, sItem) VALUES ('$(day_key "$today")', 'A', '进行中', 'e2e 今天')"

# An anniversary due today: its reminder window shows that the start-up check,
# which reads the data file about two seconds after start, is over before the
# file is locked.
sql "INSERT INTO zor_jnr (sDate, sourcebz, txDays, sState, Desc) VALUES ('$(date -d "$today + 3 days" +%F)', '0', '03', '开启', 'e2e')"

start_app
pid=$LAST_PID
wait_main_window_of "$pid"
main=$WIN
wait_pixel 300 "$(row_y 1)" "$open_colour"
wait_box_of "$pid" "$main"
[ "$(xdotool getwindowname "$BOX")" = "纪念日提醒" ] || fail "box '$(xdotool getwindowname "$BOX")' instead of the reminder"
press_return "$BOX"
wait_no_box_of "$pid" "$main"

# Another process holds an exclusive lock: every read fails "database is locked".
# Bash forgets the coprocess's variables once it ends: they are kept here.
coproc LOCKER { sqlite3 "$APPDIR/vkomtpn.db"; }
locker=$LOCKER_PID
lock_input=${LOCKER[1]}
E2E_PIDS="$E2E_PIDS $locker"
echo "BEGIN EXCLUSIVE;" >&"$lock_input"
readable() { sql "SELECT COUNT(*) FROM zor_config" >/dev/null 2>&1; }
wait_until 10 eval '! readable' || fail "the data file could not be locked"

click_day "$failed_day"
wait_box_of "$pid" "$main"
press_return "$BOX"
wait_no_box_of "$pid" "$main"
wait_until 20 eval '[ "$(pixel 300 "$(row_y 1)")" = "$done_colour" ]' \
    || fail "after the failed load the list shows $(pixel 300 "$(row_y 1)"), not the empty row: the day before's tasks"

echo "ROLLBACK;" >&"$lock_input"
exec {lock_input}>&-
wait "$locker" || true
wait_until 10 readable || fail "the lock was not released"

# A change on the day that failed to load, then leaving it for today: the
# month grid may have stayed empty, "转到今天" is there.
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
echo "locked_database: ok"
