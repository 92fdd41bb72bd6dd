# Shared steps of the scripts that run the real Kelvara.exe under Wine: the
# end-to-end library (a private X server, waits on windows and pixels), plus a
# Wine prefix of the test's own, copied from the one scripts/test-windows
# prepared (Wine's X11 driver, the program's Windows fonts mapped to installed
# ones), and a program folder whose name has a blank and Chinese characters.
# Usage: source this file, then `wine_setup "$@"`: Kelvara.exe, grv_reg.exe,
# the prepared prefix, then the script's own arguments.
source "$(dirname "${BASH_SOURCE[0]}")/../../e2e/lib.sh"

WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
# Wine gives no X window the keyboard focus (see wait_focus).
X_FOCUS_FOLLOWS_WINDOWS=false

# Ends Wine's processes of the test's prefix, then everything e2e_cleanup
# ends. $1 is the script's exit status when a cleanup of its own calls this one.
wine_cleanup() {
    local status=${1:-$?}
    set +e
    if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
        timeout 20 "$WINESERVER" -k 2>/dev/null
        timeout 20 "$WINESERVER" -w 2>/dev/null
    fi
    e2e_cleanup "$status"
}

wine_setup() {
    local program=$1 helper=$2 template=$3
    shift 3
    e2e_setup "$program" "$@"
    # A rerun after a change of date takes all the arguments again.
    E2E_ARGS=("$program" "$helper" "$template" "$@")
    trap wine_cleanup EXIT
    [ -f "$template/system.reg" ] || fail "no prepared Wine prefix in $template: run scripts/test-windows"
    export WINEPREFIX="$E2E_DIR/prefix"
    cp -a "$template" "$WINEPREFIX"
    # Wine reads the program's path with the host's character set: UTF-8,
    # whatever the machine's locale.
    export LC_ALL=C.UTF-8
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
    APPDIR="$E2E_DIR/程序 目录"
    mkdir "$APPDIR"
    cp "$program" "$APPDIR/Kelvara.exe"
    cp "$helper" "$APPDIR/grv_reg.exe"
    APP="$APPDIR/Kelvara.exe"
    # start_app starts it through Wine's loader, which becomes the Windows
    # process itself: the pid in $LAST_PID is the program's, and its exit
    # status the program's exit code.
    APP_RUNNER=$WINE
}

# Linux's sqlite3 and the SQLite inside Kelvara.exe do not see each other's
# locks (Wine's file locks are its own), so sqlite3 would read a file
# Kelvara.exe is writing, and could even take its journal for one left by a
# crash and roll it back. The data file is read with sql only while no
# Kelvara.exe of the test runs.
sql() {
    local pid
    for pid in ${E2E_PIDS:-}; do
        ! kill -0 "$pid" 2>/dev/null || fail "the data file was to be read while process $pid, which may write it, runs"
    done
    sqlite3 "$APPDIR/vkomtpn.db" "$@"
}

# Reads the data file while Kelvara.exe runs but has finished what it was
# doing (the window shows the outcome of the last action): opened immutable,
# sqlite3 takes no lock and never looks at a journal, so it cannot disturb
# Kelvara.exe, and reads what is on disk.
sql_between_actions() {
    local path=${APPDIR// /%20}/vkomtpn.db
    sqlite3 "file:$path?immutable=1" "$@"
}

# Runs a Windows program of the prefix ("reg", a test program) in the
# foreground, its output on stdout; one that has not ended within 60 s fails.
wine_run() { timeout 60 "$WINE" "$@" 2>/dev/null; }

# Process $1 shows a message box as its only window: the box is copied with
# Ctrl+C, as Qt's boxes allow, and the copy, read from the prefix's clipboard
# by $2 (tests/windows/clipboard_text.cpp), must name the button "确定": Qt's
# own texts are Chinese in the Windows program. The box stays open.
expect_chinese_ok_button() {
    local pid=$1 reader=$2 copied
    wait_window_of "$pid"
    click_in "$WIN" 10 10
    wait_until 20 eval 'xdotool key ctrl+c; copied=$(wine_run "$reader"); [[ "$copied" == *确定* ]]' \
        || fail "the box's button is not \"确定\": the box copies as \"$(wine_run "$reader")\""
}

# With no window manager, Wine draws a dialog's frame and caption itself,
# inside the dialog's X window: clicks at ($4, $5) of the client area of
# window $1 are shifted by the frame's width and the caption's height, which
# follow from the client area's size $2 x $3.
click_in_client() {
    local X Y WIDTH HEIGHT SCREEN WINDOW border top
    window_geometry "$1"
    border=$(((WIDTH - $2) / 2))
    top=$((HEIGHT - $3 - border))
    click_at $((X + border + $4)) $((Y + top + $5))
}

# Ends process $1 as a user does, by "关闭软件" of the menu of its main window
# $2, and waits until it has ended with status 0.
quit_from_menu() {
    open_main_menu "$1" "$2"
    choose_menu_entry "关闭软件"
    wait_exit "$1" 30
    [ "$EXIT_CODE" = 0 ] || fail "$APP ended with $EXIT_CODE after 关闭软件"
}

# Adds a task with the text $3 through the dialog of "添加" of main window $2
# of process $1, and waits until the dialog has closed.
add_task_in_dialog() {
    local dialog
    click_task_button "添加"
    wait_box_of "$1" "$2"
    dialog=$BOX
    click_in_client "$dialog" 325 315 $((23 + 140)) $((157 + 50))   # the text field
    type_text "$3"
    click_in_client "$dialog" 325 315 $((148 + 37)) $((277 + 12))   # "确定(&S)"
    wait_window_gone "$1" "$dialog"
}
