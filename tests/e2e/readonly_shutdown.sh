#!/usr/bin/env bash
# SIGTERM with a pending change while the data file and the program folder are
# read-only: nobody watches a shutdown, so no box may wait; the program ends by
# itself with a non-zero status and names the failures on standard error.
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

# Permissions do not hold back root: the program then runs as "nobody", which
# owns the folder like a user owns theirs.
if [ "$(id -u)" = 0 ]; then
    chmod 755 "$E2E_DIR"
    chown -R nobody "$APPDIR" "$HOME" "$XDG_RUNTIME_DIR"
    APP_PREFIX=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
else
    APP_PREFIX=()
fi
start_as_user() {
    "${APP_PREFIX[@]}" "$APP" >>"$E2E_DIR/app.log" 2>&1 &
    LAST_PID=$!
    E2E_PIDS="${E2E_PIDS:-} $LAST_PID"
}

start_as_user
pid=$LAST_PID
wait_main_window_of "$pid"
stop_app "$pid"
sql "INSERT INTO zor_schedule (sDate, lb, sState, sItem) VALUES ('$(day_key "$E2E_DAY")', 'A', '进行中', 'e2e 今天')"

start_as_user
pid=$LAST_PID
wait_main_window_of "$pid"
wait_pixel 300 "$(row_y 1)" "$open_colour"
double_click_at 120 "$(row_y 1)"
wait_pixel 300 "$(row_y 1)" "$done_colour"

chmod 0444 "$APPDIR/vkomtpn.db"
chmod 0555 "$APPDIR"
: >"$E2E_DIR/app.log"
main=$WIN
kill -TERM "$pid"
if ! wait_until 30 eval '! kill -0 "$pid" 2>/dev/null'; then
    [ -n "$(boxes_of "$pid" "$main")" ] && fail "after SIGTERM the program waits on a box"
    fail "the program did not end after SIGTERM"
fi
wait_exit "$pid"
[ "$EXIT_CODE" != 0 ] || fail "exit code 0 although nothing could be saved"
grep -q "Failed to" "$E2E_DIR/app.log" || fail "the failed task save is not on standard error"
grep -q "vkoset.trvi" "$E2E_DIR/app.log" || fail "the failed settings write is not on standard error"
chmod 0755 "$APPDIR"
state=$(sql "SELECT sState FROM zor_schedule")
[ "$state" = "进行中" ] || fail "stored state '$state'"
echo "readonly_shutdown: ok"
