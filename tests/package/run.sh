#!/bin/bash
# The packaged program, unpacked with dpkg-deb -x into a scratch folder (never
# into the system), in its own Xvfb: the start title shows, a press inside the
# triangle puts the window's picture on the clipboard, and closing the window
# ends the program with exit code 0.
# Usage: run.sh DEB WM_DELETE_HELPER
. "$(dirname "$0")/../e2e/lib.sh"
DEB=$1
CLOSER=$2
[ -f "$DEB" ] || fail "no package $DEB"

dpkg-deb -x "$DEB" "$E2E_TMP/root" || fail "dpkg-deb -x could not unpack $DEB"
PROGRAM=$E2E_TMP/root/usr/bin/texwater

start_xvfb
start_program "$PROGRAM"
wait_window "$START_TITLE"
painted_shot "$WINDOW" "$E2E_TMP/before.png"

# Picture pixel (184, 200), the middle of the triangle.
press_triangle "$WINDOW" 184 200
wait_title "$WINDOW" "$CLIPBOARD_TITLE"
read_clipboard "$E2E_TMP/clip.png"
[ "$(identify -format '%m %wx%h' "$E2E_TMP/clip.png")" = "PNG 890x640" ] ||
    fail "clipboard picture is $(identify -format '%m %wx%h' "$E2E_TMP/clip.png"), expected a PNG of 890x640"
expect_pixel $((TRIANGLE_LEFT + 184)) $((TRIANGLE_TOP + 200)) "$WHITE" "the marker on the pressed pixel"
check_pixels "$E2E_TMP/clip.png"

close_window "$WINDOW" "$CLOSER"
echo "PASS"
