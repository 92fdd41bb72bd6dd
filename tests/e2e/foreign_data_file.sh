#!/usr/bin/env bash
# A data file that is not ours (empty, or not SQLite), a link to a data file
# that is not there, or a FIFO at the journal's name stops the start: a box,
# exit status 1 once it is answered, the files as they were, and no settings
# file or any other file written. A signal that ends the box leaves its reason
# on standard error.
source "$(dirname "$0")/lib.sh"
e2e_setup "$@"

# Every entry of the program folder, and the data file's bytes where it is one.
folder_state() {
    ls -l "$APPDIR" | sed 1d
    if [ -f "$APPDIR/vkomtpn.db" ]; then md5sum <"$APPDIR/vkomtpn.db"; fi
}

for content in empty garbage dangling_link fifo_journal; do
    rm -rf "$APPDIR/vkomtpn.db" "$APPDIR/vkomtpn.db-journal" "$APPDIR/vkoset.trvi"
    case $content in
        empty) : >"$APPDIR/vkomtpn.db" ;;
        garbage) seq 1000 >"$APPDIR/vkomtpn.db" ;;
        dangling_link) ln -s "$APPDIR/drive/vkomtpn.db" "$APPDIR/vkomtpn.db" ;;
        fifo_journal) mkfifo "$APPDIR/vkomtpn.db-journal" ;;
    esac
    before=$(folder_state)

    start_app
    pid=$LAST_PID
    expect_refusal_box "$pid" "$content"
    [ "$EXIT_CODE" = 1 ] || fail "$content: exit code $EXIT_CODE"

    after=$(folder_state)
    [ "$after" = "$before" ] || fail "$content: the folder changed to $after"
done

# The box ended by SIGTERM, as a session's end would: the reason is on
# standard error all the same.
rm -f "$APPDIR/vkomtpn.db-journal"
seq 1000 >"$APPDIR/vkomtpn.db"
: >"$E2E_DIR/app.log"
start_app
pid=$LAST_PID
wait_window_of "$pid"
kill -TERM "$pid"
wait_exit "$pid"
grep -q "不是Kelvara的数据文件" "$E2E_DIR/app.log" || fail "no reason on standard error after SIGTERM"
echo "foreign_data_file: ok"
