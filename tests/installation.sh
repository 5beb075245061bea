#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks the installed tree as a desktop uses
# it: the desktop entry, the metainfo and the file types through their validators, the icons,
# and the installed program, started from another working directory.
#
#   installation.sh BAUORDNER KNOBELWERK_BILD VERSION
set -euo pipefail
bau="$1"
bildWerkzeug="$2"
version="$3"
id=io.github.knobelwerk.Knobelwerk

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
DESTDIR="$tmp/ziel" cmake --install "$bau" --prefix /usr > /dev/null
usr="$tmp/ziel/usr"

desktop-file-validate "$usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml"
xmllint --noout "$usr/share/mime/packages/$id.xml"
# The definitions must make a database with every file type in it.
XDG_DATA_DIRS="$usr/share" update-mime-database "$usr/share/mime"
for art in labyrinth sudoku graph; do
  test -f "$usr/share/mime/application/x-knobelwerk-$art.xml"
done
# Files without an extension are known by their content as the desktop sees it: the maze and
# the Sudoku carry the same mark and differ in length.
mimeArt() {
  XDG_DATA_DIRS="$usr/share" XDG_DATA_HOME="$tmp/keine" gio info -a standard::content-type "$1" |
    sed -n 's/^ *standard::content-type: //p'
}
mkdir "$tmp/ohneEndung"
for art in labyrinth sudoku; do
  beispiel="$(ls "$usr/share/knobelwerk/beispiele/"*."${art:0:3}" | head -n 1)"
  cp "$beispiel" "$tmp/ohneEndung/$art"
  [ "$(mimeArt "$tmp/ohneEndung/$art")" = "application/x-knobelwerk-$art" ]
done
xmllint --noout "$usr/share/icons/hicolor/scalable/apps/$id.svg"
for groesse in 48 128 256; do
  # Width and height stand in the PNG header at byte 16, as two big-endian 32-bit numbers.
  png="$usr/share/icons/hicolor/${groesse}x${groesse}/apps/$id.png"
  [ "$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')" = "$(printf '%08x%08x' "$groesse" "$groesse")" ]
done

# The licence and the history, where Debian keeps a package's documentation.
doc="$usr/share/doc/knobelwerk"
head -1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/'
grep -qx 'License: GPL-3.0-or-later' "$doc/copyright"
gzip -t "$doc/changelog.gz"
zcat "$doc/changelog.gz" | head -1 | grep -q "^knobelwerk ($version) "
zcat "$doc/changelog.gz" | grep -Eq '^ -- [^<]+ <[^@> ]+@[^> ]+>  [A-Z][a-z]{2}, [0-9]{2} [A-Z][a-z]{2} [0-9]{4} [0-9:]{8} [+-][0-9]{4}$'
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$usr/share/metainfo/$id.metainfo.xml"
# No made-up address anywhere in what is installed.
if grep -rla 'example\.\(org\|com\|net\)' "$usr"; then exit 1; fi

# Started from elsewhere, where no picture lies.
cd "$tmp"
[ "$("$usr/bin/knobelwerk" --version)" = "Knobelwerk $version" ]
# The help speaks the language asked for; without a choice the system's (German for German
# locales, English for all others).
"$usr/bin/knobelwerk" --help --sprache de | grep -q '^Aufruf: knobelwerk'
"$usr/bin/knobelwerk" --help --sprache en | grep -q '^Usage: knobelwerk'
XDG_CONFIG_HOME="$tmp/leer" LC_ALL= LC_MESSAGES= LANG=de_AT.UTF-8 "$usr/bin/knobelwerk" --help | grep -q '^Aufruf: knobelwerk'
XDG_CONFIG_HOME="$tmp/leer" LC_ALL= LC_MESSAGES= LANG=fr_FR.UTF-8 "$usr/bin/knobelwerk" --help | grep -q '^Usage: knobelwerk'

# The window of the installed program finds its pictures in the installed data folder; the
# same window started from a folder without them says that they are missing.
fehlend='Es sind nicht beide Dateien'
cp "$bildWerkzeug" "$usr/bin/knobelwerk_bild"
"$usr/bin/knobelwerk_bild" "$tmp/installiert.png" 2> "$tmp/installiert.txt"
if grep "$fehlend" "$tmp/installiert.txt"; then exit 1; fi
mkdir "$tmp/ohne"
cp "$bildWerkzeug" "$tmp/ohne/knobelwerk_bild"
"$tmp/ohne/knobelwerk_bild" "$tmp/ohne.png" 2> "$tmp/ohne.txt"
[ "$(grep -c "$fehlend" "$tmp/ohne.txt")" -eq 2 ]
# Stray files that are no pictures, under the pictures' names, in the folder the installed
# program is started from: its own pictures are found first.
mkdir "$tmp/fremd"
for name in frau.bmp mann.bmp dameWeiss.bmp dameSchwarz.bmp; do
  printf 'kein Bild' > "$tmp/fremd/$name"
done
(cd "$tmp/fremd" && "$usr/bin/knobelwerk_bild" "$tmp/fremd.png" 2> "$tmp/fremd.txt")
if grep "$fehlend" "$tmp/fremd.txt"; then exit 1; fi

# Without any display: an unknown option is refused before the window system is needed.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$usr/bin/knobelwerk" --sprache de -x > /dev/null 2> "$tmp/option.txt" ||
  status=$?
[ "$status" -eq 2 ]
grep -q '^knobelwerk: Unbekannte Option "x"' "$tmp/option.txt"
echo "Installation geprüft"
