#!/usr/bin/env bash
# First start in an empty folder creates the data file and opens at (0, 0);
# SIGTERM runs the shutdown step (settings written) and exits 0.
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

start_app
pid=$LAST_PID
wait_main_window_of "$pid"
win=$WIN

[ -f "$APPDIR/vkomtpn.db" ] || fail "data file not created"
tables=$(sql "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name" | tr '\n' ' ')
[ "$tables" = "zor_config zor_jnr zor_note zor_schedule " ] || fail "tables: $tables"
[ "$(window_corner "$win")" = "0 0" ] || fail "window at $(window_corner "$win")"

stop_app "$pid"
[ -f "$APPDIR/vkoset.trvi" ] || fail "settings not written on SIGTERM"
settings_has pos_top=0 || fail "pos_top not written"
settings_has pos_left=0 || fail "pos_left not written"
echo "startup_shutdown: ok"
