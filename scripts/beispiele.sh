#!/usr/bin/env bash
# Writes the example files of beispiele/ anew with scripts/beispiele.cpp, which uses the
# program's own file writers: builds the release library if needed, compiles the writer
# against it and runs it.
set -euo pipefail
wurzel="$(cd "$(dirname "$0")/.." && pwd)"
bau="$wurzel/build/release"
cmake -S "$wurzel" -B "$bau" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$bau" -j2 --target knobelwerk_kern
werkzeug="$(mktemp -d)"
trap 'rm -rf "$werkzeug"' EXIT
g++ -std=c++20 -O1 -fPIC -I"$wurzel" "$wurzel/scripts/beispiele.cpp" "$bau/libknobelwerk_kern.a" \
  $(pkg-config --cflags --libs Qt6Gui) -o "$werkzeug/beispiele"
mkdir -p "$wurzel/beispiele"
"$werkzeug/beispiele" "$wurzel/beispiele"
ls "$wurzel/beispiele"
