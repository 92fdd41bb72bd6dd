#!/usr/bin/env bash
# A second Kelvara.exe finds the first one's named mutex: it shows the refusal
# and ends with 0, touching neither file, while the first keeps running. The
# refusal's button is Qt's own "确定".
# Arguments: Kelvara.exe, grv_reg.exe, the prepared prefix, the clipboard reader.
source "$(dirname "$0")/wine_lib.sh"
wine_setup "$@"
clipboard_reader=$4

start_app
first=$LAST_PID
wait_main_window_of "$first"
main=$WIN
before=$(md5sum "$APPDIR/vkomtpn.db")

start_app
second=$LAST_PID
expect_chinese_ok_button "$second" "$clipboard_reader"
expect_refusal_box "$second" "the second copy"
[ "$EXIT_CODE" = 0 ] || fail "the second copy ended with $EXIT_CODE"

[ "$(md5sum "$APPDIR/vkomtpn.db")" = "$before" ] || fail "the second copy changed the data file"
[ ! -e "$APPDIR/vkoset.trvi" ] || fail "the second copy wrote the settings file"
window_shown "$first" "$main" || fail "the first copy's window is gone"
quit_from_menu "$first" "$main"
echo "wine second_instance: ok"
