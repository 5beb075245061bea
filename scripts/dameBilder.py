#!/usr/bin/env python3
"""Draws the two queen pictures of the "Damen/Springer" page into bilder/.

dameWeiss.bmp:   a white queen on black, drawn into the dark cells of the board;
dameSchwarz.bmp: a black queen on white, drawn into the light cells.
Both are 40 x 40 pixels, the cell size, 24-bit BMP. Plain Python, no modules beyond the
standard library; edges are smoothed by 4 x 4 supersampling.
"""

import math
import os

import bmpDatei

GROESSE = 40
FEIN = 4  # subsamples per pixel and axis

# The crown: from the left foot up and down its five points to the right foot.
KRONE = [(12.5, 28.0), (6.0, 12.5), (11.5, 19.5), (13.0, 8.5), (17.0, 17.5), (20.0, 6.5),
         (23.0, 17.5), (27.0, 8.5), (28.5, 19.5), (34.0, 12.5), (27.5, 28.0)]
KUGELN = [(6.0, 12.0, 2.4), (13.0, 8.0, 2.4), (20.0, 6.0, 2.6), (27.0, 8.0, 2.4), (34.0, 12.0, 2.4)]
# Two tiers of the foot: (left, top, right, bottom, corner radius).
SOCKEL = [(10.5, 27.0, 29.5, 31.0, 1.5), (8.0, 30.5, 32.0, 35.0, 2.0)]
# Thin lines across the body that give it some shape.
LINIEN = [(11.5, 24.0, 28.5, 24.0), (10.5, 30.75, 29.5, 30.75)]


def im_vieleck(x, y, punkte):
    drin = False
    j = len(punkte) - 1
    for i, (xi, yi) in enumerate(punkte):
        xj, yj = punkte[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            drin = not drin
        j = i
    return drin


def im_rechteck(x, y, links, oben, rechts, unten, radius):
    if not (links <= x <= rechts and oben <= y <= unten):
        return False
    cx = min(max(x, links + radius), rechts - radius)
    cy = min(max(y, oben + radius), unten - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def in_dame(x, y):
    if im_vieleck(x, y, KRONE):
        return True
    if any((x - kx) ** 2 + (y - ky) ** 2 <= r * r for kx, ky, r in KUGELN):
        return True
    return any(im_rechteck(x, y, *s) for s in SOCKEL)


def auf_linie(x, y, breite=0.55):
    for x1, y1, x2, y2 in LINIEN:
        if x1 <= x <= x2 and abs(y - y1) <= breite:
            return True
    return False


RAND = [(math.cos(a * math.pi / 4), math.sin(a * math.pi / 4)) for a in range(8)]


def farbe_bei(x, y, grund, koerper, kontur, linie, dicke=0.7):
    """Colour of one subsample: background, outline (a band around the edge), line or body."""
    drin = in_dame(x, y)
    nachbarn = [in_dame(x + dx * dicke, y + dy * dicke) for dx, dy in RAND]
    if not drin and not any(nachbarn):
        return grund
    if not drin or not all(nachbarn):
        return kontur
    return linie if auf_linie(x, y) else koerper


def bild(grund, koerper, kontur, linie):
    zeilen = []
    for py in range(GROESSE):
        zeile = []
        for px in range(GROESSE):
            summe = [0, 0, 0]
            for sy in range(FEIN):
                for sx in range(FEIN):
                    f = farbe_bei(px + (sx + 0.5) / FEIN, py + (sy + 0.5) / FEIN, grund, koerper, kontur, linie)
                    for k in range(3):
                        summe[k] += f[k]
            zeile.append(tuple(round(s / (FEIN * FEIN)) for s in summe))
        zeilen.append(zeile)
    return zeilen


def main():
    ziel = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "bilder")
    os.makedirs(ziel, exist_ok=True)
    schwarz, weiss = (0, 0, 0), (255, 255, 255)
    bmpDatei.schreiben(os.path.join(ziel, "dameWeiss.bmp"),
                  bild(schwarz, (250, 248, 240), (140, 140, 140), (150, 150, 150)))
    bmpDatei.schreiben(os.path.join(ziel, "dameSchwarz.bmp"),
                  bild(weiss, (24, 24, 28), (70, 70, 70), (150, 150, 150)))


if __name__ == "__main__":
    main()
