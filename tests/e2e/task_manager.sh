#!/usr/bin/env bash
# "管理" on the task tab opens the task manager. A day chosen by mouse in its
# tree loses its only task; choosing its month stores that, and the main
# window's month grid drops the day's mark at once. Chosen again, the day gets
# a new task through the editing area; "关闭" stores it, and the main window
# shows the mark and the task again.
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

start_app
pid=$LAST_PID
wait_main_window_of "$pid"
stop_app "$pid"
day=$(date -d "$E2E_DAY" +%Y-%m-10)
key=$(day_key "$day")
sql "INSERT INTO zor_schedule (sDate, lb, sState, sItem) VALUES ('$key', 'B', '进行中', 'e2e 旧任务')"

start_app
pid=$LAST_PID
wait_main_window_of "$pid"
main=$WIN
click_day "$day"
wait_day_selected "$day"
wait_pixel 300 "$(row_y 1)" "$open_colour"

# The day's task mark.
read -r mark_x mark_y < <(task_mark "$day")
wait_pixel "$mark_x" "$mark_y" "$task_mark_colour"

click_task_button "管理"
wait_box_of "$pid" "$main"
manager=$BOX
wait_window_size "$manager" 662x479

tree_row() { manager_tree_row "$manager" "$1"; }
list_row() { manager_list_row "$manager" "$1"; }
button() { click_in "$manager" $(($1 + 37)) $((446 + 12)); }   # the buttons, 75 x 25 at ($1, 446)

# One year, one month, one day: opening the year and the month shows the day
# as the third row.
double_click_at $(tree_row 0)
double_click_at $(tree_row 1)
click_at $(tree_row 2)
wait_pixel $(list_row 1) "$open_colour"

click_at $(list_row 1)                      # the task into the editing area: "重要，不急"
button 360                                  # "删除"
wait_pixel $(list_row 1) "$done_colour"
click_at $(tree_row 1)                      # the month: the day is stored
wait_pixel_not "$mark_x" "$mark_y" "$task_mark_colour"
[ "$(sql "SELECT COUNT(*) FROM zor_schedule WHERE sDate = '$key'")" = 0 ] || fail "the task of $key is still stored"

click_at $(tree_row 2)
wait_pixel $(list_row 1) "$done_colour"
click_in "$manager" $((198 + 100)) $((351 + 40))   # the text field
wait_focus "$manager"
type_text "e2e new task"
button 198                                  # "增加(&A)"
wait_pixel $(list_row 1) "$open_colour"
button 579                                  # "关闭"
wait_no_box_of "$pid" "$main"

wait_pixel "$mark_x" "$mark_y" "$task_mark_colour"
wait_pixel 300 "$(row_y 1)" "$open_colour"
stored=$(sql "SELECT lb || '|' || sState || '|' || sItem FROM zor_schedule WHERE sDate = '$key'")
[ "$stored" = "B|进行中|e2e new task" ] || fail "stored under $key: '$stored'"

stop_app "$pid"
echo "task_manager: ok"
