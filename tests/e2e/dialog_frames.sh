#!/usr/bin/env bash
# The program's dialogs and boxes as the window system shows them, under a
# bare X server or, with "openbox" after the program, under that window
# manager: each dialog's whole frame, title bar included, is centred on the
# screen and a refusal box's over its dialog; a refusal box's title bar shows
# no text (no program name); each asks the window manager for the close box
# but neither minimise nor maximise, and under openbox, which offers
# minimising all the same, a window minimised comes straight back.
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
wm=${2:-}
if [ "$wm" = openbox ]; then start_openbox; fi

start_app
pid=$LAST_PID
wait_main_window_of "$pid"
win=$WIN

# The title-bar buttons window $1 asks the window manager for, in its Motif
# hints: the close box, neither minimise nor maximise.
check_wm_buttons() {
    local window=$1 hints flags functions
    hints=$(xprop -id "$window" _MOTIF_WM_HINTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ',')
    read -r flags functions _ <<<"$hints"
    [ -n "$functions" ] && (( flags & 1 )) || fail "window $window leaves its buttons to the window manager: $hints"
    (( functions & 0x20 )) || fail "window $window cannot be closed: $hints"
    (( (functions & 0x18) == 0 )) || fail "window $window asks for minimise or maximise: $hints"
}

# The window states "Normal", "Iconic" reported so far in the xprop -spy output $spy.
states() { grep -o "window state: [A-Za-z]*" "$spy" | cut -d' ' -f3; }

# Openbox offers minimising whatever a window asks for: window $1, minimised
# all the same, comes straight back. Its WM_STATE is watched as it changes:
# after the first report, one change to Iconic and one back to Normal (read
# as Normal twice when the window is back before the first is read).
check_comes_back() {
    [ "$wm" = openbox ] || return 0
    local window=$1 spy="$E2E_DIR/wm_state" spy_pid
    xprop -spy -id "$window" WM_STATE >"$spy" 2>/dev/null &
    spy_pid=$!
    E2E_PIDS="$E2E_PIDS $spy_pid"
    wait_until 20 eval '[ "$(states)" = Normal ]' || fail "no WM_STATE on window $window"
    xdotool windowminimize "$window"
    wait_until 20 eval '[ "$(states | wc -l)" -ge 3 ] && [ "$(states | tail -n 1)" = Normal ]' \
        || fail "window $window, minimised, did not come back: $(states | tr '\n' ' ')"
    kill "$spy_pid" 2>/dev/null || true
}

# A dialog chosen from the main menu, closed by Enter (its default button).
open_main_menu "$pid" "$win"
choose_menu_entry 关于
wait_window_named 关于
about=$NAMED
wait_frame_centred "$about"
check_wm_buttons "$about"
check_comes_back "$about"
press_return "$about"
wait_no_window_named 关于

# The pointer leaves the menu button: a move with --sync to where the pointer
# already is waits for a motion that never comes.
xdotool mousemove --sync 700 700
open_main_menu "$pid" "$win"
choose_menu_entry 纪念日提醒
wait_window_named 纪念日提醒
editor=$NAMED
wait_frame_centred "$editor"
check_wm_buttons "$editor"
# Enter in the date field presses "确定(&S)", which stores and closes.
click_in "$editor" $((66 + 60)) $((264 + 12))
wait_focus "$editor"
press_keys Return
wait_no_window_named 纪念日提醒

# A blank task is refused in a box over the task dialog.
click_task_button 添加
wait_window_named 新建任务
dialog=$NAMED
wait_frame_centred "$dialog"
check_wm_buttons "$dialog"
click_in "$dialog" $((23 + 140)) $((157 + 50))        # the empty text field
wait_focus "$dialog"
press_keys alt+s
wait_until 20 eval 'box=$(boxes_of "$pid" "$win" | grep -vx "$dialog" | head -n 1); [ -n "$box" ]' \
    || fail "no refusal box"
title=$(window_title "$box")
[ "$title" = " " ] || fail "the refusal box is titled \"$title\", not blank"
wait_frame_centred "$box" "$(frame_geometry "$dialog")"
check_wm_buttons "$box"
press_return "$box"
wait_until 20 eval '[ -z "$(boxes_of "$pid" "$win" | grep -vx "$dialog")" ]' || fail "the refusal box stays open"
click_in "$dialog" $((230 + 37)) $((277 + 12))        # "取消"
wait_no_window_named 新建任务

stop_app "$pid"
echo "dialog frames${wm:+ ($wm)}: ok"
