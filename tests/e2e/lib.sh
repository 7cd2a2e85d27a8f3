# Shared helpers of the real-X end-to-end tests; sourced, never run alone.
#
# Each test gets its own Xvfb (a free display chosen by the server itself),
# runs the program without a window manager (but window_manager.sh, which
# starts openbox), so the window's client area is the whole window, and
# removes everything it started on exit, pass or fail.
# shellcheck shell=bash disable=SC2034  # the constants serve the scripts

set -u

START_TITLE='To start, please clic over the texture triangle'
CLIPBOARD_TITLE=' Graphic on clip-board, ready to paste...'

# Fixed colours of the window, as R,G,B.
MAROON='128,0,0'
NAVY='0,0,128'
BLUE='0,0,255'
SKY_BLUE='166,202,240'
BLACK='0,0,0'
WHITE='255,255,255'
LIGHT_GREY='221,221,221'

# Controls of the layout, client coordinates.
TRIANGLE_LEFT=248   # Image1
TRIANGLE_TOP=32
CHART_LEFT=16       # Image4, 249 x 137
CHART_TOP=400
ARROW_LEFT=456      # Image2, 113 x 81, below everything
ARROW_TOP=496

E2E_TMP=$(mktemp -d)   # no blanks: Qt splits the opener's path at blanks
XVFB_PID=''
APP_PID=''

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$E2E_TMP/app.err" ]; then
        echo "--- program stderr:" >&2
        cat "$E2E_TMP/app.err" >&2
    fi
    exit 1
}

e2e_cleanup() {
    local status=$?
    if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then
        kill "$APP_PID" 2>/dev/null
        wait "$APP_PID" 2>/dev/null
    fi
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
    fi
    rm -rf "$E2E_TMP"
    exit "$status"
}
trap e2e_cleanup EXIT
trap 'exit 130' HUP INT PIPE TERM

require_tools() {
    local tool
    for tool in Xvfb xdotool xclip xwininfo xprop import convert compare identify od; do
        command -v "$tool" >/dev/null || fail "tool '$tool' is not installed"
    done
}

# Every wait below waits for its condition, for at most WAIT_LIMIT seconds: far
# more than a loaded machine needs, since a passing test never reaches it.
WAIT_LIMIT=30

# poll SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds; fails
# once SECONDS of wall time have passed without success.
poll() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# start_xvfb [WxHxDEPTH]: the test's own X server, 1600x1200x24 unless given.
start_xvfb() {
    require_tools
    Xvfb -displayfd 3 -nolisten tcp -screen 0 "${1:-1600x1200x24}" \
        3>"$E2E_TMP/display" 2>"$E2E_TMP/xvfb.log" &
    XVFB_PID=$!
    poll "$WAIT_LIMIT" grep -q '^[0-9]' "$E2E_TMP/display" ||
        fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    DISPLAY=":$(head -n1 "$E2E_TMP/display")"
    export DISPLAY
}

# start_program PROGRAM: runs it on the test's display, in the background.
start_program() {
    [ -x "$1" ] || fail "program '$1' not found"
    mkdir -m 700 "$E2E_TMP/runtime"
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u BROWSER -u DEFAULT_BROWSER \
        QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$E2E_TMP/runtime" LC_ALL=C.UTF-8 \
        "$1" >"$E2E_TMP/app.out" 2>"$E2E_TMP/app.err" &
    APP_PID=$!
}

# wait_window TITLE: sets WINDOW to the id of the window with exactly that
# title, once it is mapped (a click before would reach the root window).
wait_window() {
    local pattern
    pattern="^$(printf '%s' "$1" | sed 's/[].[^$*+?(){}|\\]/\\&/g')\$"
    WINDOW=$(timeout "$WAIT_LIMIT" xdotool search --sync --onlyvisible --name "$pattern" 2>/dev/null | head -n1)
    [ -n "$WINDOW" ] || fail "no window titled '$1' appeared"
}

title_is() { [ "$(xdotool getwindowname "$1" 2>/dev/null)" = "$2" ]; }

# wait_title WINDOW TITLE
wait_title() {
    poll "$WAIT_LIMIT" title_is "$1" "$2" ||
        fail "title is '$(xdotool getwindowname "$1")', expected '$2'"
}

# click WINDOW X Y: left click at client pixel X, Y (no frame, no manager).
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# press_triangle WINDOW X Y: left click on the triangle picture's pixel X, Y.
press_triangle() {
    click "$1" $((TRIANGLE_LEFT + $2)) $((TRIANGLE_TOP + $3))
}

# xclip_out TARGET: the clipboard's content as TARGET, on stdout; fails when it
# is not offered (or its owner does not answer within WAIT_LIMIT).
xclip_out() {
    timeout "$WAIT_LIMIT" xclip -selection clipboard -t "$1" -o 2>/dev/null
}

clipboard_png() { xclip_out image/png >"$1" && [ -s "$1" ]; }

