#!/usr/bin/env bash
# A data file that is not ours (empty, or not SQLite) stops the start: a box,
# exit status 1 once it is answered, the file byte for byte as it was, and no
# settings file or any other file written.
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

for content in empty garbage; do
    rm -f "$APPDIR/vkomtpn.db" "$APPDIR/vkoset.trvi"
    case $content in
        empty) : >"$APPDIR/vkomtpn.db" ;;
        garbage) seq 1000 >"$APPDIR/vkomtpn.db" ;;
    esac
    before=$(md5sum <"$APPDIR/vkomtpn.db")

    start_app
    pid=$LAST_PID
    expect_refusal_box "$pid" "$content"
    [ "$EXIT_CODE" = 1 ] || fail "$content: exit code $EXIT_CODE"

    [ "$(md5sum <"$APPDIR/vkomtpn.db")" = "$before" ] || fail "$content: data file changed"
    files=$(ls -A "$APPDIR" | tr '\n' ' ')
    [ "$files" = "Kelvara vkomtpn.db " ] || fail "$content: folder holds $files"
done
echo "foreign_data_file: ok"
