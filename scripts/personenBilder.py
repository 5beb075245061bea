#!/usr/bin/env python3
"""Draws the maze's two persons, bilder/mann.bmp and bilder/frau.bmp (30 x 30, 24-bit BMP).

Each picture is a list of shapes painted back to front on white; every pixel is sampled 4 x 4
times so that the edges come out smooth at the size of one maze cell.
Run from anywhere: python3 scripts/personenBilder.py
"""

import os

import bmpDatei

GROESSE = 30
TEILUNG = 4

WEISS = (255, 255, 255)
HAUT = (246, 205, 170)
HAAR_BRAUN = (110, 70, 30)
HAAR_BLOND = (235, 190, 60)
HEMD = (40, 90, 190)
HOSE = (40, 40, 70)
KLEID = (205, 40, 110)
SCHUH = (30, 30, 30)
AUGE = (20, 20, 20)


def kreis(mx, my, radius):
    return lambda x, y: (x - mx) ** 2 + (y - my) ** 2 <= radius ** 2


def ellipse(mx, my, rx, ry):
    return lambda x, y: ((x - mx) / rx) ** 2 + ((y - my) / ry) ** 2 <= 1


def rechteck(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def trapez(y0, y1, links0, rechts0, links1, rechts1):
    """Horizontal edges at y0 and y1; the sides run straight between them."""
    def innen(x, y):
        if not y0 <= y <= y1:
            return False
        t = (y - y0) / (y1 - y0)
        return links0 + t * (links1 - links0) <= x <= rechts0 + t * (rechts1 - rechts0)
    return innen


def strich(xa, ya, xb, yb, breite):
    def innen(x, y):
        dx, dy = xb - xa, yb - ya
        t = max(0.0, min(1.0, ((x - xa) * dx + (y - ya) * dy) / (dx * dx + dy * dy)))
        return (x - xa - t * dx) ** 2 + (y - ya - t * dy) ** 2 <= (breite / 2) ** 2
    return innen


def mann():
    return [
        (strich(12.5, 21, 11.5, 27.5, 3.2), HOSE),
        (strich(17.5, 21, 18.5, 27.5, 3.2), HOSE),
        (ellipse(11, 28, 2.6, 1.3), SCHUH),
        (ellipse(19, 28, 2.6, 1.3), SCHUH),
        (strich(10, 12.5, 6.5, 20, 2.6), HEMD),
        (strich(20, 12.5, 23.5, 20, 2.6), HEMD),
        (kreis(6.3, 20.8, 1.5), HAUT),
        (kreis(23.7, 20.8, 1.5), HAUT),
        (trapez(11, 22, 9.5, 20.5, 10.5, 19.5), HEMD),
        (rechteck(13.8, 9, 16.2, 11.5), HAUT),
        (kreis(15, 6, 4.6), HAUT),
        (ellipse(15, 2.8, 4.6, 2.4), HAAR_BRAUN),
        (kreis(13.3, 6.3, 0.6), AUGE),
        (kreis(16.7, 6.3, 0.6), AUGE),
    ]


def frau():
    return [
        (strich(13, 24, 13, 28, 2.0), HAUT),
        (strich(17, 24, 17, 28, 2.0), HAUT),
        (ellipse(12.6, 28.3, 2.2, 1.2), KLEID),
        (ellipse(17.4, 28.3, 2.2, 1.2), KLEID),
        (ellipse(15, 8, 6.2, 6.8), HAAR_BLOND),
        (strich(10.5, 13, 7, 20, 2.4), HAUT),
        (strich(19.5, 13, 23, 20, 2.4), HAUT),
        (trapez(11, 25, 11, 19, 6.5, 23.5), KLEID),
        (rechteck(14, 9, 16, 11.5), HAUT),
        (kreis(15, 6.5, 4.4), HAUT),
        (ellipse(15, 3.3, 4.6, 2.2), HAAR_BLOND),
        (kreis(13.4, 6.8, 0.6), AUGE),
        (kreis(16.6, 6.8, 0.6), AUGE),
    ]


def pixel(formen, px, py):
    summe = [0, 0, 0]
    for i in range(TEILUNG):
        for j in range(TEILUNG):
            x = px + (i + 0.5) / TEILUNG
            y = py + (j + 0.5) / TEILUNG
            farbe = WEISS
            for innen, f in formen:
                if innen(x, y):
                    farbe = f
            for k in range(3):
                summe[k] += farbe[k]
    return tuple(round(s / (TEILUNG * TEILUNG)) for s in summe)


def bild(formen):
    return [[pixel(formen, px, py) for px in range(GROESSE)] for py in range(GROESSE)]


def main():
    ziel = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "bilder")
    os.makedirs(ziel, exist_ok=True)
    bmpDatei.schreiben(os.path.join(ziel, "mann.bmp"), bild(mann()))
    bmpDatei.schreiben(os.path.join(ziel, "frau.bmp"), bild(frau()))


if __name__ == "__main__":
    main()
