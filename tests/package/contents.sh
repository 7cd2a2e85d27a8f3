#!/bin/bash
# The package's control fields and files: the fields a Debian user expects,
# Depends exactly as dpkg-shlibdeps computes it from the packaged programs plus
# the fonts, the file list and modes of FILES_TABLE with root ownership,
# stripped programs, gzip -9n compressed manual pages and changelog, and one
# version in the package, its changelog and its metainfo.
# Usage: contents.sh DEB FILES_TABLE VERSION LOGO_LINK_HOST
set -uo pipefail
DEB=$1 TABLE=$2 VERSION=$3 HOST=$4
[ -f "$DEB" ] || { echo "FAIL: no package $DEB"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
field() { dpkg-deb -f "$DEB" "$1"; }

# --- control fields
expect_field() {
    [ "$(field "$1")" = "$2" ] || fail "$1 is '$(field "$1")', expected '$2'"
}
expect_field Package texwater
expect_field Version "$VERSION"
expect_field Architecture "$(dpkg --print-architecture)"
expect_field Section science
expect_field Priority optional
expect_field Homepage "https://$HOST/"
grep -qE '^[^<>]+ <[^@<> ]+@[^@<> ]+>$' <<<"$(field Maintainer)" ||
    fail "Maintainer '$(field Maintainer)' is not 'Name <address>'"
description=$(field Description)
summary=$(head -n1 <<<"$description")
[ -n "$summary" ] || fail "empty summary"
if grep -qi '^texwater' <<<"$summary"; then fail "summary starts with the package name: $summary"; fi
[ "$(tail -n +2 <<<"$description" | grep -c '[[:alnum:]]')" -ge 3 ] ||
    fail "the long description is missing or shorter than three lines"

# --- Depends: dpkg-shlibdeps of the packaged programs, plus the fonts
dpkg-deb -x "$DEB" "$scratch/root" || { echo "FAIL: dpkg-deb -x"; exit 1; }
split() { tr ',' '\n' | sed 's/^ *//; s/ *$//' | grep . | sort -u; }
programs=$(find "$scratch/root/usr/bin" -type f | sort)
mkdir "$scratch/debian" && touch "$scratch/debian/control"
shlibs=$(cd "$scratch" && dpkg-shlibdeps -O $programs 2>"$scratch/shlibdeps.err") ||
    fail "dpkg-shlibdeps: $(cat "$scratch/shlibdeps.err")"
expected=$( (sed -n 's/^shlibs:Depends=//p' <<<"$shlibs"; echo fonts-liberation) | split)
depends=$(field Depends | split)
[ "$depends" = "$expected" ] ||
    fail "Depends differs from dpkg-shlibdeps plus fonts-liberation:$(diff <(echo "$expected") <(echo "$depends") | sed -n 's/^[<>]/\n  &/p' | tr -d '\n')"
for package in libqt6widgets6 libjpeg62-turbo libc6 fonts-liberation; do
    grep -q "^$package\b" <<<"$depends" || fail "Depends lacks $package: $(field Depends)"
done

# --- files: exactly the table, with its modes; directories 0755; all root:root
listing=$(dpkg-deb --fsys-tarfile "$DEB" | tar -tvf - --numeric-owner)
owners=$(awk '$2 != "0/0" { print $6 " " $2 }' <<<"$listing")
[ -z "$owners" ] || fail "not owned by root:root: $owners"
dirs=$(awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" { print $6 " " $1 }' <<<"$listing")
[ -z "$dirs" ] || fail "directories not 0755: $dirs"
mode_octal() {   # -rwxr-xr-x -> 0755
    awk '{ m = 0; for (i = 2; i <= 10; i++) m = m * 2 + (substr($1, i, 1) != "-"); printf "%04o %s\n", m, $2 }'
}
actual=$(awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $1, $6 }' <<<"$listing" | mode_octal | sort -k2)
wanted=$(grep -v '^#' "$TABLE" | awk 'NF { print $1, $2 }' | sort -k2)
[ "$actual" = "$wanted" ] ||
    fail "files differ from $(basename "$TABLE") (< expected, > in the package):$(diff <(echo "$wanted") <(echo "$actual") | sed -n 's/^[<>]/\n  &/p' | tr -d '\n')"
if grep -q '^l' <<<"$listing"; then fail "links in the package: $(grep '^l' <<<"$listing")"; fi

# --- programs stripped: no symbol table, no debugging sections
for program in $programs; do
    sections=$(readelf -S -W "$program" | grep -oE '\.(symtab|debug_[a-z]+)' | sort -u | tr '\n' ' ')
    [ -z "$sections" ] || fail "$(basename "$program") is not stripped: $sections"
done

# --- gzip -9n: no file name, no time stamp (bytes 3 to 7 zero), best compression (byte 8 = 2)
while read -r gz; do
    header=$(od -An -tu1 -j3 -N6 "$gz" | xargs)
    [ "$header" = "0 0 0 0 0 2" ] || fail "${gz#"$scratch"/root} is not gzip -9n (header bytes 3..8: $header)"
done < <(find "$scratch/root" -name '*.gz')
find "$scratch/root/usr/share/man" -type f ! -name '*.gz' | grep . && fail "uncompressed manual pages (above)"

# --- one version: package, changelog's latest entry, metainfo's release
doc=$scratch/root/usr/share/doc/texwater
latest=$(zcat "$doc/changelog.gz" | head -n1)
grep -q "^texwater ($VERSION) " <<<"$latest" || fail "the changelog's latest entry is '$latest', expected version $VERSION"
metainfo=$scratch/root/usr/share/metainfo/org.example.texwater.metainfo.xml
grep -q "<release version=\"$VERSION\"" "$metainfo" || fail "the metainfo's release is not $VERSION"
grep -q "<url type=\"homepage\">https://$HOST/</url>" "$metainfo" || fail "the metainfo's home page is not on $HOST"

# --- machine-readable copyright covering the code and the drawn pictures
copyright=$doc/copyright
head -n1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "copyright is not in the machine-readable format"
for files in '\*' 'assets/\*'; do
    grep -qx "Files: $files" "$copyright" || fail "copyright has no 'Files: ${files//\\/}' paragraph"
done
has_text() {   # a "License: NAME" line followed directly by the indented text
    awk -v name="$1" 'prev == "License: " name && /^ / { found = 1 } { prev = $0 } END { exit !found }' "$copyright"
}
for license in $(sed -n 's/^License: *//p' "$copyright" | sort -u); do
    has_text "$license" || [ -f "/usr/share/common-licenses/$license" ] || fail "licence $license has no text"
done

[ "$failures" = 0 ] && echo "package contents valid"
exit $(( failures > 0 ))
