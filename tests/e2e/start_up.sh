#!/bin/bash
# Start-up of the real program. Without any display, or with one that is set
# but does not answer, it ends at once with exit code 1 and one line saying
# what is missing or failed (not Qt's abort). It takes no
# command line: Qt's own options change nothing, while Qt's environment
# variables still apply.
# Usage: start_up.sh PROGRAM WM_DELETE_HELPER
. "$(dirname "$0")/lib.sh"
PROGRAM=$1
CLOSER=$2
[ -x "$PROGRAM" ] || fail "program '$PROGRAM' not found"

# one_line_exit PATTERN ENVIRONMENT...: the program in exactly this
# environment (a PATH and an empty runtime folder aside) must end with code 1
# and print one line matching PATTERN (an extended regular expression) on
# stderr, nothing else.
one_line_exit() {
    local pattern=$1 status lines
    shift
    mkdir -p -m 700 "$E2E_TMP/empty-runtime"
    env -i PATH="$PATH" XDG_RUNTIME_DIR="$E2E_TMP/empty-runtime" "$@" timeout 20 "$PROGRAM" \
        >"$E2E_TMP/out" 2>"$E2E_TMP/err"
    status=$?
    lines=$(wc -l <"$E2E_TMP/err")
    [ "$status" = 1 ] || fail "with '$*': exit code $status, expected 1; stderr: $(cat "$E2E_TMP/err")"
    [ "$lines" = 1 ] && grep -Eq "^$pattern\$" "$E2E_TMP/err" ||
        fail "with '$*': stderr is not one line matching '$pattern':"$'\n'"$(cat "$E2E_TMP/err")"
    [ ! -s "$E2E_TMP/out" ] || fail "with '$*': wrote to stdout: $(cat "$E2E_TMP/out")"
}

# No display variable set at all: found before Qt starts.
no_display() { one_line_exit 'texwater: no display: run it in a desktop session \(.*\)' "$@"; }
no_display
no_display DISPLAY= WAYLAND_DISPLAY=
no_display QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=wayland-texwater-test
no_display QT_QPA_PLATFORM=wayland DISPLAY=:99
no_display QT_QPA_PLATFORM='wayland;xcb'

# A display is set but nothing answers there: a display number with no X
# server, neither its socket nor its lock file.
dead=400
while [ -e "/tmp/.X11-unix/X$dead" ] || [ -e "/tmp/.X$dead-lock" ]; do dead=$((dead + 1)); done
no_x="texwater: cannot open display :$dead \(is an X server running there, and may this user connect\?\)"
one_line_exit "$no_x" DISPLAY=":$dead"
one_line_exit "$no_x" QT_QPA_PLATFORM=xcb DISPLAY=":$dead"
# Nothing listens at the Wayland display (on a machine without Qt's Wayland
# platform, that is what the line says), and no X display is set either.
wayland_failed='texwater: (Qt.s "wayland" platform is not installed|cannot connect to the Wayland display wayland-texwater-test)'
one_line_exit "$wayland_failed, and DISPLAY is unset \(.*\)" WAYLAND_DISPLAY=wayland-texwater-test
one_line_exit "$wayland_failed \(.*\)" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-texwater-test
one_line_exit "$wayland_failed, and cannot open display :$dead \(.*\)" \
    QT_QPA_PLATFORM='wayland;xcb' WAYLAND_DISPLAY=wayland-texwater-test DISPLAY=":$dead"

# start_with NAME ENVIRONMENT... -- ARGUMENTS...: starts the program through a
# wrapper that sets the environment and passes the arguments.
start_with() {
    local wrapper="$E2E_TMP/$1" assignments=()
    shift
    while [ "$1" != -- ]; do assignments+=("$1"); shift; done
    shift
    {
        echo '#!/bin/sh'
        printf 'exec env'
        printf " '%s'" "${assignments[@]}" "$PROGRAM" "$@"
        echo
    } >"$wrapper"
    chmod +x "$wrapper"
    rm -rf "$E2E_TMP/runtime"   # start_program makes it anew for each program
    start_program "$wrapper"
}

# geometry_is WINDOW X,Y WxH: the window's place and size on the screen.
geometry_is() {
    local geometry
    geometry=$(xwininfo -id "$1" | awk -F: '
        /Absolute upper-left X/ { x = $2 + 0 } /Absolute upper-left Y/ { y = $2 + 0 }
        /Width/ { w = $2 + 0 } /Height/ { h = $2 + 0 }
        END { print x "," y " " w "x" h }')
    [ "$geometry" = "$2 $3" ] || fail "window at $geometry, expected $2 $3"
}

start_xvfb

# A plain start, for the picture to compare with.
start_with plain LC_ALL=C.UTF-8 --
wait_window "$START_TITLE"
painted_shot "$WINDOW" "$E2E_TMP/plain.png"
close_window "$WINDOW" "$CLOSER"

# Qt's options as arguments: another title, size and place, right-to-left
# layout, another platform or display. None of them may take effect.
start_with options LC_ALL=C.UTF-8 -- -qwindowtitle Other -geometry 300x200+10+10 -reverse \
    -platform offscreen -display :9999 -style fusion -title Other
wait_window "$START_TITLE"
geometry_is "$WINDOW" 414,151 890x640
painted_shot "$WINDOW" "$E2E_TMP/options.png"
same_area "$E2E_TMP/plain.png" 0 0 "$E2E_TMP/options.png" 0 0 890 640 ||
    fail "the window started with arguments looks different"
close_window "$WINDOW" "$CLOSER"

# Qt's environment still counts: twice the device pixels for every layout pixel.
start_with scaled QT_SCALE_FACTOR=2 LC_ALL=C.UTF-8 --
wait_window "$START_TITLE"
geometry_is "$WINDOW" 828,302 1780x1280
close_window "$WINDOW" "$CLOSER"
echo "PASS"
