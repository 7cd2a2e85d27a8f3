#!/bin/bash
# The manual page renders without a warning from man or groff, and names
# every column the program writes.
# Usage: man_page.sh PAGE PROGRAM
set -euo pipefail
page=$1 program=$2

warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
  echo "man --warnings reports:"; echo "$warnings"; exit 1
fi

text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null | col -b)
columns=$( (printf 'clay,sand\n' | "$program"; printf 'clay,sand\n' | "$program" --as-shown;
           printf 'clay,sand\n' | "$program" --classes usda,hypres,uk,ka5
           printf 'clay,sand,om\n' | "$program" --model 2006
           printf 'clay,sand,om\n' | "$program" --model 2006 --as-shown) | tr ',' '\n' | sort -u)
missing=0
for column in $columns; do
  # water_15 .. water_225 are given as a range; the page names the first and last.
  case $column in water_[0-9]*|air_[0-9]*) [[ $column =~ _(15|225)(_pct)?$ ]] || continue ;; esac
  if ! grep -qF -- "$column" <<<"$text"; then echo "the page does not name the column $column"; missing=1; fi
done
exit $missing
