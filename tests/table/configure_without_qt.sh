#!/usr/bin/env bash
# With the window off, the build of the cores and texwater-batch neither
# looks for Qt nor links it: configured with Qt's package made unfindable
# (any find_package(Qt6) would fail), and no build rule names a Qt library.
# Usage: configure_without_qt.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT

if ! cmake -S "$source_dir" -B "$build" -G Ninja -DTEXWATER_BUILD_WINDOW=OFF \
      -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$build/configure.log" 2>&1; then
  cat "$build/configure.log"
  echo "FAIL: the build with the window off does not configure without Qt"
  exit 1
fi
for target in texwater_model texwater_table texwater-batch texwater_table_tests texwater_model_tests; do
  grep -q "$target" "$build/build.ninja" || {
    echo "FAIL: no target $target with the window off"
    exit 1
  }
done
if grep -n -i 'qt6\|libQt' "$build/build.ninja" | head -5 | grep .; then
  echo "FAIL: a build rule names Qt with the window off"
  exit 1
fi
echo "configured without Qt; no rule names it"