# clipboard_unowned: no program offers anything on the clipboard. xclip then
# ends at once with code 1; an owner answers with code 0, and one that went
# away while asked leaves xclip waiting (124): both mean not (yet) unowned.
clipboard_unowned() {
    timeout 5 xclip -selection clipboard -t TARGETS -o >/dev/null 2>&1
    [ $? = 1 ]
}

# expect_clipboard_unowned WHY: fails with WHY unless the clipboard is (or
# soon becomes) unowned.
expect_clipboard_unowned() {
    poll "$WAIT_LIMIT" clipboard_unowned || fail "$1: $(xclip_out TARGETS | tr '\n' ' ')"
}

clipboard_differs() { clipboard_png "$1" && ! cmp -s "$1" "$2"; }

# read_clipboard OUT [PREVIOUS]: the clipboard's PNG picture, once there is one
# (and once it differs from PREVIOUS, the picture of an earlier press).
read_clipboard() {
    if [ $# -gt 1 ]; then
        poll "$WAIT_LIMIT" clipboard_differs "$1" "$2" || fail "the clipboard picture did not change"
    else
        poll "$WAIT_LIMIT" clipboard_png "$1" || fail "no PNG picture on the clipboard"
    fi
}

# client_shot WINDOW OUT: a screenshot of the window's client area.
client_shot() {
    import -window "$1" "$2" 2>/dev/null || fail "cannot take a screenshot"
}

# shot_settled WINDOW OUT: a new shot equals the previous one (OUT.last).
shot_settled() {
    client_shot "$1" "$2" &&
        [ "$(pixel "$2" 880 630)" != 0,0,0 ] &&
        [ -f "$2.last" ] && same_area "$2" 0 0 "$2.last" 0 0 890 640
    local settled=$?
    mv "$2" "$2.last"
    return $settled
}

# painted_shot WINDOW OUT: a screenshot of the client area once the window has
# been painted (two shots alike, and not the black of an unpainted window).
painted_shot() {
    poll "$WAIT_LIMIT" shot_settled "$1" "$2" || fail "the window was not painted"
    mv "$2.last" "$2"
}

# pixel PNG X Y: R,G,B of one pixel.
pixel() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- |
        awk 'NR == 2 { gsub(/[()]/, "", $2); print $2 }'
}

# expect_pixel X Y R,G,B WHAT: notes one expected pixel; check_pixels checks
# all notes against a picture at once and reports every mismatch.
expect_pixel() {
    echo "$1 $2 $3 $4" >>"$E2E_TMP/expected"
}

# check_pixels PNG
check_pixels() {
    local raw="$E2E_TMP/picture.rgb"
    [ -s "$E2E_TMP/expected" ] || fail "check_pixels without expected pixels"
    convert "$1" -depth 8 "rgb:$raw" || fail "cannot read $1"
    od -An -v -tu1 -w3 "$raw" | awk -v w="$(identify -format '%w' "$1")" '
        NR == FNR {
            n++; x[n] = $1; y[n] = $2; want[n] = $3
            $1 = $2 = $3 = ""; what[n] = substr($0, 4)
            needed[y[n] * w + x[n]] = 1
            next
        }
        (FNR - 1) in needed { got[FNR - 1] = $1 "," $2 "," $3 }
        END {
            for (i = 1; i <= n; i++) {
                k = y[i] * w + x[i]
                if (got[k] != want[i]) {
                    printf "%s: pixel (%d, %d) is %s, expected %s\n", what[i], x[i], y[i], got[k], want[i]
                    bad++
                }
            }
            exit bad > 0
        }' "$E2E_TMP/expected" - >&2 || fail "pixels of $(basename "$1") differ (listed above)"
    rm -f "$E2E_TMP/expected"
}

# same_area PNG1 X1 Y1 PNG2 X2 Y2 W H: the two areas have identical pixels.
same_area() {
    local diff
    convert "$1" -crop "$7x$8+$2+$3" +repage "$E2E_TMP/area1.png" &&
        convert "$4" -crop "$7x$8+$5+$6" +repage "$E2E_TMP/area2.png" || return 1
    diff=$(compare -metric AE "$E2E_TMP/area1.png" "$E2E_TMP/area2.png" null: 2>&1)
    [ "$diff" = 0 ]
}

# single_colour PNG X Y W H: the one colour of the area, or nothing.
single_colour() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 -unique-colors txt:- |
        awk 'NR > 1 { n++; c = $2 } END { if (n == 1) { gsub(/[()]/, "", c); print c } }'
}

# close_window WINDOW CLOSER: asks the window to close as a window manager
# would (WM_DELETE_WINDOW) and checks that the program ends with code 0.
program_ended() { ! kill -0 "$APP_PID" 2>/dev/null; }

close_window() {
    local status
    "$2" "$1" || fail "could not send WM_DELETE_WINDOW to window $1"
    poll "$WAIT_LIMIT" program_ended || fail "the program did not end after its window was closed"
    wait "$APP_PID"
    status=$?
    APP_PID=''
    [ "$status" = 0 ] || fail "the program ended with exit code $status"
}
