#!/bin/bash
# Makes the Debian package of a finished build with cpack, into the folder of
# DEB (emptied first) and nowhere else, so that a package of `make package`
# is never overwritten.
# Usage: make_deb.sh CPACK BUILD_DIR DEB
set -uo pipefail
CPACK=$1 BUILD_DIR=$2 DEB=$3
out=$(dirname "$DEB")
rm -rf "$out"
mkdir -p "$out"
if ! "$CPACK" -G DEB --config "$BUILD_DIR/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    echo "FAIL: cpack could not make the package"
    exit 1
fi
[ -f "$DEB" ] || { cat "$out/cpack.log"; echo "FAIL: cpack made no $(basename "$DEB")"; ls "$out"; exit 1; }
echo "made $DEB"
