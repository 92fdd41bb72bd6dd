#!/usr/bin/env bash
# A task added through "添加" and a note written in the editor are in the data
# file, read back with the sqlite3 program of Linux, and still shown after a
# restart.
# Arguments: Kelvara.exe, grv_reg.exe, the prepared prefix.
source "$(dirname "$0")/wine_lib.sh"
wine_setup "$@"
today_key=$(day_key "$E2E_DAY")

start_app
pid=$LAST_PID
wait_main_window_of "$pid"
main=$WIN
wait_day_selected "$E2E_DAY"

add_task_in_dialog "$pid" "$main" "buy vegetables"
wait_pixel 300 "$(row_y 1)" "$open_colour"

show_tab "记事便笺"
click_note_button "编辑(&E)"
wait_box_of "$pid" "$main"
editor=$BOX
click_in_client "$editor" 697 529 $((80 + 200)) $((84 + 100))        # the writing area
type_text "dentist at three"
click_in_client "$editor" 697 529 $((481 + 37)) $((460 + 12))        # "确定(&S)"
wait_window_gone "$pid" "$editor"

# The task list is stored when the day is left or the program ends; the note
# at once, before the month grid shows its mark.
wait_pixel $(note_mark "$E2E_DAY") "$note_mark_colour"
[ "$(sql_between_actions "SELECT sNote FROM zor_note WHERE sDate = '$today_key'")" = "dentist at three" ] \
    || fail "note stored: '$(sql_between_actions "SELECT sNote FROM zor_note")'"
quit_from_menu "$pid" "$main"
[ "$(sql "SELECT lb || '|' || sState || '|' || sItem FROM zor_schedule WHERE sDate = '$today_key'")" = "A|进行中|buy vegetables" ] \
    || fail "tasks stored: '$(sql "SELECT * FROM zor_schedule")'"

start_app
pid=$LAST_PID
wait_main_window_of "$pid"
wait_pixel 300 "$(row_y 1)" "$open_colour"
wait_pixel $(note_mark "$E2E_DAY") "$note_mark_colour"
wait_pixel $(task_mark "$E2E_DAY") "$task_mark_colour"
quit_from_menu "$pid" "$WIN"
echo "wine task_and_note: ok"
