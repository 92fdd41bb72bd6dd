#!/usr/bin/env bash
# The first start of Kelvara.exe in an empty folder named "程序 目录": the
# window opens at 0, 0 with the month grid and the lunar texts, laid out as
# the Linux program lays it out (the same pixels wherever no text is drawn),
# and after the same actions (start, "关闭软件") the files beside the exe are
# those the Linux program writes: the settings file byte for byte, the data
# file with the same tables and rows.
# Arguments: Kelvara.exe, grv_reg.exe, the prepared prefix, the Linux Kelvara.
source "$(dirname "$0")/wine_lib.sh"
wine_setup "$@"
linux_program=$4

# Starts the program of $APP, takes a picture of its window once it shows
# today, chosen, with an empty task list, into $1, and ends it from its menu.
first_start_and_close() {
    local picture=$1 pid main
    start_app
    pid=$LAST_PID
    wait_main_window_of "$pid"
    main=$WIN
    [ "$(window_corner "$main")" = "0 0" ] || fail "$APP opened at $(window_corner "$main")"
    [ -f "$APPDIR/vkomtpn.db" ] || fail "$APP made no data file beside itself"
    wait_day_selected "$E2E_DAY"
    wait_pixel 300 "$(row_y 1)" "$done_colour"
    import -silent -window root -crop 328x560+0+0 +repage "$picture"
    quit_from_menu "$pid" "$main"
    [ -f "$APPDIR/vkoset.trvi" ] || fail "$APP wrote no settings file on closing"
}

first_start_and_close "$E2E_DIR/windows.png"
windows_dir=$APPDIR

# The Linux program, the same steps, in a folder of its own on the same screen.
APPDIR="$E2E_DIR/linux"
mkdir "$APPDIR"
cp "$linux_program" "$APPDIR/Kelvara"
APP="$APPDIR/Kelvara"
APP_RUNNER=
# A sanitizer build of it reports Qt's caches, kept until exit, as leaks.
export ASAN_OPTIONS=detect_leaks=0
first_start_and_close "$E2E_DIR/linux.png"

cmp "$windows_dir/vkoset.trvi" "$APPDIR/vkoset.trvi" \
    || fail "the settings files differ: $(diff <(cat -A "$windows_dir/vkoset.trvi") <(cat -A "$APPDIR/vkoset.trvi"))"
dump() { sqlite3 "$1/vkomtpn.db" .dump; }
[ "$(dump "$windows_dir")" = "$(dump "$APPDIR")" ] \
    || fail "the data files differ: $(diff <(dump "$windows_dir") <(dump "$APPDIR"))"

# The layout: every pixel that is of one colour with its four neighbours in
# both pictures must have the same colour in both, within 16 levels a channel
# (the buttons' shading is rounded a little differently). The glyphs, which
# the two font renderers shape a little differently, and their edges are left
# out by that rule; the backgrounds, the boxes, the selection and the list
# are not.
convert "$E2E_DIR/windows.png" "$E2E_DIR/windows.ppm"
convert "$E2E_DIR/linux.png" "$E2E_DIR/linux.ppm"
python3 - "$E2E_DIR/windows.ppm" "$E2E_DIR/linux.ppm" <<'PY' || fail "the layouts differ"
import sys

def read_ppm(path):
    data = open(path, "rb").read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[at + 1:]

w, h, a = read_ppm(sys.argv[1])
w2, h2, b = read_ppm(sys.argv[2])
assert (w, h) == (w2, h2), "the pictures differ in size"
px = lambda img, x, y: img[3 * (y * w + x):3 * (y * w + x) + 3]
flat = lambda img, x, y: all(px(img, x + dx, y + dy) == px(img, x, y)
                             for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
compared, differing = 0, []
for y in range(1, h - 1):
    for x in range(1, w - 1):
        if flat(a, x, y) and flat(b, x, y):
            compared += 1
            if max(abs(p - q) for p, q in zip(px(a, x, y), px(b, x, y))) > 16:
                differing.append((x, y))
print(f"layout: {compared} text-free pixels compared, {len(differing)} differ")
for x, y in differing[:20]:
    print(f"  ({x}, {y}): Windows {px(a, x, y).hex()}, Linux {px(b, x, y).hex()}")
sys.exit(1 if differing or compared < w * h // 2 else 0)
PY
echo "wine first_start: ok"
