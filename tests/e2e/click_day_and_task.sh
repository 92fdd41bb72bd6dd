#!/usr/bin/env bash
# A real mouse click on a day of the month grid and a real double-click on its
# task; after SIGTERM the data file holds the switched state under that day.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

# First run creates the data file; then one task is stored on the 10th.
start_app
pid=$LAST_PID
wait_window_of "$pid" >/dev/null
kill -TERM "$pid"; wait_exit "$pid"
key=$(date +%Y%m)10
sql "INSERT INTO zor_schedule (sDate, lb, sState, sItem) VALUES ('$key', 'B', '进行中', 'e2e 任务')"

start_app
pid=$LAST_PID
win=$(wait_window_of "$pid")
sleep 0.5

# Cell of the 10th: the month's first weekday (Sunday = 0) plus 10.
first=$(date -d "$(date +%Y-%m-01)" +%w)
n=$((first + 10))
row=$(((n - 1) / 7)); col=$(((n - 1) % 7))
# Window at (0, 0); client area at (3, 21); day label at (14 + 42c, 56 + 32r), 36 x 18.
xdotool mousemove --sync $((3 + 14 + 42 * col + 18)) $((21 + 56 + 32 * row + 9)) click 1
sleep 0.5
# First task row of the list: client top 254 + tab bar 23 + header 20 + line.
xdotool mousemove --sync 120 $((21 + 254 + 23 + 21 + 10)) click --repeat 2 --delay 60 1
sleep 0.5

kill -TERM "$pid"; wait_exit "$pid"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
state=$(sql "SELECT sState FROM zor_schedule WHERE sDate = '$key'")
[ "$state" = "已完成" ] || fail "state under $key is '$state'"
rows=$(sql "SELECT COUNT(*) FROM zor_schedule")
[ "$rows" = 1 ] || fail "$rows task rows stored"
echo "click_day_and_task: ok"
