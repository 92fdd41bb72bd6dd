#!/usr/bin/env bash
# The end of a Windows session, as Windows ends it at log-off: a task added but
# not yet stored (the list is stored when its day is left) and the window's
# place are stored when the session's end is asked (WM_QUERYENDSESSION), and
# the program ends by itself with exit code 0.
# Arguments: Kelvara.exe, grv_reg.exe, the prepared prefix, end_session.exe.
source "$(dirname "$0")/wine_lib.sh"
wine_setup "$@"
end_session=$4
today_key=$(day_key "$E2E_DAY")

start_app
pid=$LAST_PID
wait_main_window_of "$pid"
main=$WIN
wait_day_selected "$E2E_DAY"
add_task_in_dialog "$pid" "$main" "pay the rent"
wait_pixel 300 "$(row_y 1)" "$open_colour"
[ -z "$(sql_between_actions "SELECT sItem FROM zor_schedule")" ] || fail "the task was stored before the day was left"
[ ! -e "$APPDIR/vkoset.trvi" ] || fail "settings written before the end"

answer=$(wine_run "$end_session" Kelvara.exe) || fail "end_session.exe found no window of Kelvara.exe"
[ "$(echo "$answer" | tr -d '\r')" = agreed ] || fail "the session's end was answered '$answer'"
wait_exit "$pid" 30
[ "$EXIT_CODE" = 0 ] || fail "Kelvara.exe ended with $EXIT_CODE at the session's end"
[ "$(sql "SELECT sItem FROM zor_schedule WHERE sDate = '$today_key'")" = "pay the rent" ] \
    || fail "tasks after the session's end: '$(sql "SELECT * FROM zor_schedule")'"
settings_has pos_top=0 || fail "settings after the session's end: $(cat "$APPDIR/vkoset.trvi" 2>&1)"
echo "wine session_end: ok"
