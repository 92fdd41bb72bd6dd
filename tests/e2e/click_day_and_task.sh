#!/usr/bin/env bash
# A real mouse click on a day of the month grid and a real double-click on its
# task; after SIGTERM the data file holds the switched state under that day.
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

# First run creates the data file; then one task is stored on the 10th of the
# month the program opens on.
create_data_file
day=$(date -d "$E2E_DAY" +%Y-%m-10)
key=$(day_key "$day")
sql "INSERT INTO zor_schedule (sDate, lb, sState, sItem) VALUES ('$key', 'B', '进行中', 'e2e 任务')"

start_app
pid=$LAST_PID
wait_main_window_of "$pid"

click_day "$day"
wait_pixel 300 "$task_row_y" "$open_colour"
double_click_at 120 "$task_row_y"
wait_pixel 300 "$task_row_y" "$done_colour"

stop_app "$pid"
state=$(sql "SELECT sState FROM zor_schedule WHERE sDate = '$key'")
[ "$state" = "已完成" ] || fail "state under $key is '$state'"
rows=$(sql "SELECT COUNT(*) FROM zor_schedule")
[ "$rows" = 1 ] || fail "$rows task rows stored"
echo "click_day_and_task: ok"
