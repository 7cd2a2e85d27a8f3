#!/bin/bash
# Start-up time to the first painted window and peak resident memory of the
# program against a bare Qt window of the same title, size and colour.
# The two alternate in one Xvfb, so that a busy machine slows both alike.
#
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]   (defaults: build, 15)
# Prints each run, then the medians and the ratios program / bare window.
set -euo pipefail

BUILD_DIR=${1:-build}
RUNS=${2:-15}
PROBE=$BUILD_DIR/bench/texwater_startup_probe
PROGRAM=$BUILD_DIR/app/texwater
BARE=$BUILD_DIR/bench/texwater_bare_window
TITLE="To start, please clic over the texture triangle"
# A pixel of plain window background in both (client 5, 5), in the main
# window's background colour; memory is read 300 ms after the first paint.
PIXEL=(5 5 99b4d1)
SETTLE_MS=300

for f in "$PROBE" "$PROGRAM" "$BARE"; do
  [ -x "$f" ] || { echo "missing $f: build first (cmake --build $BUILD_DIR)" >&2; exit 1; }
done

workdir=$(mktemp -d)
exec 3>"$workdir/display"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp >"$workdir/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$workdir"' EXIT
for _ in $(seq 100); do [ -s "$workdir/display" ] && break; sleep 0.05; done
export DISPLAY=:$(head -n1 "$workdir/display")
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$workdir
chmod 700 "$workdir"

measure() {  # name executable
  local line
  line=$("$PROBE" "$TITLE" "${PIXEL[@]}" "$SETTLE_MS" "$2")
  echo "$1 $line"
  echo "$line" | sed 's/first_paint_ms=\([0-9.]*\) hwm_kb=\([0-9]*\)/\1 \2/' >>"$workdir/$1"
}

# One warm-up of each, not counted: fills the page cache and font caches.
"$PROBE" "$TITLE" "${PIXEL[@]}" 0 "$PROGRAM" >/dev/null
"$PROBE" "$TITLE" "${PIXEL[@]}" 0 "$BARE" >/dev/null
for i in $(seq "$RUNS"); do
  if (( i % 2 )); then measure program "$PROGRAM"; measure bare "$BARE"
  else measure bare "$BARE"; measure program "$PROGRAM"; fi
done

median() {  # file column
  sort -g -k"$2","$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END {
    print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
pt=$(median "$workdir/program" 1); bt=$(median "$workdir/bare" 1)
pm=$(median "$workdir/program" 2); bm=$(median "$workdir/bare" 2)
echo
awk -v runs="$RUNS" -v pt="$pt" -v bt="$bt" -v pm="$pm" -v bm="$bm" 'BEGIN {
  printf "%-28s %10s %10s %7s\n", "median of " runs " runs", "program", "bare", "ratio"
  printf "%-28s %10.1f %10.1f %7.2f\n", "first painted window (ms)", pt, bt, pt / bt
  printf "%-28s %10d %10d %7.2f\n", "peak resident memory (kB)", pm, bm, pm / bm }'
