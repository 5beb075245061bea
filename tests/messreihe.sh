#!/usr/bin/env bash
# The messreihe workload: its lines are the counts of the searches the other workloads run
# (the queens' solutions as "damen N alle" finds them, the Sudokus' trial moves as "sudoku"
# counts them), and input outside the ranges is refused with exit status 1 and a message.
#
#   messreihe.sh KNOBELWERK-BENCH SUDOKUS.TXT
set -euo pipefail
bench="$1"
sudokus="$2"
fehler=0
pruefe() {  # what expected got
  if [ "$2" != "$3" ]; then
    echo "FEHLER $1: erwartet '$2', erhalten '$3'" >&2
    fehler=1
  fi
}

zeilen="$("$bench" messreihe damen alle 4 8 2>/dev/null)"
pruefe "Zeilen der Damen" 5 "$(wc -l <<< "$zeilen")"
for n in 4 5 6 7 8; do
  zeile="$(grep "^$n " <<< "$zeilen")"
  pruefe "Lösungen von $n Damen" "$("$bench" damen "$n" alle)" "$(cut -d' ' -f4 <<< "$zeile")"
  # Every move of "alle" is taken back again.
  pruefe "Zurücknahmen von $n Damen" "$(cut -d' ' -f2 <<< "$zeile")" "$(cut -d' ' -f3 <<< "$zeile")"
done
# The search tree of the 8 queens has 2056 moves below its root.
pruefe "Züge von 8 Damen" 2056 "$(grep '^8 ' <<< "$zeilen" | cut -d' ' -f2)"
# Warnsdorff's rule goes straight through the 8 × 8 board: 63 jumps, none taken back.
pruefe "Warnsdorff 8" "8 63 0 1" "$("$bench" messreihe springer warnsdorff 8 8 2>/dev/null)"

# Sudokus: the trial moves and solutions of the sudoku workload, line by line.
for reihe in zeilenweise wenigste; do
  pruefe "Sudokus $reihe" "$("$bench" sudoku "$reihe" < "$sudokus" | cut -d' ' -f1,3)" \
    "$("$bench" messreihe sudoku "$reihe" "$sudokus" 2>/dev/null | cut -d' ' -f2,4)"
done

# Outside the ranges: status 1 and a German message, nothing on standard output.
while IFS='|' read -r argumente meldung; do
  set +e
  # shellcheck disable=SC2086
  ausgabe="$("$bench" messreihe $argumente 2>"${TMPDIR:-/tmp}/messreihe.$$")"
  status=$?
  set -e
  pruefe "Status bei $argumente" 1 "$status"
  pruefe "Ausgabe bei $argumente" "" "$ausgabe"
  pruefe "Meldung bei $argumente" "$meldung" "$(cat "${TMPDIR:-/tmp}/messreihe.$$")"
done <<'FAELLE'
damen alle 3 8|Die Zahl der Damen muss zwischen 4 und 12 liegen
damen eine 4 13|Die Zahl der Damen muss zwischen 4 und 12 liegen
springer eine 4 8|Die Kantenlänge des Bretts muss zwischen 5 und 8 liegen
reise rund 4 11 3|Die Zahl der Orte muss zwischen 4 und 10 liegen
reise beste 4 6 -1|Der Startwert darf nicht negativ sein
damen alle 9 8|„von“ darf nicht größer als „bis“ sein
sudoku wenigste /gibt/es/nicht.txt|Die Datei „/gibt/es/nicht.txt“ gibt es nicht
FAELLE
rm -f "${TMPDIR:-/tmp}/messreihe.$$"
exit $fehler
