#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, if any are missing.
set -euo pipefail

pakete=(g++ make cmake qt6-base-dev qt6-charts-dev qt6-translations-l10n libgtest-dev fonts-liberation2 fonts-dejavu-core libgl-dev
        # Qt Charts' CMake files need those of Qt OpenGL, which Debian's qt6-charts-dev does not pull in
        libqt6opengl6-dev
        # lupdate and lrelease: the English texts are compiled at build time, and a test checks
        # that the translation file knows every text of the sources
        qt6-l10n-tools qt6-tools-dev
        # checks of the installed tree, and the Debian package (cpack needs dpkg-shlibdeps and file)
        # (gio asks the file types as the desktop does)
        desktop-file-utils appstream shared-mime-info libglib2.0-bin libxml2-utils dpkg-dev file
        # the text and the pictures of the PDF files the tests write (pdftotext, pdfimages)
        poppler-utils)

fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
[ ${#fehlend[@]} -eq 0 ] && exit 0

als_root=()
[ "$(id -u)" -ne 0 ] && als_root=(sudo)
echo "Installiere: ${fehlend[*]}"
"${als_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
