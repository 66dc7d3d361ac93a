#!/bin/sh
# Usage: expect-gate-failure.sh TEST_FUNCTION WARNING COMMAND...
# Runs the test run COMMAND and passes when the gate, and the gate alone, failed it:
# every test passed, the exit status is the gate's (3), and the gate lists exactly one
# warning, raised in TEST_FUNCTION and holding the text WARNING, and its last line says so.
test_function=$1
warning=$2
shift 2
out=$("$@" 2>&1)
status=$?
echo "$out"
fail() { echo "expect-gate-failure: $1"; exit 1; }
[ "$status" -eq 3 ] || fail "exit status $status, not the gate's 3"
echo "$out" | grep -q "Totals: [0-9]* passed, 0 failed" || fail "a test itself failed"
echo "$out" | grep -q "QML warning gate: 1 QML warning(s)" || fail "the gate did not list exactly one warning"
echo "$out" | grep -q "^  \[.*$test_function[^]]*\] .*$warning" || fail "the unnamed warning is not the one listed"
# A reader of the log looks at its end: the run's last line says that it failed.
echo "$out" | tail -n 1 | grep -q "^FAIL: the QML warning gate fails this .* on 1 QML warning(s)" \
    || fail "the run's last line does not say that the gate failed it"
exit 0
