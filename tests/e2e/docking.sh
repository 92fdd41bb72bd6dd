#!/usr/bin/env bash
# Docking and auto-hide of the real window, under a bare X server or, with
# "openbox" after the program, under that window manager: dragged by its
# caption against the top edge, the window slides out when the pointer leaves
# it until 4 pixels are left on screen, and back in when the pointer comes onto
# them; then the same at the right edge. Docked at the top again, it stays
# while its menu and the box chosen from it are open. Resized from outside,
# the window takes its size back.
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
if [ "${2:-}" = openbox ]; then start_openbox; fi

start_app
pid=$LAST_PID
wait_main_window_of "$pid"
win=$WIN

wait_corner() { wait_window_corner "$win" "$1" "$2"; }

wait_corner 0 0
# Without a window manager nothing holds the window to its fixed size.
xdotool windowsize "$win" 500 300
wait_window_size "$win" 328x560
# The caption, grabbed 100 pixels right of the corner, pulled past the top.
drag 100 10 600 3
wait_corner 500 0
xdotool mousemove --sync 900 700
wait_corner 500 -556
# The bottom 4 rows of the window are left at the top of the screen.
xdotool mousemove --sync 600 2
wait_corner 500 0

# Past the right edge, well clear of the corners.
drag 600 10 1270 110
wait_corner 952 100
xdotool mousemove --sync 100 400
wait_corner 1276 100
xdotool mousemove --sync 1278 400
wait_corner 952 100

# Back at the top, far from the screen's middle where boxes open. The main
# menu drops below the window: while it, or the box chosen from it, is open
# the window stays, though the pointer is off it; the watch resumes once the
# box has closed.
drag 1052 110 1000 3
wait_corner 900 0
# Points the pointer at the last entry of the open main menu, "关闭软件",
# below the window.
point_at_last_entry() {
    local menu X Y WIDTH HEIGHT SCREEN WINDOW
    menu=$(main_menu_of "$pid" "$win") || fail "the main menu is not open"
    window_geometry "$menu"
    [ $((Y + HEIGHT - 12)) -ge 560 ] || fail "the main menu's last entry is not below the window"
    xdotool mousemove --sync $((X + 30)) $((Y + HEIGHT - 12))
}
open_main_menu "$pid" "$win"
point_at_last_entry
# "关于" is the entry above.
press_keys Up Return
wait_window_named 关于
about=$NAMED
[ "$(window_corner "$win")" = "900 0" ] || fail "the window left its place while its menu was open"
press_return "$about"
wait_no_window_named 关于
wait_corner 900 -556
xdotool mousemove --sync 1000 2
wait_corner 900 0

# "关闭软件" chosen in the menu stores the place the window is docked at.
open_main_menu "$pid" "$win"
point_at_last_entry
xdotool click 1
wait_exit "$pid"
[ "$EXIT_CODE" = 0 ] || fail "exit code $EXIT_CODE after 关闭软件"
settings_has "pos_top=0" || fail "pos_top is not 0: $(grep pos_ "$APPDIR/vkoset.trvi")"
settings_has "pos_left=900" || fail "pos_left is not 900: $(grep pos_ "$APPDIR/vkoset.trvi")"
echo "docking${2:+ ($2)}: ok"
