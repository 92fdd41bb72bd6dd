#!/usr/bin/env bash
# The system's close command, Alt+F4, on the main window ends the program as
# its close box does, storing where the window stands: under a bare X server,
# where the keys reach the window, and with "openbox" after the program under
# that window manager, which takes the keys and drops the command for a
# dock-type window.
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
if [ "${2:-}" = openbox ]; then start_openbox; fi

start_app
pid=$LAST_PID
wait_main_window_of "$pid"
win=$WIN
# A click on the caption gives the window the keyboard focus.
click_at 100 10
wait_until 20 eval '[ "$(xdotool getwindowfocus 2>/dev/null)" = "$win" ]' \
    || fail "the window did not take the focus: $(xdotool getwindowfocus 2>/dev/null)"
# The keys are held down as a hand holds them, until the program has ended:
# where a window manager takes them, the program asks the X server whether
# they are down, and a press and release sent at once may be over by then.
xdotool keydown alt+F4
wait_exit "$pid"
xdotool keyup alt+F4
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after Alt+F4"
settings_has "pos_top=0" || fail "no settings stored: $(cat "$APPDIR/vkoset.trvi" 2>/dev/null)"
echo "close keys${2:+ ($2)}: ok"
