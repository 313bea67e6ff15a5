#!/usr/bin/env bash
# A second start of the program while it runs says so and exits, leaving the first
# copy running; after the first copy is killed (as in a crash) the program starts
# again normally, its lock being stale. A read-only data folder is not taken for a
# running copy: the program names the folder and the reason, and exits.
source "$(dirname "$0")/lib.sh"

e2e_start_xvfb
e2e_start_app
window=$(e2e_wait_window)
first_pid=$E2E_APP_PID

second_log="$E2E_ROOT/second.log"
"$E2E_APP" >"$second_log" 2>&1 &
second_pid=$!
notice=$(wait_notice "Zuvuzizov is already running" "$second_pid" "$second_log")
grep -q "Zuvuzizov is already running" "$second_log" || e2e_fail "the second copy did not say why"
grep -q "ShellInterface::" "$second_log" && e2e_fail "the second copy opened the participant database"
kill -0 "$first_pid" 2>/dev/null || e2e_fail "the first copy ended"
for _ in $(seq 1 100); do
    grep -q "Another copy was started" "$E2E_LOG" && break
    sleep 0.1
done
grep -q "Another copy was started" "$E2E_LOG" || e2e_fail "the first copy was not asked to come forward"

# OK ends the second copy.
"$E2E_CLOSEWINDOW" "$notice"
wait_exit "$second_pid" "the second copy did not exit"
wait "$second_pid" || e2e_fail "the second copy exited with an error"

# A crash of the first copy leaves a stale lock, which must not block the next start.
kill -9 "$first_pid"
wait "$first_pid" 2>/dev/null || true
E2E_APP_PID=
e2e_start_app
window=$(e2e_wait_window)
e2e_close_app "$window"

# The read-only folder is a bind mount in a mount namespace of the program's own, so
# nothing outside sees it; chmod would not stop a test run as root.
if ! unshare -m sh -c 'mount --bind "$1" "$1" && mount -o remount,ro,bind "$1"' sh "$E2E_APPDATA" 2>/dev/null; then
    echo "SKIP read-only data folder: no mount namespace with a read-only bind mount here"
    echo "PASS"
    exit 0
fi
readonly_log="$E2E_ROOT/readonly.log"
unshare -m sh -c 'mount --bind "$1" "$1" && mount -o remount,ro,bind "$1" && exec "$2"' \
    sh "$E2E_APPDATA" "$E2E_APP" >"$readonly_log" 2>&1 &
readonly_pid=$!
notice=$(wait_notice "Zuvuzizov cannot start" "$readonly_pid" "$readonly_log")
grep -qF "Zuvuzizov cannot start: its data folder $E2E_APPDATA cannot be written (Read-only file system)" "$readonly_log" ||
    { cat "$readonly_log" >&2; e2e_fail "the notice did not name the folder and the reason"; }
grep -q "already running" "$readonly_log" && e2e_fail "a read-only folder was reported as a running copy"
grep -q "ShellInterface::" "$readonly_log" && e2e_fail "the program went on to open the participant database"
"$E2E_CLOSEWINDOW" "$notice"
wait_exit "$readonly_pid" "the program did not exit after the notice"
status=0
wait "$readonly_pid" || status=$?
[ "$status" -ne 0 ] || e2e_fail "the program exited with status 0 although it could not start"
echo "PASS"
