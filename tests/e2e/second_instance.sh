#!/usr/bin/env bash
# A second copy shows its refusal and ends without touching either file.
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

# One run so that both files exist.
start_app
first=$LAST_PID
wait_main_window_of "$first"
stop_app "$first"
[ -f "$APPDIR/vkoset.trvi" ] && [ -f "$APPDIR/vkomtpn.db" ] || fail "files missing after first run"

start_app
first=$LAST_PID
wait_main_window_of "$first"
before=$(md5sum "$APPDIR/vkoset.trvi" "$APPDIR/vkomtpn.db")

start_app
second=$LAST_PID
# The box, not a main window: the second copy never builds its window.
expect_refusal_box "$second" "second copy"
[ "$EXIT_CODE" = 0 ] || fail "second copy exit code $EXIT_CODE"

after=$(md5sum "$APPDIR/vkoset.trvi" "$APPDIR/vkomtpn.db")
[ "$before" = "$after" ] || fail "files changed by the second copy"
kill -0 "$first" || fail "first copy ended"
stop_app "$first"
echo "second_instance: ok"
