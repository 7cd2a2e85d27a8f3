#!/bin/bash
# Lintian on the package: any error (E:) fails; every tag it reports is shown.
# As root lintian warns that it should not run as root; that line is no tag.
# Usage: lintian.sh DEB
set -uo pipefail
DEB=$1
[ -f "$DEB" ] || { echo "FAIL: no package $DEB"; exit 1; }

report=$(lintian --fail-on error --display-info --tag-display-limit 0 "$DEB" 2>&1)
status=$?
printf '%s\n' "$report"
errors=$(grep -c '^E: ' <<<"$report")
if [ "$status" != 0 ] || [ "$errors" != 0 ]; then
    echo "FAIL: lintian exit status $status, $errors error(s)"
    exit 1
fi
echo "no lintian error"
