#!/bin/bash
# The window under a window manager (openbox), whose frame and title bar are
# part of the layout's outer size, 890 x 640 layout pixels. Scaled, frame and
# client scale alike: the outer frame is 890 x 640 times the scale, within one
# device pixel where a client of whole layout pixels cannot give it exactly.
# Usage: window_manager.sh PROGRAM WM_DELETE_HELPER
. "$(dirname "$0")/lib.sh"
PROGRAM=$1
CLOSER=$2
WM_PID=''
command -v openbox >/dev/null || fail "tool 'openbox' is not installed"

stop_wm() {
    if [ -n "$WM_PID" ]; then
        kill "$WM_PID" 2>/dev/null
        wait "$WM_PID" 2>/dev/null
    fi
}
trap 'status=$?; stop_wm; (exit "$status"); e2e_cleanup' EXIT

# Room for the window at scale 3, frame included.
start_xvfb 2800x2100x24
# openbox with its packaged settings only, whatever the user running the test has.
XDG_CONFIG_HOME="$E2E_TMP/config" openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
WM_PID=$!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
poll "$WAIT_LIMIT" wm_running || fail "openbox did not start: $(cat "$E2E_TMP/openbox.log")"

ROOT=$(xwininfo -root | awk '/Window id:/ { print $4 }')

# frame_of WINDOW: the window manager's frame holding it, a child of the root.
frame_of() {
    local id=$1 parent
    while parent=$(xwininfo -tree -id "$id" | awk '/Parent window id:/ { print $4 }') &&
        [ -n "$parent" ] && [ "$parent" != "$ROOT" ]; do
        id=$parent
    done
    echo "$id"
}

# outer_size WINDOW: "W H" of its frame, in device pixels.
outer_size() {
    xwininfo -id "$(frame_of "$1")" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }'
}

# outer_near WINDOW W H: the frame is W x H within one device pixel each way.
outer_near() {
    local size
    size=($(outer_size "$1"))
    [ "${#size[@]}" = 2 ] && (( ${size[0]} - $2 <= 1 && $2 - ${size[0]} <= 1 &&
        ${size[1]} - $3 <= 1 && $3 - ${size[1]} <= 1 ))
}

# frame_at SCALE W H: started at that scale, the outer frame becomes W x H.
frame_at() {
    rm -rf "$E2E_TMP/runtime"
    QT_SCALE_FACTOR=$1 start_program "$PROGRAM"
    wait_window "$START_TITLE"
    [ "$(frame_of "$WINDOW")" != "$WINDOW" ] || fail "scale $1: openbox put no frame around the window"
    poll "$WAIT_LIMIT" outer_near "$WINDOW" "$2" "$3" ||
        fail "scale $1: outer frame $(outer_size "$WINDOW" | tr ' ' x), expected $2x$3 within one pixel"
    echo "scale $1: outer frame $(outer_size "$WINDOW" | tr ' ' x), expected $2x$3"
    close_window "$WINDOW" "$CLOSER"
}

frame_at 1 890 640
frame_at 2 1780 1280
frame_at 1.5 1335 960
frame_at 3 2670 1920
echo "PASS"
