#!/usr/bin/env bash
# A program folder the user may not write (unpacked under /opt by root, or a
# read-only mount): the program keeps its files in the user's data folder,
# made private, and writes nothing beside itself. When that folder cannot be
# used either, start-up ends with a box and writes nothing anywhere.
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

unset XDG_DATA_HOME
as_plain_user
chmod 0555 "$APPDIR"
data="$HOME/.local/share/Kelvara"

start_as_user
pid=$LAST_PID
wait_main_window_of "$pid"
stop_app "$pid"
[ -f "$data/vkomtpn.db" ] || fail "no data file in $data"
[ -f "$data/vkoset.trvi" ] || fail "no settings file in $data"
[ "$(stat -c %a "$data")" = 700 ] || fail "$data has mode $(stat -c %a "$data")"
[ "$(ls -A "$APPDIR")" = Kelvara ] || fail "written beside the program: $(ls -A "$APPDIR" | tr '\n' ' ')"

# The next start finds the same data.
sqlite3 "$data/vkomtpn.db" "INSERT INTO zor_schedule (sDate, lb, sState, sItem) VALUES ('$(day_key "$E2E_DAY")', 'A', '进行中', 'e2e 今天')"
start_as_user
pid=$LAST_PID
wait_main_window_of "$pid"
wait_pixel 300 "$(row_y 1)" "$open_colour"
stop_app "$pid"

# Neither folder can be used.
locked="$E2E_DIR/locked"
mkdir "$locked"
chmod 0555 "$locked"
export XDG_DATA_HOME="$locked"
start_as_user
pid=$LAST_PID
expect_refusal_box "$pid" "no usable folder"
[ "$EXIT_CODE" = 1 ] || fail "no usable folder: exit code $EXIT_CODE"
[ -z "$(ls -A "$locked")" ] || fail "written into $locked: $(ls -A "$locked")"
[ "$(ls -A "$APPDIR")" = Kelvara ] || fail "written beside the program: $(ls -A "$APPDIR" | tr '\n' ' ')"
echo "readonly_program_folder: ok"
