#!/bin/bash
# Start-up with each built-in picture damaged in each way: the program must
# end at once with exit code 1 (no crash, no window) and name the picture on
# stderr.
# Usage: damaged_start.sh DAMAGED_START_PROGRAM
set -u
PROGRAM=$1
ERR=$(mktemp)
trap 'rm -f "$ERR"' EXIT
failures=0
for resource in :/assets/triangle.jpg :/assets/arrow.bmp :/assets/logo.jpg; do
    for damage in Empty HeaderOnly Truncated LastBytes Garbage; do
        # The limit only stops a hang: a passing start ends within a second.
        QT_QPA_PLATFORM=offscreen timeout 60 "$PROGRAM" "$resource" "$damage" >/dev/null 2>"$ERR"
        status=$?
        if [ "$status" -eq 124 ]; then
            echo "FAIL $resource $damage: still running after 60 s" >&2
            failures=$((failures + 1))
        elif [ "$status" -ne 1 ]; then
            echo "FAIL $resource $damage: exit code $status, expected 1" >&2
            failures=$((failures + 1))
        elif ! grep -q "^texwater: Cannot decode picture $resource" "$ERR"; then
            echo "FAIL $resource $damage: no message naming the picture; stderr was:" >&2
            cat "$ERR" >&2
            failures=$((failures + 1))
        fi
    done
done
[ "$failures" -eq 0 ] && echo "PASS"
exit $((failures > 0))
