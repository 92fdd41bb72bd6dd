#!/usr/bin/env bash
# A task manager whose store keeps failing can be left. While another program
# (a sqlite3 shell) locks the data file, "关闭" cannot store the day's change
# and asks whether to close without storing: Return keeps the manager open,
# "不保存并关闭(&N)" closes it. The main window then takes input again and,
# once the lock is gone, shows the day as it was stored.
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

create_data_file
day=$(date -d "$E2E_DAY" +%Y-%m-10)
key=$(day_key "$day")
sql "INSERT INTO zor_schedule (sDate, lb, sState, sItem) VALUES ('$key', 'A', '进行中', 'e2e 留下')"
store_due_anniversary

start_app
pid=$LAST_PID
wait_main_window_of "$pid"
main=$WIN
# The start-up check is over before the file is locked: it would fail on the
# lock and its box would take the keys meant for the manager's question.
wait_startup_check

click_task_button "管理"
wait_box_of "$pid" "$main"
manager=$BOX
wait_window_size "$manager" 662x479
tree_row() { manager_tree_row "$manager" "$1"; }
list_row() { manager_list_row "$manager" "$1"; }
# The buttons, 75 x 25 at ($1, 446), clicked $2 pixels from their left (the
# middle unless given): xdotool's --sync waits for the pointer to move, so a
# second click on a button clicks elsewhere on it.
button() { click_in "$manager" $(($1 + ${2:-37})) $((446 + 12)); }

# The day's only task deleted in the manager: a change not yet stored.
double_click_at $(tree_row 0)
double_click_at $(tree_row 1)
click_at $(tree_row 2)
wait_pixel $(list_row 1) "$open_colour"
click_at $(list_row 1)
button 360                                  # "删除"
wait_pixel $(list_row 1) "$done_colour"

lock_data_file

# "关闭" asks; Return answers with the default, which stays.
button 579
wait_box_besides "$pid" "$main" "$manager"
question=$BOX
[ "$(xdotool getwindowname "$question")" = "Kelvara" ] || fail "box '$(xdotool getwindowname "$question")' instead of the question"
press_return "$question"
wait_window_gone "$pid" "$question"
window_shown "$pid" "$manager" || fail "Return closed the manager"

# Asked again, "不保存并关闭(&N)" closes the manager without storing.
button 579 20
wait_box_besides "$pid" "$main" "$manager"
question=$BOX
wait_focus "$question"
xdotool key --window "$question" n 2>/dev/null || true
wait_window_gone "$pid" "$manager"

# The main window reads the day again and, the file still locked, says so.
wait_box_of "$pid" "$main"
press_return "$BOX"
wait_no_box_of "$pid" "$main"

unlock_data_file

# The main window takes input again ("转到今天": the month grid may have
# stayed empty), and the day shows its task, still stored.
click_go_to_today
wait_day_selected "$E2E_DAY"
click_day "$day"
wait_day_selected "$day"
wait_pixel 300 "$(row_y 1)" "$open_colour"
stored=$(sql "SELECT lb || '|' || sState || '|' || sItem FROM zor_schedule WHERE sDate = '$key'")
[ "$stored" = "A|进行中|e2e 留下" ] || fail "stored under $key: '$stored'"
stop_app "$pid"
echo "manager_locked_close: ok"
