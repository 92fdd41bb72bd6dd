#!/usr/bin/env bash
# "管理" on the task tab opens the task manager. A day chosen by mouse in its
# tree loses its only task; choosing its month stores that, and the main
# window's month grid drops the day's mark at once. Chosen again, the day gets
# a new task through the editing area; "关闭" stores it, and the main window
# shows the mark and the task again.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

start_app
pid=$LAST_PID
wait_main_window_of "$pid"
kill -TERM "$pid"; wait_exit "$pid"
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

# The day's task mark: 6 x 6 at the left of its label, 4 pixels down.
read -r cell_x cell_y < <(day_cell "$day")
mark_x=$((cell_x - 13)) mark_y=$((cell_y - 2))
mark_colour=00FF00
wait_pixel "$mark_x" "$mark_y" "$mark_colour"

# "管理", the fifth button (45 x 25, 53 apart from 4) under the task list.
xdotool mousemove --sync $((3 + 4 + 4 * 53 + 22)) $((21 + 254 + 23 + 199 + 12)) click 1
wait_box_of "$pid" "$main"
manager=$BOX
wait_until 20 eval '[ "$(xdotool getwindowgeometry "$manager" 2>/dev/null | grep -o "[0-9]*x[0-9]*$")" = 662x479 ]' \
    || fail "window $manager is not the task manager"
eval "$(xdotool getwindowgeometry --shell "$manager")"

# Points of the manager: tree rows 22 pixels high from (7, 8) inside a
# 2-pixel frame; the list's rows 21 pixels apart from (198, 8); the buttons.
tree_row() { echo $((X + 7 + 120)) $((Y + 8 + 2 + 22 * $1 + 11)); }
list_row_y() { echo $((Y + 8 + 21 * $1 + 10)); }
list_x=$((X + 198 + 300))
button() { echo $((X + $1 + 37)) $((Y + 446 + 12)); }
click_at() { xdotool mousemove --sync "$1" "$2" click 1; }
double_click_at() { xdotool mousemove --sync "$1" "$2" click --repeat 2 --delay 60 1; }

# One year, one month, one day: opening the year and the month shows the day
# as the third row.
double_click_at $(tree_row 0)
double_click_at $(tree_row 1)
click_at $(tree_row 2)
wait_pixel "$list_x" "$(list_row_y 1)" "$open_colour"

click_at "$list_x" "$(list_row_y 1)"        # the task into the editing area: "重要，不急"
click_at $(button 360)                      # "删除"
wait_pixel "$list_x" "$(list_row_y 1)" "$done_colour"
click_at $(tree_row 1)                      # the month: the day is stored
wait_until 20 eval '[ "$(pixel "$mark_x" "$mark_y")" != "$mark_colour" ]' \
    || fail "the month grid still shows the task mark of $day"
[ "$(sql "SELECT COUNT(*) FROM zor_schedule WHERE sDate = '$key'")" = 0 ] || fail "the task of $key is still stored"

click_at $(tree_row 2)
wait_pixel "$list_x" "$(list_row_y 1)" "$done_colour"
click_at $((X + 198 + 100)) $((Y + 351 + 40))   # the text field
xdotool type --delay 20 "e2e new task"
click_at $(button 198)                      # "增加(&A)"
wait_pixel "$list_x" "$(list_row_y 1)" "$open_colour"
click_at $(button 579)                      # "关闭"
wait_no_box_of "$pid" "$main"

wait_pixel "$mark_x" "$mark_y" "$mark_colour"
wait_pixel 300 "$(row_y 1)" "$open_colour"
stored=$(sql "SELECT lb || '|' || sState || '|' || sItem FROM zor_schedule WHERE sDate = '$key'")
[ "$stored" = "B|进行中|e2e new task" ] || fail "stored under $key: '$stored'"

kill -TERM "$pid"; wait_exit "$pid"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
echo "task_manager: ok"
