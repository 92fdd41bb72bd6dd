#!/usr/bin/env bash
# First start in an empty folder creates the data file and opens at (0, 0);
# SIGTERM runs the shutdown step (settings written) and exits 0.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

start_app
pid=$LAST_PID
wait_main_window_of "$pid"
win=$WIN

[ -f "$APPDIR/vkomtpn.db" ] || fail "data file not created"
tables=$(sql "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name" | tr '\n' ' ')
[ "$tables" = "zor_config zor_jnr zor_note zor_schedule " ] || fail "tables: $tables"
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$X" = 0 ] && [ "$Y" = 0 ] || fail "window at $X,$Y"

kill -TERM "$pid"
wait_exit "$pid"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after SIGTERM"
[ -f "$APPDIR/vkoset.trvi" ] || fail "settings not written on SIGTERM"
grep -q $'^pos_top=0\r$' "$APPDIR/vkoset.trvi" || fail "pos_top not written"
grep -q $'^pos_left=0\r$' "$APPDIR/vkoset.trvi" || fail "pos_left not written"
echo "startup_shutdown: ok"
