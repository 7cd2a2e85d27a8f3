#!/bin/bash
# Installs the build into a scratch DESTDIR with prefix /usr and checks what a
# desktop needs: the program, a valid menu entry that starts it with no
# arguments under the right icon and categories, valid AppStream metainfo that
# names that entry and program, and the icon at every hicolor size drawn.
#
# Usage: install_test.sh CMAKE BUILD_DIR ASSET_DIR
set -uo pipefail

CMAKE=$1 BUILD_DIR=$2 ASSET_DIR=$3
ID=org.example.texwater
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

DESTDIR=$root "$CMAKE" --install "$BUILD_DIR" --prefix /usr >"$root.log" 2>&1 \
  || { cat "$root.log"; rm -f "$root.log"; echo "FAIL: cmake --install"; exit 1; }
rm -f "$root.log"
usr=$root/usr

# Nothing may land outside the prefix.
stray=$(find "$root" -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$stray" ] || fail "installed outside the prefix: $stray"

[ -x "$usr/bin/texwater" ] || fail "program not installed as bin/texwater"

desktop=$usr/share/applications/$ID.desktop
if [ -f "$desktop" ]; then
  report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
  if grep -qE '(error|warning):' <<<"$report"; then fail "desktop-file-validate: $report"; fi
  key() { sed -n "s/^$1=//p" "$desktop"; }
  [ "$(key Exec)" = texwater ] || fail "Exec is '$(key Exec)', expected the bare program name"
  [ "$(key Icon)" = texwater ] || fail "Icon is '$(key Icon)'"
  for category in Education Science; do
    grep -qE "^Categories=(.*;)?$category;" "$desktop" || fail "category $category missing"
  done
else
  fail "menu entry not installed at share/applications/$ID.desktop"
fi

metainfo=$usr/share/metainfo/$ID.metainfo.xml
if [ -f "$metainfo" ]; then
  report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $report"
  grep -q "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "$metainfo" \
    || fail "metainfo does not launch $ID.desktop"
  grep -q '<binary>texwater</binary>' "$metainfo" || fail "metainfo does not provide bin/texwater"
else
  fail "metainfo not installed at share/metainfo/$ID.metainfo.xml"
fi

# Icons: each hicolor NxN/apps/texwater.png is an N x N PNG; every size drawn
# in the assets is installed (or the one application picture when none are).
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'; }
installed=$(find "$usr/share/icons/hicolor" -path '*/apps/texwater.png' 2>/dev/null | sort)
[ -n "$installed" ] || fail "no icon in share/icons/hicolor"
for icon in $installed; do
  dir=$(basename "$(dirname "$(dirname "$icon")")")
  [ "$(png_size "$icon")" = "$dir" ] || fail "$dir icon is $(png_size "$icon")"
done
drawn=$(ls "$ASSET_DIR"/icons/hicolor/texwater-*.png 2>/dev/null || echo "$ASSET_DIR/texwater.png")
for source in $drawn; do
  size=$(png_size "$source")
  cmp -s "$source" "$usr/share/icons/hicolor/$size/apps/texwater.png" || fail "icon $size not installed from $source"
done

[ "$failures" = 0 ] && echo "installed layout valid"
exit $(( failures > 0 ))
