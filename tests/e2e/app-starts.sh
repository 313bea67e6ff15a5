#!/usr/bin/env bash
# The real application starts on empty folders, shows its window, and leaves the
# per-user data folder with the participant database behind when it is closed.
source "$(dirname "$0")/lib.sh"

e2e_start_xvfb
[ ! -e "$E2E_APPDATA" ] || e2e_fail "the data folder existed before the first start"
e2e_start_app
window=$(e2e_wait_window)
e2e_close_app "$window"

[ -d "$E2E_APPDATA" ] || e2e_fail "the per-user data folder was not created"
database="$E2E_APPDATA/userdb.sqlite"
[ -s "$database" ] || e2e_fail "userdb.sqlite was not created"
head -c 16 "$database" | grep -q "SQLite format 3" || e2e_fail "userdb.sqlite is not an SQLite database"
grep -aq "CREATE TABLE users (id INTEGER PRIMARY KEY,userid INTEGER" "$database" ||
    e2e_fail "userdb.sqlite has no users table"
grep -q "CreateTables true" "$E2E_LOG" || e2e_fail "the application did not report its table as ready"
grep -q "ShellInterface::stopSession()" "$E2E_LOG" || e2e_fail "closing the window did not end the session"
echo "PASS"
