#!/usr/bin/env bash
# The real Kelvara and grv_reg side by side in a program folder, with a private
# home: the task tab's "提醒" opens the options dialog, the reminder is ticked
# and confirmed; the settings file then holds the values, and the helper,
# started by the confirmation, has written the autostart entry and the
# desktop shortcut (a new settings file wants both).
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
cp "$2" "$APPDIR/grv_reg"
export XDG_CONFIG_HOME="$HOME/.config"
mkdir -p "$HOME/Desktop"
printf '[option]\r\ntaskhint_use=0\r\n' >"$APPDIR/vkoset.trvi"
autostart="$XDG_CONFIG_HOME/autostart/Kelvara.desktop"
shortcut="$HOME/Desktop/Kelvara.desktop"

settings_has() { grep -q "^$1"$'\r$' "$APPDIR/vkoset.trvi"; }

start_app
pid=$LAST_PID
wait_main_window_of "$pid"
main=$WIN

# "提醒": window at (0, 0), client area at (3, 21), task page below the month
# view (254) and the tab bar (23); the fourth button of the row at (163, 199).
xdotool mousemove --sync $((3 + 163 + 22)) $((21 + 254 + 23 + 199 + 12)) click 1
other_window() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        [ "$id" != "$main" ] && { dialog=$id; return 0; }
    done
    return 1
}
wait_until 15 other_window || fail "the options dialog did not open"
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
wait_until 1 test -e "$autostart" || fail "the helper wrote no autostart entry"
grep -qx "Exec=\"$APPDIR/Kelvara\"" "$autostart" || fail "autostart entry: $(cat "$autostart")"
wait_until 1 test -e "$shortcut" || fail "the helper wrote no desktop shortcut"
grep -qx "Path=$APPDIR/" "$shortcut" || fail "shortcut: $(cat "$shortcut")"
other_window && fail "the options dialog is still open"

kill -TERM "$pid"; wait_exit "$pid"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE"
echo "options_helper: ok"
