#!/usr/bin/env bash
# The Debian package and the Linux download as users install them.
# The package passes lintian without an error (its other tags are printed),
# its metadata passes appstreamcli, its menu entry desktop-file-validate, and
# apt resolves its dependencies here. Unpacked into a folder of its own, it
# runs as a plain user under Xvfb: its window carries the icon, its files go to
# the user's $XDG_DATA_HOME/Kelvara and nothing is written beside the program;
# the helper's entries start /usr/bin/kelvara and name the themed icon. The
# tar.gz unpacked into a read-only folder does the same, its entries naming
# the program and the icon file beside it.
# Arguments: the .deb, the .tar.gz.
deb=$(realpath "$1") tarball=$(realpath "$2")
source "$(dirname "$0")/../e2e/lib.sh"
# The program is chosen below; the copy e2e_setup makes is not used.
e2e_setup /bin/true

# --- The package's own checks ---------------------------------------------------------
lintian --fail-on error --tag-display-limit 0 "$deb" 2>/dev/null >"$E2E_DIR/lintian.log" \
    || { cat "$E2E_DIR/lintian.log" >&2; fail "lintian reports an error"; }
if [ -s "$E2E_DIR/lintian.log" ]; then
    echo "lintian's remaining tags:"
    cat "$E2E_DIR/lintian.log"
fi
root="$E2E_DIR/root"
dpkg-deb -x "$deb" "$root"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >"$E2E_DIR/appstream.log" 2>&1 \
    || { cat "$E2E_DIR/appstream.log" >&2; fail "appstreamcli rejects the metadata"; }
for entry in "$root"/usr/share/applications/*.desktop; do
    desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
    grep -qx "Icon=kelvara" "$entry" || fail "$entry names no themed icon"
done
[ -f "$root/usr/share/icons/hicolor/16x16/apps/kelvara.png" ] || fail "no 16-pixel icon in the theme"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/kelvara.svg" ] || fail "no scalable icon in the theme"
[ -f "$root/usr/share/man/man1/kelvara.1.gz" ] || fail "no manual page"
apt-get install --simulate "$deb" >"$E2E_DIR/apt.log" 2>&1 \
    || { cat "$E2E_DIR/apt.log" >&2; fail "apt cannot resolve the package's dependencies"; }

# --- Run as a plain user ----------------------------------------------------------------
unset XDG_DATA_HOME
export XDG_CONFIG_HOME="$HOME/.config"
mkdir -p "$HOME/Desktop"
as_plain_user
data="$HOME/.local/share/Kelvara"

# Starts $APP as the plain user and checks what it leaves: the main window with
# its icon (and the window class $3 when given), the data files in $data (made
# private), nothing new in folder $1. $2 names the case in a failure.
run_and_check() {
    local folder=$1 what=$2 class=${3:-} before pid
    before=$(find "$folder" -printf '%p %s %T@\n' | sort)
    rm -rf "$data"
    start_as_user
    pid=$LAST_PID
    wait_main_window_of "$pid"
    xprop -id "$WIN" -notype 32c _NET_WM_ICON | grep -q '= [0-9]' || fail "$what: the window has no icon"
    # The menu entry's StartupWMClass is how a desktop ties the window to it.
    [ -z "$class" ] || xprop -id "$WIN" WM_CLASS | grep -qF "\"$class\"" \
        || fail "$what: window class $(xprop -id "$WIN" WM_CLASS), not $class"
    stop_app "$pid"
    [ -f "$data/vkomtpn.db" ] || fail "$what: no data file in $data"
    [ -f "$data/vkoset.trvi" ] || fail "$what: no settings file in $data"
    [ "$(stat -c %a "$data")" = 700 ] || fail "$what: $data has mode $(stat -c %a "$data")"
    [ "$(find "$folder" -printf '%p %s %T@\n' | sort)" = "$before" ] || fail "$what: files written in $folder"
}

# Runs the helper $1 as the plain user with both entries wanted, then checks
# that both pass desktop-file-validate, start $2 and name the icon $3.
check_entries() {
    local helper=$1 start=$2 icon=$3 entry
    # Truncated, not replaced: the file stays the plain user's.
    printf '[option]\r\ndesktoplink=1\r\nautorun=1\r\n' >"$data/vkoset.trvi"
    "${APP_PREFIX[@]}" "$helper" || fail "$helper failed"
    for entry in "$HOME/Desktop/Kelvara.desktop" "$XDG_CONFIG_HOME/autostart/Kelvara.desktop"; do
        [ -f "$entry" ] || fail "$helper wrote no $entry"
        desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
        grep -qxF "Exec=\"$start\"" "$entry" || fail "$entry starts $(grep '^Exec=' "$entry")"
        grep -qxF "Icon=$icon" "$entry" || fail "$entry names the icon $(grep '^Icon=' "$entry" || echo none)"
    done
}

# The installed program keeps its data in the user's folder even where it may
# write beside itself.
[ -z "${APP_PREFIX[*]}" ] || chown -R nobody "$root/usr/lib/kelvara"
chmod u+w "$root/usr/lib/kelvara"
APP="$root/usr/bin/kelvara"
run_and_check "$root" "installed" "$(sed -n 's/^StartupWMClass=//p' "$root"/usr/share/applications/*.desktop)"
check_entries "$root/usr/lib/kelvara/grv_reg" /usr/bin/kelvara kelvara

portable="$E2E_DIR/portable"
mkdir "$portable"
tar -xzf "$tarball" -C "$portable"
folder=$(echo "$portable"/Kelvara-*)
[ -f "$folder/kelvara.png" ] || fail "no icon file beside the portable program"
chmod -R a-w "$portable"
APP="$folder/Kelvara"
run_and_check "$portable" "portable in a read-only folder"
check_entries "$folder/grv_reg" "$folder/Kelvara" "$folder/kelvara.png"
chmod -R u+w "$portable"
echo "installed_package: ok"
