#!/usr/bin/env python3
"""Writes bench/sudokus.txt, the Sudokus knobelwerk-bench solves: one per line, 81 characters
row by row, 0 for an empty cell.

Every Sudoku is made here from a solved grid built from the usual shifted-row pattern with
shuffled digits, rows and columns; digits are then removed at random as long as the Sudoku
stays uniquely solvable. A fixed seed makes the file reproducible. Besides these minimal
Sudokus the file holds an easy one, ambiguous ones, an unsolvable one without a doubled digit,
a nearly empty one and a full grid.

Usage: python3 scripts/sudokuSammlung.py [number of minimal Sudokus, default 40]
"""

import os
import random
import sys

ALLE = 0x3FE


def geloestesGitter(zufall):
    def muster(r, c):
        return (3 * (r % 3) + r // 3 + c) % 9

    def gemischt():
        reihen = []
        for g in zufall.sample(range(3), 3):
            reihen += [g * 3 + k for k in zufall.sample(range(3), 3)]
        return reihen

    zeilen = gemischt()
    spalten = gemischt()
    ziffern = zufall.sample(range(1, 10), 9)
    return [ziffern[muster(r, c)] for r in zeilen for c in spalten]


def einheiten(z):
    r, c = divmod(z, 9)
    return r, 9 + c, 18 + (r // 3) * 3 + c // 3


EINHEITEN = [einheiten(z) for z in range(81)]


def anzahlLoesungen(gitter, grenze=2):
    """Number of solutions, counted up to grenze, by a search on the cell with fewest candidates."""
    masken = [0] * 27
    for z, d in enumerate(gitter):
        if d:
            for e in EINHEITEN[z]:
                if masken[e] & (1 << d):
                    return 0
                masken[e] |= 1 << d
    leer = [z for z in range(81) if gitter[z] == 0]
    anzahl = 0

    def suche():
        nonlocal anzahl
        if not leer:
            anzahl += 1
            return
        beste, besteKand, besteZahl = None, 0, 10
        for z in leer:
            a, b, c = EINHEITEN[z]
            kand = ALLE & ~(masken[a] | masken[b] | masken[c])
            n = bin(kand).count("1")
            if n < besteZahl:
                beste, besteKand, besteZahl = z, kand, n
                if n <= 1:
                    break
        if besteZahl == 0:
            return
        leer.remove(beste)
        for d in range(1, 10):
            if besteKand & (1 << d):
                for e in EINHEITEN[beste]:
                    masken[e] |= 1 << d
                suche()
                for e in EINHEITEN[beste]:
                    masken[e] &= ~(1 << d)
                if anzahl >= grenze:
                    break
        leer.append(beste)

    suche()
    return anzahl


def toteZelle(gitter):
    masken = [0] * 27
    for z, d in enumerate(gitter):
        if d:
            for e in EINHEITEN[z]:
                masken[e] |= 1 << d
    for z in range(81):
        a, b, c = EINHEITEN[z]
        if gitter[z] == 0 and not ALLE & ~(masken[a] | masken[b] | masken[c]):
            return True
    return False


def minimal(gitter, zufall):
    sudoku = list(gitter)
    for z in zufall.sample(range(81), 81):
        d = sudoku[z]
        sudoku[z] = 0
        if anzahlLoesungen(sudoku) != 1:
            sudoku[z] = d
    return sudoku


def text(gitter):
    return "".join(str(d) for d in gitter)


def main():
    anzahl = int(sys.argv[1]) if len(sys.argv) > 1 else 40
    zufall = random.Random(31679)
    zeilen = []

    voll = geloestesGitter(zufall)
    zeilen.append(text(voll))  # nothing to do

    leicht = list(voll)
    for z in zufall.sample(range(81), 30):
        leicht[z] = 0
    zeilen.append(text(leicht))

    for _ in range(anzahl):
        zeilen.append(text(minimal(geloestesGitter(zufall), zufall)))

    # Ambiguous: a minimal Sudoku with one more digit removed.
    for _ in range(3):
        sudoku = minimal(geloestesGitter(zufall), zufall)
        gegeben = [z for z in range(81) if sudoku[z]]
        sudoku[zufall.choice(gegeben)] = 0
        zeilen.append(text(sudoku))

    # Unsolvable although no digit is doubled and every empty cell has a candidate: a given of
    # a minimal Sudoku changed to another digit that fits its units.
    while True:
        sudoku = minimal(geloestesGitter(zufall), zufall)
        z = zufall.choice([z for z in range(81) if sudoku[z]])
        probe = list(sudoku)
        probe[z] = 0
        masken = [0] * 27
        for y, d in enumerate(probe):
            if d:
                for e in EINHEITEN[y]:
                    masken[e] |= 1 << d
        a, b, c = EINHEITEN[z]
        frei = [d for d in range(1, 10) if not (masken[a] | masken[b] | masken[c]) & (1 << d) and d != sudoku[z]]
        if not frei:
            continue
        probe[z] = frei[0]
        if anzahlLoesungen(probe) == 0 and not toteZelle(probe):
            zeilen.append(text(probe))
            break

    fast = [0] * 81
    for z in zufall.sample(range(81), 4):
        fast[z] = voll[z]
    zeilen.append(text(fast))

    ziel = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "bench", "sudokus.txt")
    with open(ziel, "w") as f:
        f.write("\n".join(zeilen) + "\n")


if __name__ == "__main__":
    main()
