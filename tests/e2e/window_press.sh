#!/bin/bash
# The window in a real X server: title, place and size, one press inside the
# triangle, the clipboard picture read while the program runs, a normal close.
# Usage: window_press.sh PROGRAM WM_DELETE_HELPER
. "$(dirname "$0")/lib.sh"
PROGRAM=$1
CLOSER=$2

start_xvfb
# Something else on the clipboard first: the press must replace it.
printf 'earlier text' | xclip -selection clipboard -i
clipboard_has_text() { [ "$(xclip_out UTF8_STRING)" = 'earlier text' ]; }
poll "$WAIT_LIMIT" clipboard_has_text || fail "xclip did not take the clipboard"
start_program "$PROGRAM"
wait_window "$START_TITLE"

geometry=$(xwininfo -id "$WINDOW" | awk -F: '
    /Absolute upper-left X/ { x = $2 + 0 } /Absolute upper-left Y/ { y = $2 + 0 }
    /Width/ { w = $2 + 0 } /Height/ { h = $2 + 0 }
    END { print x "," y " " w "x" h }')
[ "$geometry" = "414,151 890x640" ] ||
    fail "window at $geometry, expected 414,151 890x640 (no frame without a window manager)"

xprop -id "$WINDOW" _NET_WM_ICON | grep -q 'Icon (32 x 32)' ||
    fail "the window carries no 32 x 32 application icon"

painted_shot "$WINDOW" "$E2E_TMP/before.png"

# Picture pixel (184, 200), the middle of the triangle: clay, sand, silt 34, 33, 33.
X=184
Y=200
press_triangle "$WINDOW" "$X" "$Y"
wait_title "$WINDOW" "$CLIPBOARD_TITLE"

CLIP="$E2E_TMP/clip.png"
read_clipboard "$CLIP"
[ "$(identify -format '%wx%h' "$CLIP")" = 890x640 ] ||
    fail "clipboard picture is $(identify -format '%wx%h' "$CLIP"), expected the client area 890x640"

targets=$(xclip_out TARGETS)
for target in image/png image/bmp; do
    grep -qx "$target" <<<"$targets" || fail "clipboard offers no $target: $targets"
done
if grep -qxE 'UTF8_STRING|STRING|TEXT|text/plain.*' <<<"$targets"; then
    fail "the clipboard still offers the earlier text: $targets"
fi
xclip_out image/bmp >"$E2E_TMP/clip.bmp" ||
    fail "cannot read the clipboard as image/bmp"
same_area "$CLIP" 0 0 "$E2E_TMP/clip.bmp" 0 0 890 640 ||
    fail "the clipboard's BMP and PNG pictures differ"

# The marker: an 8 x 8 circle whose square covers picture columns X-4..X+3 and
# rows Y-4..Y+3, white inside a black outline; its corners show the picture.
cx=$((TRIANGLE_LEFT + X))
cy=$((TRIANGLE_TOP + Y))
for dy in -2 -1 0 1; do
    for dx in -2 -1 0 1; do
        expect_pixel $((cx + dx)) $((cy + dy)) "$WHITE" "marker fill"
    done
done
for d in -1 0; do
    expect_pixel $((cx - 4)) $((cy + d)) "$BLACK" "marker outline, left"
    expect_pixel $((cx + 3)) $((cy + d)) "$BLACK" "marker outline, right"
    expect_pixel $((cx + d)) $((cy - 4)) "$BLACK" "marker outline, top"
    expect_pixel $((cx + d)) $((cy + 3)) "$BLACK" "marker outline, bottom"
done
for corner in "-4 -4" "3 -4" "-4 3" "3 3"; do
    read -r dx dy <<<"$corner"
    expect_pixel $((cx + dx)) $((cy + dy)) "$(pixel "$E2E_TMP/before.png" $((cx + dx)) $((cy + dy)))" \
        "marker corner, showing the triangle picture beneath"
done
check_pixels "$CLIP"

# Once repainted, the window shows exactly the clipboard picture.
screen_is_clip() {
    client_shot "$WINDOW" "$E2E_TMP/after.png" && same_area "$CLIP" 0 0 "$E2E_TMP/after.png" 0 0 890 640
}
poll "$WAIT_LIMIT" screen_is_clip || fail "the window on screen differs from the clipboard picture"

close_window "$WINDOW" "$CLOSER"
expect_clipboard_unowned "the clipboard still offers the picture after the program ended"
echo "PASS"
