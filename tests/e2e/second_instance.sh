#!/usr/bin/env bash
# A second copy shows its refusal and ends without touching either file.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

# One run so that both files exist.
start_app
first=$LAST_PID
wait_window_of "$first" >/dev/null
kill -TERM "$first"; wait_exit "$first"
[ -f "$APPDIR/vkoset.trvi" ] && [ -f "$APPDIR/vkomtpn.db" ] || fail "files missing after first run"

start_app
first=$LAST_PID
wait_window_of "$first" >/dev/null
before=$(md5sum "$APPDIR/vkoset.trvi" "$APPDIR/vkomtpn.db")

start_app
second=$LAST_PID
box=$(wait_window_of "$second")
# The box, not a main window: the second copy never builds its window.
eval "$(xdotool getwindowgeometry --shell "$box")"
[ "$WIDTH" != 328 ] || fail "second copy showed a main window"
# Qt may replace the box's X window while it settles: press Return on
# whatever window the copy shows until it ends.
for i in $(seq 50); do
    kill -0 "$second" 2>/dev/null || break
    box=$(xdotool search --onlyvisible --pid "$second" 2>/dev/null | head -n 1 || true)
    [ -n "$box" ] && xdotool key --window "$box" Return 2>/dev/null || true
    sleep 0.2
done
wait_exit "$second"
[ "$EXIT_CODE" = 0 ] || fail "second copy exit code $EXIT_CODE"

after=$(md5sum "$APPDIR/vkoset.trvi" "$APPDIR/vkomtpn.db")
[ "$before" = "$after" ] || fail "files changed by the second copy"
kill -0 "$first" || fail "first copy ended"
kill -TERM "$first"; wait_exit "$first"
echo "second_instance: ok"
