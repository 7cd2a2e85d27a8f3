#!/bin/bash
# The packaged manual pages: man renders every one with no warning (groff
# -ww); texwater(1) has the sections a user looks for, and the version in its
# footer is the package's.
# Usage: manpage.sh DEB VERSION
set -uo pipefail
DEB=$1 VERSION=$2
[ -f "$DEB" ] || { echo "FAIL: no package $DEB"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

dpkg-deb -x "$DEB" "$scratch/root" || { echo "FAIL: dpkg-deb -x"; exit 1; }
page=$scratch/root/usr/share/man/man1/texwater.1.gz
[ -f "$page" ] || { echo "FAIL: no usr/share/man/man1/texwater.1.gz in the package"; exit 1; }

# Two widths: a narrow terminal brings out lines that cannot be broken.
while read -r any; do
    for width in 80 60; do
        LC_ALL=C.UTF-8 MANWIDTH=$width man --warnings -l "$any" \
            >/dev/null 2>"$scratch/warnings.txt" || fail "man failed on $(basename "$any") at width $width"
        [ -s "$scratch/warnings.txt" ] &&
            fail "$(basename "$any"), width $width: $(cat "$scratch/warnings.txt")"
    done
done < <(find "$scratch/root/usr/share/man" -type f)
LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null >"$scratch/page.txt"

for section in NAME SYNOPSIS DESCRIPTION EQUATIONS 'EXIT STATUS' ENVIRONMENT FILES 'BUILD SETTINGS'; do
    grep -qx "$section" "$scratch/page.txt" || fail "no section $section"
done
grep -q 'Saxton' "$scratch/page.txt" || fail "the equations' source is not named"
grep -q 'LogoLinkHost' "$scratch/page.txt" || fail "the build setting LogoLinkHost is not described"
footer=$(grep -v '^ *$' "$scratch/page.txt" | tail -n1)
grep -qE "^texwater $VERSION " <<<"$footer" || fail "footer '$footer' does not carry version $VERSION"
# The one line that apropos and whatis show.
whatis=$(lexgrog "$page" 2>&1)
grep -q 'texwater - soil-water' <<<"$whatis" || fail "no whatis entry: $whatis"

[ "$failures" = 0 ] && echo "manual page renders without warnings, version $VERSION"
exit $(( failures > 0 ))
