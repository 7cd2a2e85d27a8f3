#!/bin/bash
# The results in the clipboard picture after presses in a real X server: the
# soil column's bars, the drainage arrow and readouts, the drainage chart.
# Usage: results_picture.sh PROGRAM WM_DELETE_HELPER ARROW_BMP
. "$(dirname "$0")/lib.sh"
PROGRAM=$1
CLOSER=$2
ARROW_BMP=$3
[ -r "$ARROW_BMP" ] || fail "arrow picture '$ARROW_BMP' not found"

# column_rows "ROW COLOUR ..." WHAT: the column's rows at two columns clear of
# the side bars and captions (x 470 and 800); ROW is a window row.
column_rows() {
    local x i
    # shellcheck disable=SC2206
    local -a rows=($1)
    for x in 470 800; do
        for ((i = 0; i < ${#rows[@]}; i += 2)); do
            expect_pixel "$x" "${rows[i]}" "${rows[i + 1]}" "$2: soil column at row ${rows[i]}"
        done
    done
}

# bar V NW NA: the chart's bar of tension V, white up to 5 * NW pixels above
# row 127 and blue up to 5 * (NW - NA), each with a one-pixel clBtnFace
# outline, on light grey; NA "-" checks only the white top and the base.
bar() {
    local x=$((CHART_LEFT + $1)) nw=$2 na=$3 white_top blue_top
    local mid=$((x + 4)) what="chart bar $1 kPa"
    white_top=$((CHART_TOP + 127 - 5 * nw))
    expect_pixel "$mid" $((white_top - 1)) "$LIGHT_GREY" "$what, above"
    expect_pixel "$mid" "$white_top" "$BTN_FACE" "$what, top outline"
    expect_pixel "$mid" $((CHART_TOP + 125)) "$BLUE" "$what, lowest inside row"
    expect_pixel "$mid" $((CHART_TOP + 126)) "$BTN_FACE" "$what, bottom outline"
    expect_pixel "$mid" $((CHART_TOP + 127)) "$LIGHT_GREY" "$what, below"
    [ "$na" = - ] && return
    blue_top=$((CHART_TOP + 127 - 5 * (nw - na)))
    if [ "$na" -gt 0 ]; then
        expect_pixel "$mid" $((white_top + 1)) "$WHITE" "$what, drained part"
        expect_pixel "$mid" $((blue_top - 1)) "$WHITE" "$what, drained part"
    fi
    expect_pixel "$mid" "$blue_top" "$BTN_FACE" "$what, water top outline"
    expect_pixel "$mid" $((blue_top + 1)) "$BLUE" "$what, water"
    local y=$((CHART_TOP + 125))
    expect_pixel $((x - 1)) "$y" "$LIGHT_GREY" "$what, left of it"
    expect_pixel "$x" "$y" "$BTN_FACE" "$what, left outline"
    expect_pixel $((x + 1)) "$y" "$BLUE" "$what, leftmost inside column"
    expect_pixel $((x + 8)) "$y" "$BLUE" "$what, rightmost inside column"
    expect_pixel $((x + 9)) "$y" "$BTN_FACE" "$what, right outline"
    expect_pixel $((x + 10)) "$y" "$LIGHT_GREY" "$what, right of it"
}

# drawing_frames: both drawn pictures cleared to light grey in a clBtnFace frame.
drawing_frames() {
    expect_pixel "$CHART_LEFT" "$CHART_TOP" "$BTN_FACE" "chart frame, top left"
    expect_pixel $((CHART_LEFT + 248)) $((CHART_TOP + 136)) "$BTN_FACE" "chart frame, bottom right"
    expect_pixel $((CHART_LEFT + 1)) $((CHART_TOP + 1)) "$LIGHT_GREY" "chart ground"
    expect_pixel 16 64 "$BTN_FACE" "table frame, top left"
    expect_pixel $((16 + 104)) $((64 + 248)) "$BTN_FACE" "table frame, bottom right"
    expect_pixel 18 66 "$LIGHT_GREY" "table ground"
}

# Visible part of the arrow picture: its rows 25 to 47, below the column (row
# 520 holds the side bars' last row) and above Label12 at row 544.
arrow_shown() {
    same_area "$1" "$ARROW_LEFT" $((ARROW_TOP + 25)) "$ARROW_BMP" 0 25 113 23 ||
        fail "$2: the arrow picture's rows 25 to 47 are not shown below the column"
    [ -z "$(single_colour "$1" 448 568 8 13)" ] || fail "$2: drainage rate not shown"
    if [ "$(pixel "$1" 545 568)" != "$BACKGROUND" ] || [ -n "$(single_colour "$1" 545 568 12 13)" ]; then
        fail "$2: drainage time not shown over the arrow picture"
    fi
}

arrow_hidden() {
    [ "$(single_colour "$1" "$ARROW_LEFT" $((ARROW_TOP + 25)) 113 23)" = "$BACKGROUND" ] ||
        fail "$2: arrow picture shown below the column"
    [ "$(single_colour "$1" 440 560 180 30)" = "$BACKGROUND" ] ||
        fail "$2: arrow foot, drainage rate or time shown"
}

start_xvfb
start_program "$PROGRAM"
wait_window "$START_TITLE"

# Pure sand, (24, 296): ShapeSAT, ShapeCC, ShapeMP Top 484, 511, 517;
# field capacity below saturation, so the drainage readouts are shown.
press_triangle "$WINDOW" 24 296
wait_title "$WINDOW" "$CLIPBOARD_TITLE"
read_clipboard "$E2E_TMP/sand.png"
BACKGROUND=$(pixel "$E2E_TMP/sand.png" 880 630)
BTN_FACE=$(pixel "$E2E_TMP/sand.png" 641 88)   # Label4's clBtnFace box
column_rows "400 $MAROON 483 $MAROON 484 $BLACK 485 $SKY_BLUE 510 $SKY_BLUE
             511 $BLACK 512 $BLUE 516 $BLUE 517 $BLACK 518 $NAVY 519 $BLACK" "sand"
for x in "439 $BACKGROUND" "440 $MAROON" "839 $MAROON" "840 $BACKGROUND"; do
    expect_pixel "${x% *}" 420 "${x#* }" "sand: soil column's side"
done
expect_pixel 440 490 "$BLACK" "sand: saturation bar's left outline"
expect_pixel 839 490 "$BLACK" "sand: saturation bar's right outline"
drawing_frames
for v in 15 30; do bar "$v" 5 0; done   # available water 5 %, nothing drained
for v in 45 60 75 90 105 120 135 150 165 180 195 210 225; do bar "$v" 5 -; done
check_pixels "$E2E_TMP/sand.png"
arrow_shown "$E2E_TMP/sand.png" "sand"

# The apex, (184, 19), pure clay: Tops 450, 441, 452; field capacity above
# saturation, so ShapeCC hides ShapeSAT and the drainage readouts are hidden.
press_triangle "$WINDOW" 184 19
read_clipboard "$E2E_TMP/clay.png" "$E2E_TMP/sand.png"
column_rows "440 $MAROON 441 $BLACK 442 $BLUE 450 $BLUE 451 $BLUE
             452 $BLACK 453 $NAVY 518 $NAVY 519 $BLACK" "clay"
drawing_frames
for v in 15 30; do bar "$v" 9 0; done   # available water 9 %
for v in 45 60 75 90 105 120 135 150 165 180 195 210; do bar "$v" 9 -; done
bar 225 9 5
check_pixels "$E2E_TMP/clay.png"
arrow_hidden "$E2E_TMP/clay.png" "clay"

# Clay 20, sand 40 at (182, 240): available water 14 %, drained 0 to 8 %.
press_triangle "$WINDOW" 182 240
read_clipboard "$E2E_TMP/loam.png" "$E2E_TMP/clay.png"
drawing_frames
v=15
for na in 0 0 1 3 4 5 5 6 6 7 7 7 8 8 8; do
    bar "$v" 14 "$na"
    v=$((v + 15))
done
check_pixels "$E2E_TMP/loam.png"

close_window "$WINDOW" "$CLOSER"
echo "PASS"
