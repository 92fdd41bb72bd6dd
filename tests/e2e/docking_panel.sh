#!/usr/bin/env bash
# Docking beside a panel: under openbox with a 30-pixel panel along the bottom
# of the screen (a window that reserves the space with _NET_WM_STRUT, as a task
# bar does), the work area ends 30 pixels above the screen's bottom. The
# window dragged down stops on the panel, slides out until its 4-pixel strip
# is left just above it, comes back when the pointer is on the strip, and
# reopens above the panel after a shutdown while slid out.
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
start_openbox

# The panel: any window that reserves the bottom 30 rows.
xmessage -geometry 1280x30+0+770 -name kelvara_panel " " >/dev/null 2>&1 &
E2E_PIDS="$E2E_PIDS $!"
wait_window_named kelvara_panel
panel=$NAMED
xprop -id "$panel" -f _NET_WM_STRUT 32c -set _NET_WM_STRUT 0,0,0,30
wait_until 20 eval '[ "$(work_area)" = "0 0 1280 770" ]' || fail "the work area is $(work_area), not 0 0 1280 770"

start_app
pid=$LAST_PID
wait_main_window_of "$pid"
win=$WIN
wait_corner() { wait_window_corner "$win" "$1" "$2"; }

wait_corner 0 0
# Pulled past the bottom: the window's bottom edge stops at the panel.
drag 100 10 600 500
wait_corner 500 $((770 - 560))
xdotool mousemove --sync 900 100
# Slid out, the top 4 rows show above the panel.
wait_corner 500 $((770 - 4))
xdotool mousemove --sync 600 768
wait_corner 500 $((770 - 560))
xdotool mousemove --sync 900 100
wait_corner 500 $((770 - 4))

# Ended while slid out, it stores that place and reopens above the panel.
stop_app "$pid"
settings_has "pos_top=766" || fail "pos_top is not 766: $(grep pos_ "$APPDIR/vkoset.trvi")"
start_app
pid=$LAST_PID
wait_window_of "$pid"
wait_window_corner "$WIN" 500 $((770 - 560))
stop_app "$pid"
echo "docking beside a panel: ok"
