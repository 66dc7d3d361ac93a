#!/bin/sh
# Usage: expect-lint-findings.sh BUILD FIXTURE
# Lints the fixture folder and passes when the lint fails it on exactly its two faults:
# an id read from another delegate, and a misspelt member of a Loader's item. The reads
# of the same kinds that can be followed (an enclosing object's id, a root child's id,
# a member the item's type has) stay allowed.
out=$(python3 "$(dirname "$0")/../../scripts/qmllint" "$1" --folder "$2" 2>&1)
status=$?
echo "$out"
fail() { echo "expect-lint-findings: $1"; exit 1; }
[ "$status" -eq 1 ] || fail "exit status $status, not the lint's failure (1)"
echo "$out" | grep -q "^.*Lists.qml:26:[0-9]*: Unqualified access$" \
    || fail "the id read from another delegate passed"
echo "$out" | grep -q "^.*Lists.qml:[0-9]*:[0-9]*: Property \"titel\" not found" \
    || fail "the misspelt member of the Loader's item passed"
echo "$out" | grep -q "qmllint: 2 files, 2 warnings, 1 Loader.item member, 2 id in a delegate (allowed)$" \
    || fail "not exactly the two faults failed, with the three reads that can be followed allowed"
exit 0
