#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts Knobelwerk.
set -euo pipefail
wurzel="$(cd "$(dirname "$0")/.." && pwd)"
"$wurzel/scripts/abhaengigkeiten.sh"
cmake -S "$wurzel" -B "$wurzel/build/release" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$wurzel/build/release" -j2
# The program finds its pictures in the working directory; the build folder has copies.
cd "$wurzel/build/release"
exec ./knobelwerk
