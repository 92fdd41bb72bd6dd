#!/usr/bin/env bash
# The downloads as a user gets them: each unpacked into a new folder and its
# program started from there (the Windows one under Wine), until its main
# window shows; the data file appears beside the program. The Windows program
# carries Qt's Chinese texts: a second start's refusal box has "确定".
# Arguments: the Linux .tar.gz, the Windows .zip, a prepared Wine prefix
# (scripts/test-windows makes one), the clipboard reader of the Windows tests.
source "$(dirname "$0")/../windows/app/wine_lib.sh"
linux_download=$1 windows_download=$2 template=$3 clipboard_reader=$4
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
tar -xzf "$linux_download" -C "$unpacked"
mkdir "$unpacked/windows"
python3 -m zipfile -e "$windows_download" "$unpacked/windows"
linux_program=$(echo "$unpacked"/Kelvara-*/Kelvara)
windows_program=$(echo "$unpacked"/windows/Kelvara-*/Kelvara.exe)
[ -x "$linux_program" ] || fail "no Kelvara in the Linux download"
[ -f "$windows_program" ] || fail "no Kelvara.exe in the Windows download"
[ -f "$(dirname "$windows_program")/grv_reg.exe" ] || fail "no grv_reg.exe in the Windows download"
[ -x "$(dirname "$linux_program")/grv_reg" ] || fail "no grv_reg in the Linux download"

# Wine first: wine_setup copies the program into a folder of its own.
wine_setup "$windows_program" "$(dirname "$windows_program")/grv_reg.exe" "$template"
trap 'status=$?; rm -rf "$unpacked"; wine_cleanup "$status"' EXIT
start_app
pid=$LAST_PID
wait_main_window_of "$pid"
[ -f "$APPDIR/vkomtpn.db" ] || fail "Kelvara.exe made no data file"
main=$WIN
start_app
second=$LAST_PID
expect_chinese_ok_button "$second" "$clipboard_reader"
answer_boxes_until_exit "$second"
quit_from_menu "$pid" "$main"

# The Linux program where it was unpacked, on the same display.
APPDIR=$(dirname "$linux_program")
APP=$linux_program
APP_RUNNER=
start_app
pid=$LAST_PID
wait_main_window_of "$pid"
[ -f "$APPDIR/vkomtpn.db" ] || fail "Kelvara made no data file"
stop_app "$pid"
echo "unpack_and_start: ok"
