#!/bin/bash
# Mouse routing in a real X server. Only the left button keeps the events for
# the control it went down on; a press of the right button goes to the control
# under the pointer and holds nothing; Back and Forward (buttons 8 and 9) do
# nothing anywhere; the release of a right or middle press goes where the
# press went, so a middle click on a scroll bar arrow scrolls one step and
# ends there. Each step is followed by one whose effect shows, so the checks
# wait for effects, never for a time.
# Usage: mouse_routing.sh PROGRAM WM_DELETE_HELPER LOGO_LINK_HOST
. "$(dirname "$0")/lib.sh"
PROGRAM=$1
CLOSER=$2
LOGO_HOST=$3
LABEL_ADDRESS='http://texwater.example.org'   # LabDorvan's caption, with the scheme
LOGO_ADDRESS="http://$LOGO_HOST/joomla/page"
LABEL='386 16'     # LabDorvan, at 376, 8
LOGO='740 196'     # Kavro_logo, 209 x 73 at 640, 160

# The opener Qt finds first on PATH records each call: the address, then "---".
RECORD="$E2E_TMP/opened"
mkdir "$E2E_TMP/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" --- >>"%s"\n' "$RECORD" >"$E2E_TMP/bin/xdg-open"
chmod +x "$E2E_TMP/bin/xdg-open"
export PATH="$E2E_TMP/bin:$PATH"

calls() { cat "$RECORD" 2>/dev/null | awk '$0 == "---" { n++ } END { print n + 0 }'; }
calls_are() { [ "$(calls)" = "$1" ]; }

# expect_opened ADDRESS...: the opener has been called for exactly these.
expect_opened() {
    local expected
    expected=$(printf '%s\n---\n' "$@")
    poll 5 calls_are $# || fail "the opener was called $(calls) times, expected $#"
    [ "$(cat "$RECORD")" = "$expected" ] ||
        fail "opener called with:"$'\n'"$(cat "$RECORD")"$'\n'"expected:"$'\n'"$expected"
}

# at X Y: moves the pointer to client pixel X, Y.
at() { xdotool mousemove --window "$WINDOW" "$1" "$2"; }
at_triangle() { at $((TRIANGLE_LEFT + $1)) $((TRIANGLE_TOP + $2)); }

# expect_marker PNG X Y: the marker circle centred on picture pixel X, Y.
expect_marker() {
    local cx=$((TRIANGLE_LEFT + $2)) cy=$((TRIANGLE_TOP + $3))
    expect_pixel "$cx" "$cy" "$WHITE" "marker fill at $2,$3"
    expect_pixel $((cx - 4)) "$cy" "$BLACK" "marker outline, left"
    expect_pixel $((cx + 3)) "$cy" "$BLACK" "marker outline, right"
    expect_pixel "$cx" $((cy - 4)) "$BLACK" "marker outline, top"
    expect_pixel "$cx" $((cy + 3)) "$BLACK" "marker outline, bottom"
    check_pixels "$1"
}

start_xvfb
start_program "$PROGRAM"
wait_window "$START_TITLE"

# Back and Forward on the triangle, then Back held there while the left button
# clicks the web address: the click opens it, and it is the first thing the
# window does at all.
at_triangle 184 200
xdotool click 8 click 9
at_triangle 200 100
xdotool mousedown 8
at $LABEL
xdotool click 1
expect_opened "$LABEL_ADDRESS"
at_triangle 200 100
xdotool mouseup 8
title_is "$WINDOW" "$START_TITLE" || fail "Back or Forward ran a press: title '$(xdotool getwindowname "$WINDOW")'"
if timeout 5 xclip -selection clipboard -t TARGETS -o >/dev/null 2>&1; then
    fail "Back or Forward put a picture on the clipboard"
fi

# Right held on the web address; a left click on the triangle is a press on
# the triangle; releasing the right button back over the label opens nothing.
at $LABEL
xdotool mousedown 3
at_triangle 200 100
xdotool click 1
wait_title "$WINDOW" "$CLIPBOARD_TITLE"
read_clipboard "$E2E_TMP/first.png"
expect_marker "$E2E_TMP/first.png" 200 100
at $LABEL
xdotool mouseup 3

# Right held on the triangle is itself a press; a left click on the logo then
# opens the logo's address.
at_triangle 184 200
xdotool mousedown 3
read_clipboard "$E2E_TMP/second.png" "$E2E_TMP/first.png"
expect_marker "$E2E_TMP/second.png" 184 200
at $LOGO
xdotool click 1
at_triangle 100 250
xdotool mouseup 3
expect_opened "$LABEL_ADDRESS" "$LOGO_ADDRESS"

# A window small enough for scroll bars (Qt's bars, 14 pixels thick here).
# A middle click on the vertical bar's down arrow scrolls the view one step
# (Qt's 20 pixels) and no further: a wheel-up then brings it back to the top,
# where it stays, although the pointer stays on the arrow.
WIDTH=500
HEIGHT=350
BAR=14
STEP=20
VIEW_W=$((WIDTH - BAR))
VIEW_H=$((HEIGHT - BAR))
xdotool windowsize "$WINDOW" "$WIDTH" "$HEIGHT"
# small_settled: two shots in a row of the small window alike (top.png).
small_settled() {
    client_shot "$WINDOW" "$E2E_TMP/top.png" &&
        [ "$(identify -format '%wx%h' "$E2E_TMP/top.png")" = "${WIDTH}x$HEIGHT" ] &&
        [ -f "$E2E_TMP/top.last" ] && same_area "$E2E_TMP/top.png" 0 0 "$E2E_TMP/top.last" 0 0 "$WIDTH" "$HEIGHT"
    local settled=$?
    cp "$E2E_TMP/top.png" "$E2E_TMP/top.last"
    return $settled
}
poll "$WAIT_LIMIT" small_settled || fail "the window did not settle at ${WIDTH}x$HEIGHT"
# view_shows DY: the view shows the top of the client area scrolled by DY.
view_shows() {
    client_shot "$WINDOW" "$E2E_TMP/view.png" &&
        same_area "$E2E_TMP/view.png" 0 0 "$E2E_TMP/top.png" 0 "$1" "$VIEW_W" $((VIEW_H - $1))
}
at $((WIDTH - BAR / 2)) $((HEIGHT - BAR - BAR / 2))   # the down arrow
xdotool click 2
poll "$WAIT_LIMIT" view_shows "$STEP" || fail "a middle click on the down arrow did not scroll one step"
xdotool click 4
poll "$WAIT_LIMIT" view_shows 0 || fail "after a middle click on the down arrow, a wheel-up did not stay"

close_window "$WINDOW" "$CLOSER"
expect_opened "$LABEL_ADDRESS" "$LOGO_ADDRESS"
echo "PASS"
