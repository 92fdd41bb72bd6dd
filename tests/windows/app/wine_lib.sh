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

wine_cleanup() {
    local status=$?
    if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
        "$WINESERVER" -k 2>/dev/null || true
        timeout 20 "$WINESERVER" -w 2>/dev/null || true
    fi
    (exit "$status")
    e2e_cleanup
}

wine_setup() {
    local program=$1 helper=$2 template=$3
    shift 3
    e2e_setup "$program" "$@"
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

# Runs a Windows program of the prefix ("reg", a test program) in the
# foreground, its output on stdout.
wine_run() { "$WINE" "$@" 2>/dev/null; }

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
