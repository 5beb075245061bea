#!/usr/bin/env bash
# The view fitted to a screen of a given size, as the program starts on it: on a 1920 x 1080 and
# a 1024 x 768 screen "An den Bildschirm anpassen" (and a remembered size too large for the
# screen) gives the largest window that fits with its frame, and the grab of the window shows it.
# On 1024 x 768 that is the smallest size, 100 %, in a window as large as the screen allows.
#
#   ansicht.sh KNOBELWERK_BILD
set -euo pipefail
bildWerkzeug="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME="$tmp/einstellungen"

# Width and height of a PNG stand in its header at byte 16, as two big-endian 32-bit numbers.
groesse() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }'; }

for bildschirm in 1920x1080 1024x768; do
  breite="${bildschirm%x*}"
  hoehe="${bildschirm#*x}"
  printf '{"screens": [{"name": "Beamer", "x": 0, "y": 0, "width": %d, "height": %d}]}\n' "$breite" "$hoehe" \
    > "$tmp/$bildschirm.json"
  for wahl in anpassen 200; do
    bild="$tmp/$bildschirm-$wahl.png"
    QT_QPA_PLATFORM="offscreen:configfile=$tmp/$bildschirm.json" KNOBELWERK_ANSICHT="$wahl" \
      "$bildWerkzeug" "$bild" seite:TabSheetSudoku 2> /dev/null
    read -r b h < <(groesse "$bild")
    # The window with 16 x 48 pixels of frame inside the screen, and no more than 1 % smaller
    # than the screen allows in the deciding direction.
    echo "$bildschirm $wahl: Fenster $b x $h"
    [ $((b + 16)) -le "$breite" ] && [ $((h + 48)) -le "$hoehe" ]
    [ $(((b + 16) * 100)) -ge $((breite * 99)) ] || [ $(((h + 48) * 100)) -ge $((hoehe * 99)) ]
  done
done
echo "Ansicht geprüft"
