#!/usr/bin/env bash
# A birthday kept by the lunar calendar, stored on its Gregorian day in a leap
# month (2020-05-23, 闰四月初一), is announced five days before 四月初一 of the
# next lunar year, 2021-05-12, and not five days before 2021-05-23. The
# program runs under libfaketime, which fakes the date it reads while its
# timers keep real time.
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

libfaketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)
[ -n "$libfaketime" ] || fail "libfaketime is not installed (the Debian package faketime)"

create_data_file
# The birthday first; then, due on the later day, an anniversary kept once,
# whose window opens after the birthday's would: one window alone shows that
# the birthday was not announced with it.
sql "INSERT INTO zor_jnr (sDate, sourcebz, txDays, sState, Desc) VALUES ('2020-05-23', '2', '05', '开启', '农历生日')"
sql "INSERT INTO zor_jnr (sDate, sourcebz, txDays, sState, Desc) VALUES ('2021-05-23', '0', '05', '开启', '公历那天')"

# Starts the program on the faked date $1 (YYYY-MM-DD); its pid is in $pid.
start_on() {
    LD_PRELOAD=$libfaketime FAKETIME="@$1 10:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 \
        ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" start_app
    pid=$LAST_PID
    wait_main_window_of "$pid"
}

# The reminder windows on screen.
reminders() { xdotool search --onlyvisible --name "^纪念日提醒\$" 2>/dev/null | wc -l; }

# On each day exactly one reminder opens: the birthday's on the lunar day, the
# other one's on the Gregorian day. The month view selects the faked today.
for day in 2021-05-07 2021-05-18; do
    start_on "$day"
    wait_day_selected "$day"
    wait_window_named "纪念日提醒"
    [ "$(reminders)" = 1 ] || fail "$day: $(reminders) reminder windows"
    stop_app "$pid"
done

echo "lunar_anniversary: ok"
