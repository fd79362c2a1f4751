"""Draws the program's icon: a small window that holds a picture, two buttons and the band.

Usage: icon.py OUTPUT.ico
"""

import struct
import sys

# The sixteen standard colours, with black and white first so that they also serve as the two.
PALETTE = (
    0x000000, 0xFFFFFF, 0x000080, 0xC0C0C0, 0x808080, 0xFF0000, 0x800000, 0xFFFF00,
    0x008000, 0x808000, 0x800080, 0x008080, 0x00FF00, 0x0000FF, 0xFF00FF, 0x00FFFF,
)
BLACK, WHITE, NAVY, SILVER, GREY, RED, MAROON = range(7)

# A drawing is a list of boxes from back to front: left, top, width, height, colour.
LARGE_IN_TWO_COLOURS = (
    (1, 3, 30, 26, BLACK), (2, 4, 28, 24, WHITE), (3, 5, 26, 5, BLACK), (25, 6, 3, 3, WHITE),
    (4, 12, 14, 8, BLACK), (20, 12, 8, 3, BLACK), (20, 17, 8, 3, BLACK),
    (4, 22, 24, 1, BLACK), (8, 25, 16, 1, BLACK),
)
LARGE = (
    (1, 3, 30, 26, BLACK), (2, 4, 28, 24, SILVER), (3, 5, 26, 5, NAVY), (25, 6, 3, 3, WHITE),
    (3, 11, 26, 16, BLACK), (4, 12, 14, 7, GREY),
    (19, 12, 3, 3, WHITE), (23, 12, 5, 3, RED), (19, 16, 3, 3, WHITE), (23, 16, 5, 3, RED),
    (3, 20, 26, 7, MAROON), (6, 22, 20, 1, WHITE), (10, 24, 12, 1, WHITE),
)
SMALL = (
    (0, 1, 16, 14, SILVER), (1, 2, 14, 3, NAVY), (13, 3, 1, 1, WHITE),
    (1, 5, 14, 9, BLACK), (2, 6, 7, 4, GREY),
    (10, 6, 1, 1, WHITE), (12, 6, 2, 1, RED), (10, 8, 1, 1, WHITE), (12, 8, 2, 1, RED),
    (1, 11, 14, 3, MAROON), (4, 12, 8, 1, WHITE),
)
IMAGES = ((32, 1, LARGE_IN_TWO_COLOURS), (32, 4, LARGE), (16, 4, SMALL))  # side, bits, drawing


def colour_at(x, y, drawing):
    """None where the icon is transparent."""
    for left, top, width, height, colour in reversed(drawing):
        if left <= x < left + width and top <= y < top + height:
            return colour
    return None


def packed(row, bits):
    digits = "".join(format(value, f"0{bits}b") for value in row).ljust(32, "0")
    return int(digits, 2).to_bytes(len(digits) // 8, "big")


def bitmap(side, bits, drawing):
    rows = [[colour_at(x, y, drawing) for x in range(side)] for y in reversed(range(side))]
    header = struct.pack("<3I2H6I", 40, side, 2 * side, 1, bits, 0, 0, 0, 0, 0, 0)
    palette = struct.pack(f"<{2**bits}I", *PALETTE[: 2**bits])
    pixels = b"".join(packed([colour or BLACK for colour in row], bits) for row in rows)
    mask = b"".join(packed([colour is None for colour in row], 1) for row in rows)
    return header + palette + pixels + mask


def main(output):
    directory = struct.pack("<3H", 0, 1, len(IMAGES))
    bitmaps = b""
    for side, bits, drawing in IMAGES:
        data = bitmap(side, bits, drawing)
        offset = 6 + 16 * len(IMAGES) + len(bitmaps)
        directory += struct.pack("<4B2H2I", side, side, 2**bits, 0, 1, bits, len(data), offset)
        bitmaps += data
    with open(output, "wb") as file:
        file.write(directory + bitmaps)


main(*sys.argv[1:])
