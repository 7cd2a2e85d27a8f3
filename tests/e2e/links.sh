#!/bin/bash
# The two web links in a real X server: a click on the web-address label and
# one on the logo each run the desktop opener once with the address as its
# only argument, and change nothing in the window or on the clipboard.
# Usage: links.sh PROGRAM WM_DELETE_HELPER LOGO_LINK_HOST
. "$(dirname "$0")/lib.sh"
PROGRAM=$1
CLOSER=$2
LOGO_HOST=$3
LABEL_ADDRESS='http://texwater.example.org'   # LabDorvan's caption, with the scheme
LOGO_ADDRESS="http://$LOGO_HOST/joomla/page"

# The opener Qt finds first on PATH: records each call's arguments, one per
# line, and a line "---" after them.
RECORD="$E2E_TMP/opened"
mkdir "$E2E_TMP/bin"
cat >"$E2E_TMP/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$@" --- >>'$RECORD'
EOF
chmod +x "$E2E_TMP/bin/xdg-open"
export PATH="$E2E_TMP/bin:$PATH"

calls_recorded() { [ "$(grep -cx -- --- "$RECORD" 2>/dev/null)" = "$1" ]; }

# expect_record LINES...: the opener has been called with exactly these lines.
expect_record() {
    local calls
    calls=$(printf '%s\n' "$@" | grep -cx -- ---)
    poll "$WAIT_LIMIT" calls_recorded "$calls" || fail "the opener was called $(grep -cx -- --- "$RECORD" 2>/dev/null || echo 0) times, expected $calls"
    [ "$(cat "$RECORD")" = "$(printf '%s\n' "$@")" ] ||
        fail "opener called with:"$'\n'"$(cat "$RECORD")"$'\n'"expected:"$'\n'"$(printf '%s\n' "$@")"
}

start_xvfb
start_program "$PROGRAM"
wait_window "$START_TITLE"
painted_shot "$WINDOW" "$E2E_TMP/before.png"

click "$WINDOW" 386 16     # LabDorvan, at 376, 8
expect_record "$LABEL_ADDRESS" ---
click "$WINDOW" 740 196    # Kavro_logo, 209 x 73 at 640, 160
expect_record "$LABEL_ADDRESS" --- "$LOGO_ADDRESS" ---

title_is "$WINDOW" "$START_TITLE" || fail "title changed to '$(xdotool getwindowname "$WINDOW")'"
expect_clipboard_unowned "a link click put something on the clipboard"
xdotool mousemove --window "$WINDOW" 880 630
looks_as_before() {
    client_shot "$WINDOW" "$E2E_TMP/after.png" &&
        same_area "$E2E_TMP/before.png" 0 0 "$E2E_TMP/after.png" 0 0 890 640
}
poll "$WAIT_LIMIT" looks_as_before || fail "the window looks different after the link clicks"

close_window "$WINDOW" "$CLOSER"
echo "PASS"
