#!/usr/bin/env bash
# A second copy shows its refusal and ends without touching either file. The
# box lies on top of the running copy's window, which stands in the middle of
# the screen where the box opens; with "openbox" after the program also under
# that window manager, which keeps ordinary windows beneath that one.
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
if [ "${2:-}" = openbox ]; then start_openbox; fi

# One run so that both files exist.
start_app
first=$LAST_PID
wait_main_window_of "$first"
stop_app "$first"
[ -f "$APPDIR/vkoset.trvi" ] && [ -f "$APPDIR/vkomtpn.db" ] || fail "files missing after first run"
# The running copy opens in the middle of the screen.
sed -i -e 's/^pos_left=.*/pos_left=476\r/' -e 's/^pos_top=.*/pos_top=120\r/' "$APPDIR/vkoset.trvi"

start_app
first=$LAST_PID
wait_window_of "$first"
main=$WIN
wait_window_corner "$main" 476 120
before=$(md5sum "$APPDIR/vkoset.trvi" "$APPDIR/vkomtpn.db")

start_app
second=$LAST_PID
wait_window_of "$second"
wait_box_placed "$WIN" "$main"
# The box, not a main window: the second copy never builds its window.
expect_refusal_box "$second" "second copy"
[ "$EXIT_CODE" = 0 ] || fail "second copy exit code $EXIT_CODE"

after=$(md5sum "$APPDIR/vkoset.trvi" "$APPDIR/vkomtpn.db")
[ "$before" = "$after" ] || fail "files changed by the second copy"
kill -0 "$first" || fail "first copy ended"
stop_app "$first"
echo "second_instance${2:+ ($2)}: ok"
