#!/usr/bin/env bash
# Installs what is missing, builds the test build (strict warnings, address and undefined-
# behaviour sanitizers) and runs every test. Window tests run on Qt's offscreen platform.
set -euo pipefail
wurzel="$(cd "$(dirname "$0")/.." && pwd)"
"$wurzel/scripts/abhaengigkeiten.sh"
cmake -S "$wurzel" -B "$wurzel/build/test" -DCMAKE_BUILD_TYPE=Debug -DKNOBELWERK_TESTBUILD=ON > /dev/null
cmake --build "$wurzel/build/test" -j2
cd "$wurzel/build/test"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 "$@"
