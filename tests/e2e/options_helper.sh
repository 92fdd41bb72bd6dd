#!/usr/bin/env bash
# The real Kelvara and grv_reg side by side in a program folder, with a private
# home: the task tab's "提醒" opens the options dialog, the reminder is ticked
# and confirmed; the settings file then holds the values, and the helper,
# started by the confirmation, has written the autostart entry and the
# desktop shortcut (a new settings file wants both).
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
install_helper "$2"
printf '[option]\r\ntaskhint_use=0\r\n' >"$APPDIR/vkoset.trvi"
autostart=$AUTOSTART_ENTRY
shortcut=$DESKTOP_ENTRY

start_app
pid=$LAST_PID
wait_main_window_of "$pid"
main=$WIN

click_task_button "提醒"
wait_box_of "$pid" "$main"
dialog=$BOX
[ "$(xdotool getwindowname "$dialog")" = "任务提醒" ] || fail "dialog caption '$(xdotool getwindowname "$dialog")'"
[ -e "$autostart" ] && fail "autostart entry before the confirmation"

# The page's check box has the keys; Enter presses "确定(&S)".
xdotool windowfocus --sync "$dialog"
xdotool key space
xdotool key Return

wait_until 15 settings_has "taskhint_use=1" || fail "settings file: $(cat "$APPDIR/vkoset.trvi")"
for line in desktoplink=1 autorun=1 taskhint_time=2 form_blend=255; do
    settings_has "$line" || fail "no $line in: $(cat "$APPDIR/vkoset.trvi")"
done
# The helper runs after the settings file is written, as a process of its own.
wait_until 20 test -e "$autostart" || fail "the helper wrote no autostart entry"
grep -qx "Exec=\"$APPDIR/Kelvara\"" "$autostart" || fail "autostart entry: $(cat "$autostart")"
wait_until 20 test -e "$shortcut" || fail "the helper wrote no desktop shortcut"
grep -qx "Path=$APPDIR/" "$shortcut" || fail "shortcut: $(cat "$shortcut")"
wait_no_box_of "$pid" "$main"

stop_app "$pid"
echo "options_helper: ok"
