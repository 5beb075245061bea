#!/usr/bin/env bash
# The workloads of knobelwerk-bench on inputs the page would refuse or treat specially: what they
# print and their exit status, case by case.
#
#   arbeiten.sh KNOBELWERK_BENCH
set -uo pipefail
bench="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler=0

# pruefe NAME ERWARTETER_STATUS ERWARTETE_AUSGABE EINGABE BEFEHL...: standard output and exit
# status of the workload, with EINGABE on standard input.
pruefe() {
  local name="$1" status="$2" erwartet="$3" eingabe="$4"
  shift 4
  local ausgabe
  ausgabe="$(printf '%s' "$eingabe" | "$bench" "$@" 2> "$tmp/fehler.txt")"
  local ist=$?
  if [ "$ist" -ne "$status" ] || [ "$ausgabe" != "$erwartet" ]; then
    echo "FEHLER $name: Status $ist (erwartet $status)"
    echo "  Ausgabe:  $ausgabe"
    echo "  erwartet: $erwartet"
    sed 's/^/  stderr: /' "$tmp/fehler.txt"
    fehler=1
  fi
}

voll=854279613631845279297613845769138452183452796425796138572961384348527961916384527
dreiSiebenen=777000000$(printf '0%.0s' {1..72})
spalteDoppelt=500000000500000000$(printf '0%.0s' {1..63})

# A complete valid grid is its own one solution, in every order.
for reihe in spaltenweise zeilenweise blockweise wenigste; do
  pruefe "voll $reihe" 0 "0 1 1 $voll" "$voll"$'\n' sudoku "$reihe"
done
# Givens that break the rules are refused in the page's words, before anything is solved.
pruefe "drei Siebenen" 1 "Die Eingabe enthält in der Zeile 1 unzulässige Doppelungen" \
  "$voll"$'\n'"$dreiSiebenen"$'\n' sudoku zeilenweise
pruefe "Spalte doppelt" 1 "Die Eingabe enthält in der Spalte 1 unzulässige Doppelungen" \
  "$spalteDoppelt"$'\n' sudoku wenigste
pruefe "Logik drei Siebenen" 1 "Die Eingabe enthält in der Zeile 1 unzulässige Doppelungen" \
  "$dreiSiebenen"$'\n' sudoku-logik kombinatorisch zeilenweise

# A Sudoku file has a fixed length: a maze file (same mark, 104 bytes) is refused by name.
printf '\xBF\x7B\x00\x00' > "$tmp/labyrinth.sud"
head -c 100 /dev/zero | tr '\0' '\4' >> "$tmp/labyrinth.sud"
pruefe "Labyrinth als Sudoku" 1 "Die Datei „$tmp/labyrinth.sud“ ist keine Sudoku-Datei (104 statt 85 Bytes)" "" \
  sudoku-datei "$tmp/labyrinth.sud"
pruefe "Sudoku fehlt" 1 "Die Datei „$tmp/fehlt.sud“ gibt es nicht" "" sudoku-datei "$tmp/fehlt.sud"
pruefe "Sudoku ist Ordner" 1 "Die Datei „$tmp“ ist ein Ordner" "" sudoku-datei "$tmp"

# Worksheets: 1 to 24 Sudokus as the dialog allows, and a file that can be written, both known
# before any Sudoku is made.
for anzahl in 0 25 100000 2147483647 -1; do
  pruefe "Blatt $anzahl" 1 "Die Anzahl der Sudokus muss zwischen 1 und 24 liegen" "" \
    sudoku-blatt "$anzahl" 1 "$tmp/blatt.pdf"
done
pruefe "Blatt ohne Ordner" 1 "Die Datei kann nicht gespeichert werden: Der Ordner existiert nicht" "" \
  sudoku-blatt 2 1 "$tmp/fehlt/blatt.pdf"
pruefe "Blatt auf Ordner" 1 "Die Datei kann nicht gespeichert werden: Unter diesem Namen gibt es schon einen Ordner" "" \
  sudoku-blatt 2 1 "$tmp"
[ -e "$tmp/blatt.pdf" ] && { echo "FEHLER: ein abgelehntes Blatt wurde geschrieben"; fehler=1; }
"$bench" sudoku-blatt 1 1 "$tmp/blatt.pdf" > "$tmp/eins.txt" 2> /dev/null ||
  { echo "FEHLER: ein Blatt mit einem Sudoku"; fehler=1; }
[ "$(wc -l < "$tmp/eins.txt")" -eq 1 ] && [ "$(head -c 4 "$tmp/blatt.pdf")" = "%PDF" ] ||
  { echo "FEHLER: das Blatt mit einem Sudoku ist nicht vollständig"; fehler=1; }

[ "$fehler" -eq 0 ] && echo "Arbeiten geprüft"
exit "$fehler"
