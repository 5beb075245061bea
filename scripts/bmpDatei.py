"""Writes pictures as uncompressed 24-bit BMP files, the format the program loads.

Shared by the scripts that draw the program's pictures; plain Python, standard library only.
"""

import struct


def schreiben(pfad, zeilen):
    """Writes rows of (r, g, b) tuples, top row first, to the file `pfad`."""
    hoehe = len(zeilen)
    breite = len(zeilen[0])
    zeilen_laenge = (breite * 3 + 3) // 4 * 4  # every row is padded to whole 4-byte words
    daten = bytearray()
    for zeile in reversed(zeilen):  # BMP rows run bottom to top
        for r, g, b in zeile:
            daten += bytes((b, g, r))
        daten += bytes(zeilen_laenge - breite * 3)
    kopf = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(daten), 0, 0, 14 + 40)
    info = struct.pack("<IiiHHIIiiII", 40, breite, hoehe, 1, 24, 0, len(daten), 2835, 2835, 0, 0)
    with open(pfad, "wb") as datei:
        datei.write(kopf + info + daten)
