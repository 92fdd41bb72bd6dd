#!/usr/bin/env bash
# Docking and auto-hide of the real window, under a bare X server or, with
# "openbox" after the program, under that window manager: dragged by its
# caption against the top edge, the window slides out when the pointer leaves
# it until 4 pixels are left on screen, and back in when the pointer comes onto
# them; then the same at the right edge.
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"
if [ "${2:-}" = openbox ]; then start_openbox; fi

start_app
pid=$LAST_PID
wait_main_window_of "$pid"
win=$WIN

wait_corner() { wait_window_corner "$win" "$1" "$2"; }

# Drags with the left button from ($1, $2) to ($3, $4) through the point between.
drag() {
    xdotool mousemove --sync "$1" "$2" mousedown 1
    xdotool mousemove --sync $((($1 + $3) / 2)) $((($2 + $4) / 2))
    xdotool mousemove --sync "$3" "$4" mouseup 1
}

wait_corner 0 0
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

stop_app "$pid"
echo "docking${2:+ ($2)}: ok"
