#!/usr/bin/env bash
# Brings the translation file up to date with the texts of the sources (lupdate), or with
# --pruefen checks that it is: lupdate run on a copy must leave it unchanged, so no text of the
# program is missing from it and none is left over. Unfinished translations are listed too.
set -euo pipefail

wurzel="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="${LUPDATE:-$(command -v lupdate6 || command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}"
ts="$wurzel/i18n/knobelwerk_en.ts"
# The kern marks its texts with uebersetzen() and TEXT_MERKEN(); lupdate reads them as Qt's.
optionen=(-silent -locations none -no-obsolete -source-language de -target-language en
          -tr-function-alias "translate+=uebersetzen,QT_TRANSLATE_NOOP+=TEXT_MERKEN")
ordner=(app lib backtracking grafik puzzles sudoku graphs)

if [ "${1:-}" != "--pruefen" ]; then
  cd "$wurzel" && "$lupdate" "${optionen[@]}" "${ordner[@]}" -ts "$ts"
  exit 0
fi

arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
cp "$ts" "$arbeit/knobelwerk_en.ts"
(cd "$wurzel" && "$lupdate" "${optionen[@]}" "${ordner[@]}" -ts "$arbeit/knobelwerk_en.ts")
if ! diff -u "$ts" "$arbeit/knobelwerk_en.ts" > "$arbeit/unterschied"; then
  echo "Die Übersetzungsdatei ist nicht auf dem Stand der Quellen (scripts/uebersetzung.sh):"
  head -n 60 "$arbeit/unterschied"
  exit 1
fi
offen=$(grep -c 'type="unfinished"' "$ts" || true)
if [ "$offen" -ne 0 ]; then
  echo "$offen Texte sind noch nicht übersetzt:"
  grep -B3 'type="unfinished"' "$ts" | grep "<source>" | head -n 40
  exit 1
fi
echo "Übersetzungsdatei vollständig und auf dem Stand der Quellen."
