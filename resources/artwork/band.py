"""Draws the band behind the questions as a placeable Windows metafile.

Usage: band.py OUTPUT.wmf
"""

import functools
import math
import operator
import struct
import sys

FILE_SIZE = 65040
BOUNDING_BOX = (0, 0, 10483, 2582)
UNITS_PER_INCH = 1440
WIDTH, HEIGHT = 556, 137  # logical units; the window shows x from 137 to 534

# White and pale peach text keep a contrast above 4.5 to 1 on this orange.
BRIGHTEST = (170, 70, 0)
BAND_HEIGHT = 133
TAB_LEFTS = (500, 518)
TAB_WIDTH = 10
TAB_TOP = 117

END, SET_MAP_MODE, SELECT_OBJECT, DELETE_OBJECT = 0x0000, 0x0103, 0x012D, 0x01F0
SET_WINDOW_ORIGIN, SET_WINDOW_EXTENT = 0x020B, 0x020C
CREATE_PEN, CREATE_BRUSH, RECTANGLE, ESCAPE = 0x02FA, 0x02FC, 0x041B, 0x0626
ANISOTROPIC, NULL_PEN, SOLID_BRUSH, COMMENT = 8, 5, 0, 15
PEN_SLOT, BRUSH_SLOT = 0, 1


def record(function, *words):
    return struct.pack(f"<IH{len(words)}H", 3 + len(words), function, *words)


def fill(left, top, right, bottom, brightness):
    red, green, blue = (round(channel * brightness) for channel in BRIGHTEST)
    return [
        record(CREATE_BRUSH, SOLID_BRUSH, red | green << 8, blue, 0),
        record(SELECT_OBJECT, BRUSH_SLOT),
        record(RECTANGLE, bottom, right, top, left),
        record(DELETE_OBJECT, BRUSH_SLOT),
    ]


def shade(row):
    return math.sin(math.pi * row / (BAND_HEIGHT - 1))


def drawing():
    records = [
        record(SET_MAP_MODE, ANISOTROPIC),
        record(SET_WINDOW_ORIGIN, 0, 0),
        record(SET_WINDOW_EXTENT, HEIGHT, WIDTH),
        record(CREATE_PEN, NULL_PEN, 0, 0, 0, 0),
        record(SELECT_OBJECT, PEN_SLOT),
    ]
    # Each row reaches under the next, so no player's rounding can open a seam.
    for row in range(BAND_HEIGHT):
        records += fill(0, row, WIDTH, min(row + 2, BAND_HEIGHT), shade(row))
    # A tab grows out of the band: it starts in the band's own shade and darkens more slowly.
    for left in TAB_LEFTS:
        for row in range(TAB_TOP, HEIGHT):
            brightness = shade(TAB_TOP + (row - TAB_TOP) * 0.4)
            records += fill(left, row, left + TAB_WIDTH, min(row + 2, HEIGHT), brightness)
    return records


def placeable_header():
    words = (0xCDD7, 0x9AC6, 0, *BOUNDING_BOX, UNITS_PER_INCH, 0, 0)
    return struct.pack("<11H", *words, functools.reduce(operator.xor, words))


def header(size, longest_record):
    """Both sizes are in bytes. The metafile has two object slots."""
    return struct.pack("<3HIHIH", 1, 9, 0x300, size // 2, 2, longest_record // 2, 0)


def main(output):
    size = FILE_SIZE - len(placeable_header())
    records = b"".join(drawing())
    spare = size - len(header(0, 0) + records + record(ESCAPE, COMMENT, 0) + record(END))
    filler = record(ESCAPE, COMMENT, spare, *[0] * (spare // 2))
    with open(output, "wb") as file:
        file.write(placeable_header() + header(size, len(filler)) + records + filler + record(END))


main(*sys.argv[1:])
