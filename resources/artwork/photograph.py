"""Develops the ray-traced scene into the photograph: glow, film curve, grain and lettering.

Usage: photograph.py RENDERING.png OUTPUT.bmp
"""

import random
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

WIDTH, HEIGHT = 528, 408
TITLE = "Великая Отечественная война"
CAPTION = "Вечный огонь\nв память о павших за Родину"
TITLE_RED = (255, 48, 36)


def with_glow(picture):
    """Film spreads the brightest light into its surroundings."""
    highlights = picture.point(lambda level: max(0, level - 190) * 255 // 65)
    for radius, strength in ((5, 0.3), (22, 0.45)):
        halo = highlights.filter(ImageFilter.GaussianBlur(radius))
        picture = ImageChops.screen(picture, halo.point(lambda level: level * strength))
    return picture


def printed(picture):
    """Adds a print's contrast, darker corners and grain, and shades the strip behind the title."""
    dice = random.Random(1945)
    pixels = picture.load()
    for y in range(HEIGHT):
        shade = min(1, 0.4 + 0.6 * (y / 70) ** 2)
        for x in range(WIDTH):
            level = pixels[x, y] / 255
            level = 0.55 * level + 0.45 * level * level * (3 - 2 * level)
            level *= shade * (1 - 0.3 * ((x - 240) / 290) ** 2)
            grain = dice.gauss(0, 1.6 + 9 * level * (1 - level))
            pixels[x, y] = max(0, min(255, round(4 + 255 * level + grain)))
    return picture


def letter(picture, text, y, size, colour):
    font = ImageFont.truetype("LiberationSerif-Bold.ttf", size)
    ImageDraw.Draw(picture).text((WIDTH / 2, y), text, colour, font, anchor="ma", align="center")


def main(rendering, output):
    grey = Image.open(rendering).convert("L").resize((WIDTH, HEIGHT), Image.LANCZOS)
    picture = printed(with_glow(grey)).convert("RGB")
    letter(picture, TITLE, 4, 33, TITLE_RED)
    letter(picture, CAPTION, 352, 20, "white")
    picture.save(output)


main(*sys.argv[1:])
