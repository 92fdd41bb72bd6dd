#!/usr/bin/env bash
# A task moved to another day with "变更" ("删除原任务" ticked) is stored on
# exactly one day, the target, even when the program is killed right after.
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

create_data_file

today=$E2E_DAY
if ((10#$(date -d "$today" +%d) <= 14)); then step=+; key=Up; else step=-; key=Down; fi
target=$(date -d "$today $step 7 days" +%F)
sql "INSERT INTO zor_schedule (sDate, lb, sState, sItem) VALUES ('$(day_key "$today")', 'A', '进行中', 'e2e 移动')"

start_app
pid=$LAST_PID
wait_main_window_of "$pid"
main=$WIN
wait_pixel 300 "$(row_y 1)" "$open_colour"

# Select the task, then "变更".
click_at 120 "$(row_y 1)"
click_task_button "变更"
wait_box_of "$pid" "$main"
dialog=$BOX
[ "$(window_size "$dialog")" = 265x191 ] || fail "not the carry-over dialog: $(window_size "$dialog")"

# The date field (156 x 25 at (24, 47)) starts at today: a week on or back,
# stepping its day part from the end of the text.
click_in "$dialog" $((24 + 100)) $((47 + 12))
wait_focus "$dialog"
xdotool key --window "$dialog" End
xdotool key --window "$dialog" --repeat 7 --delay 20 "$key"
click_in "$dialog" $((96 + 37)) $((152 + 12))    # "确定": 75 x 25 at (96, 152)
wait_no_box_of "$pid" "$main"
wait_pixel 300 "$(row_y 1)" "$done_colour"
kill -KILL "$pid"; wait_exit "$pid"

days=$(sql "SELECT sDate FROM zor_schedule WHERE sItem LIKE '%e2e 移动%'" | tr '\n' ' ')
[ "$days" = "$(day_key "$target") " ] || fail "the task is stored on: $days(expected only $(day_key "$target"))"
echo "move_then_kill: ok"
