#!/usr/bin/env bash
# A user's whole day with the real Kelvara and grv_reg, in a fresh program
# folder with a private home, told as one story: the first start; two tasks
# added through the dialog on another day of the month, one switched to
# finished, the other carried over to today; a note written in the editor; an
# anniversary due today; a change in each manager; the options confirmed (the
# helper writes the desktop and autostart entries); today's task reopened;
# the window docked in the top-left corner, hidden and back; "关闭软件". The
# second start then shows the reminder of the anniversary and everything as
# it was left.
# Arguments: the program, then the helper.
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
install_helper "$2"

today=$E2E_DAY
# The other day of the story: a week away in today's month.
if ((10#$(date -d "$today" +%d) <= 14)); then
    other_day=$(date -d "$today + 7 days" +%F)
else
    other_day=$(date -d "$today - 7 days" +%F)
fi
anniversary=$(date -d "$today + 3 days" +%F)   # announced three days ahead: today

tasks_of() { sql "SELECT lb || '|' || sState || '|' || sItem FROM zor_schedule WHERE sDate = '$(day_key "$1")' ORDER BY ID"; }
note_of() { sql "SELECT sNote FROM zor_note WHERE sDate = '$(day_key "$1")'"; }
expect() { [ "$2" = "$3" ] || fail "$1: '$2', expected '$3'"; }

# Adds a task through the dialog of "添加": the text $1, the category chosen
# by clicking the choice at ($2, $3) of the dialog when given.
add_task() {
    click_task_button "添加"
    wait_window_named "新建任务"
    local dialog=$NAMED
    wait_window_size "$dialog" 325x315
    if [ $# -gt 1 ]; then click_in "$dialog" "$2" "$3"; fi
    click_in "$dialog" $((23 + 140)) $((157 + 50))        # the text field
    wait_focus "$dialog"
    type_text "$1"
    click_in "$dialog" $((148 + 37)) $((277 + 12))        # "确定(&S)"
    wait_no_window_named "新建任务"
}

first_start() {
    start_app
    pid=$LAST_PID
    wait_main_window_of "$pid"
    main=$WIN
    [ -f "$APPDIR/vkomtpn.db" ] || fail "no data file after the first start"
    [ "$(window_corner "$main")" = "0 0" ] || fail "the window opened at $(window_corner "$main")"
    wait_day_selected "$today"
    wait_pixel 300 "$(row_y 1)" "$done_colour"       # an empty day: the placeholder row
}

select_other_day() {
    click_day "$other_day"
    wait_day_selected "$other_day"
    wait_pixel 300 "$(row_y 1)" "$done_colour"
}

add_tasks() {
    add_task "buy vegetables"
    wait_pixel 300 "$(row_y 1)" "$open_colour"
    # "重要，不急": the first choice of the second row of "类别".
    add_task "weekly report" $((19 + 60)) $((61 + 45))
    wait_pixel 300 "$(row_y 2)" "$open_colour"
    # Changes of the list are stored when the day is left.
    expect "tasks stored before leaving the day" "$(tasks_of "$other_day")" ""
}

switch_task() {
    double_click_at 120 "$(row_y 1)"
    wait_pixel 300 "$(row_y 1)" "$done_colour"
    wait_pixel 300 "$(row_y 2)" "$open_colour"
}

# "变更" on the second task: the dialog opens on today's date, and both boxes
# ("删除原任务", "设置变更标识") are ticked.
carry_over() {
    click_at 120 "$(row_y 2)"
    click_task_button "变更"
    wait_window_named "计划变更"
    local dialog=$NAMED
    wait_window_size "$dialog" 265x191
    click_in "$dialog" $((96 + 37)) $((152 + 12))        # "确定"
    wait_no_window_named "计划变更"

    # The list keeps the other day without the task; the month shows the
    # target day, today, selected and with its task mark.
    wait_pixel 300 "$(row_y 2)" FFFFCA
    wait_pixel 300 "$(row_y 1)" "$done_colour"
    wait_day_selected "$today"
    wait_pixel $(task_mark "$today") "$task_mark_colour"
    expect "tasks of today" "$(tasks_of "$today")" "B|进行中|【变更】weekly report"
    expect "tasks of the other day" "$(tasks_of "$other_day")" "A|已完成|buy vegetables"
}

write_note() {
    click_go_to_today
    wait_day_selected "$today"
    wait_pixel 300 "$(row_y 1)" "$open_colour"
    show_tab "记事便笺"
    wait_pixel 300 "$(row_y 1)" FFFFCA
    click_note_button "编辑(&E)"
    wait_window_of_size "$pid" 697x529
    local editor=$BOX
    click_in "$editor" $((80 + 200)) $((84 + 100))       # the writing area
    wait_focus "$editor"
    type_text "dentist at three"
    click_in "$editor" $((481 + 37)) $((460 + 12))       # "确定(&S)"
    wait_window_gone "$pid" "$editor"

    # The note is stored once the editor has closed, then the month grid
    # shows its mark.
    wait_pixel $(note_mark "$today") "$note_mark_colour"
    expect "note of today" "$(note_of "$today")" "dentist at three"
    wait_note_shown
}

# Waits until the note area shows text in its first line.
wait_note_shown() {
    wait_until 20 area_has_other_than 10 "$((21 + 254 + 23 + 2))" 200 16 FFFFCA \
        || fail "the note area shows no text"
}

# "纪念日提醒" of the main menu: an anniversary three days from today,
# announced three days ahead (the days field starts at 3).
add_anniversary() {
    open_main_menu "$pid" "$main"
    choose_menu_entry "纪念日提醒"
    wait_window_named "纪念日提醒"
    local dialog=$NAMED
    wait_window_size "$dialog" 563x397
    # A double-click selects the year of the date field; each part typed
    # whole moves on to the next.
    local X Y WIDTH HEIGHT SCREEN WINDOW
    window_geometry "$dialog"
    double_click_at $((X + 66 + 10)) $((Y + 264 + 12))
    wait_focus "$dialog"
    type_text "${anniversary//-/}"
    click_in "$dialog" $((66 + 200)) $((298 + 26))        # "说明："
    type_text "wedding anniversary"
    click_in "$dialog" $((66 + 37)) $((362 + 12))         # "增加(&A)"
    click_in "$dialog" $((393 + 37)) $((362 + 12))        # "确定(&S)"
    wait_no_window_named "纪念日提醒"

    expect "anniversaries" "$(sql "SELECT sDate || '|' || txDays || '|' || sState || '|' || Desc FROM zor_jnr")" \
        "$anniversary|03|开启|wedding anniversary"
}

# The task manager: today's task finished there with "修改(&E)".
manage_tasks() {
    show_tab "计划任务"
    wait_pixel 300 "$(row_y 1)" "$open_colour"
    click_task_button "管理"
    wait_window_named "计划任务管理"
    local manager=$NAMED
    wait_window_size "$manager" 662x479
    # One year, one month, two days in date order.
    double_click_at $(manager_tree_row "$manager" 0)
    double_click_at $(manager_tree_row "$manager" 1)
    if [[ $today < $other_day ]]; then today_row=2; else today_row=3; fi
    click_at $(manager_tree_row "$manager" "$today_row")
    wait_pixel $(manager_list_row "$manager" 1) "$open_colour"
    click_at $(manager_list_row "$manager" 1)            # the task into the editing area
    click_in "$manager" $((198 + 110 + 30)) $((260 + 38))   # "已完成" of "状态"
    click_in "$manager" $((279 + 37)) $((446 + 12))      # "修改(&E)"
    wait_pixel $(manager_list_row "$manager" 1) "$done_colour"
    click_in "$manager" $((579 + 37)) $((446 + 12))      # "关闭"
    wait_no_window_named "计划任务管理"

    wait_pixel 300 "$(row_y 1)" "$done_colour"
    expect "tasks of today" "$(tasks_of "$today")" "B|已完成|【变更】weekly report"
}

# The note manager: today's note gets a second errand.
manage_notes() {
    show_tab "记事便笺"
    wait_pixel 300 "$(row_y 1)" FFFFCA
    click_note_button "管理"
    wait_window_named "备忘录管理"
    local manager=$NAMED
    wait_window_size "$manager" 662x479
    double_click_at $(manager_tree_row "$manager" 0)
    double_click_at $(manager_tree_row "$manager" 1)
    click_at $(manager_tree_row "$manager" 2)
    click_in "$manager" $((198 + 300)) $((8 + 300))      # the text, below its end
    wait_focus "$manager"
    press_keys ctrl+End
    type_text "; call mother"
    click_in "$manager" $((579 + 37)) $((446 + 12))      # "关闭"
    wait_no_window_named "备忘录管理"

    expect "note of today" "$(note_of "$today")" "dentist at three; call mother"
}

# "选项设置" of the main menu, confirmed as it opens: the settings file is
# written, then the helper makes both entries.
confirm_options() {
    [ -e "$DESKTOP_ENTRY" ] && fail "a desktop shortcut before the options were confirmed"
    [ -e "$AUTOSTART_ENTRY" ] && fail "an autostart entry before the options were confirmed"
    open_main_menu "$pid" "$main"
    choose_menu_entry "选项设置"
    wait_window_named "选项设置"
    local dialog=$NAMED
    click_in "$dialog" $((143 + 37)) $((260 + 12))       # "确定(&S)"
    wait_no_window_named "选项设置"

    wait_until 20 settings_has "desktoplink=1" || fail "settings file: $(cat "$APPDIR/vkoset.trvi")"
    settings_has "autorun=1" || fail "settings file: $(cat "$APPDIR/vkoset.trvi")"
    wait_until 20 test -e "$AUTOSTART_ENTRY" || fail "the helper wrote no autostart entry"
    grep -qx "Exec=\"$APPDIR/Kelvara\"" "$AUTOSTART_ENTRY" || fail "autostart entry: $(cat "$AUTOSTART_ENTRY")"
    wait_until 20 test -e "$DESKTOP_ENTRY" || fail "the helper wrote no desktop shortcut"
    grep -qx "Path=$APPDIR/" "$DESKTOP_ENTRY" || fail "desktop shortcut: $(cat "$DESKTOP_ENTRY")"
}

# Today's task is not finished after all: switched back, a change that only
# the list holds until the program closes.
reopen_task() {
    show_tab "计划任务"
    wait_pixel 300 "$(row_y 1)" "$done_colour"
    double_click_at 120 "$(row_y 1)"
    wait_pixel 300 "$(row_y 1)" "$open_colour"
    expect "tasks of today before closing" "$(tasks_of "$today")" "B|已完成|【变更】weekly report"
}

# Dragged by its caption into the top-left corner, the window hides through
# the top edge while the pointer is away and returns when it comes onto the
# 4 pixels left on screen.
dock_and_return() {
    xdotool mousemove --sync 100 10 mousedown 1
    xdotool mousemove --sync 75 6
    xdotool mousemove --sync 50 3 mouseup 1
    wait_window_corner "$main" 0 0
    xdotool mousemove --sync 900 700
    wait_window_corner "$main" 0 -556
    xdotool mousemove --sync 100 2
    wait_window_corner "$main" 0 0
}

close_from_menu() {
    open_main_menu "$pid" "$main"
    choose_menu_entry "关闭软件"
    wait_exit "$pid"
    expect "exit status after 关闭软件" "$EXIT_CODE" 0
    expect "tasks of today after closing" "$(tasks_of "$today")" "B|进行中|【变更】weekly report"
    settings_has "pos_top=0" && settings_has "pos_left=0" || fail "settings file: $(cat "$APPDIR/vkoset.trvi")"
    left_data=$(sql .dump)
    left_settings=$(md5sum <"$APPDIR/vkoset.trvi")
}

# The reminder of the anniversary comes about two seconds after the start;
# today is shown with its open task, its note and both marks, the other day
# with its finished task; nothing stored has changed.
second_start_shows_everything() {
    start_app
    pid=$LAST_PID
    wait_main_window_of "$pid"
    main=$WIN
    [ "$(window_corner "$main")" = "0 0" ] || fail "the window opened at $(window_corner "$main")"
    wait_window_named "纪念日提醒"
    local reminder=$NAMED
    wait_window_size "$reminder" 422x212
    click_in "$reminder" $((328 + 37)) $((173 + 12))     # "确定(&S)"
    wait_no_window_named "纪念日提醒"

    wait_day_selected "$today"
    wait_pixel 300 "$(row_y 1)" "$open_colour"
    wait_pixel 300 "$(row_y 2)" FFFFCA
    wait_pixel $(task_mark "$today") "$task_mark_colour"
    wait_pixel $(note_mark "$today") "$note_mark_colour"
    wait_pixel $(task_mark "$other_day") "$task_mark_colour"
    show_tab "记事便笺"
    wait_note_shown
    show_tab "计划任务"
    click_day "$other_day"
    wait_day_selected "$other_day"
    wait_pixel 300 "$(row_y 1)" "$done_colour"
    wait_pixel 300 "$(row_y 2)" FFFFCA
    [ -e "$DESKTOP_ENTRY" ] && [ -e "$AUTOSTART_ENTRY" ] || fail "an entry of the helper is gone"

    open_main_menu "$pid" "$main"
    choose_menu_entry "关闭软件"
    wait_exit "$pid"
    expect "exit status after the second 关闭软件" "$EXIT_CODE" 0
    [ "$(sql .dump)" = "$left_data" ] || fail "the second run changed the data file"
    [ "$(md5sum <"$APPDIR/vkoset.trvi")" = "$left_settings" ] || fail "the second run changed the settings file"
}

first_start
select_other_day
add_tasks
switch_task
carry_over
write_note
add_anniversary
manage_tasks
manage_notes
confirm_options
reopen_task
dock_and_return
close_from_menu
second_start_shows_everything
echo "whole_day: ok"
