#!/bin/bash
# Runs a Qt test program on an Xvfb server of its own (xcb platform, no window
# manager, no browser settings), using the end-to-end tests' helpers.
# Usage: run_x11.sh PROGRAM [ARGUMENTS...]
. "$(dirname "$0")/../e2e/lib.sh"
start_xvfb
mkdir -m 700 "$E2E_TMP/runtime"
env -u WAYLAND_DISPLAY -u BROWSER -u DEFAULT_BROWSER \
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$E2E_TMP/runtime" "$@"
