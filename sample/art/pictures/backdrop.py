"""The picture behind the log-in and loading screens, and the game's name."""

import math
import random

from PIL import Image, ImageFilter

from palette import GOLD, ORANGE, RED, mix
from pictures.canvas import Canvas, arc, box, oval, path

WIDTH, HEIGHT, SHORE = 1280, 720, 560
SKY = ("#191A4A", "#33296B", "#74407F", "#D8667A", "#FFB877")


def paint_sky(c, chance):
    c.fill(box(0, 0, WIDTH, SHORE), SKY)
    for _ in range(110):
        c.fill(oval(chance.uniform(0, WIDTH), chance.triangular(0, 330, 0), chance.uniform(0.5, 1.4)), "#FFF3D6B0")
    c.glow(1010, 190, 260, "#FFE2B090").fill(oval(1010, 190, 66), ("#FFFBE8", "#FFDDA6"))
    for x, y, length in ((900, 226, 190), (1030, 250, 230), (110, 270, 260), (230, 296, 200), (560, 340, 240)):
        c.fill(box(x, y, x + length, y + 13, 6.5), "#FFC2C038")


def paint_hills(c, top, swing, phase, paint):
    ridge = [(x, top - swing * (abs(math.sin(x / 210 + phase)) + 0.35 * math.sin(x / 67 + 3 * phase)))
             for x in range(0, WIDTH + 8, 8)]
    c.fill(ridge + path(WIDTH, SHORE, 0, SHORE), paint)


def paint_house(c, x, half, storeys, colour):
    floor = SHORE
    for _ in range(storeys):
        eaves = floor - 34
        c.fill(box(x - half, eaves, x + half, floor), colour)
        for window in range(-(int(half) // 17), int(half) // 17 + 1):
            c.fill(box(x + window * 13 - 3.5, eaves + 11, x + window * 13 + 3.5, eaves + 26, 1), ORANGE)
        c.glow(x, eaves + 20, half * 1.4, "#FF9A4048")
        tips = arc(x - half - 20, eaves - 22, 34, 0, 90, 15) + path(x - half - 6, eaves + 3, x + half + 6, eaves + 3)
        c.fill(tips + arc(x + half + 20, eaves - 22, 34, 90, 180, 15), mix(colour, "#120C26", 0.45))
        floor, half = eaves - 18, half * 0.84


def paint_lantern(c, x, y, size):
    c.glow(x, y, size * 3.4, "#FF803890").stroke(path(x, y - size * 1.2, x, y + size * 1.7), "#E8A040", size / 7)
    c.fill(box(x - size * 0.4, y - size * 0.95, x + size * 0.4, y + size * 0.95, 1), GOLD)
    c.fill(oval(x, y, size, size * 0.8), RED).glow(x, y, size * 1.05, "#FFE890")
    for width in (0.25, 0.66):
        c.stroke(oval(x, y, size * width, size * 0.78), "#FFD76A60", 1)


def paint_garland(c, start, end, sag, count, size):
    def at(t):
        return start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t + 4 * sag * t * (1 - t)

    c.stroke([at(i / 30) for i in range(31)], "#120C26", 2.5)
    for i in range(count):
        x, y = at((i + 0.6) / (count + 0.4))
        paint_lantern(c, x, y + size * 1.2, size)


def paint_river(c, chance):
    shore = round(SHORE * c.scale)
    mirrored = c.image.crop((0, shore // 2, c.image.width, shore)).transpose(Image.FLIP_TOP_BOTTOM)
    mirrored = mirrored.resize((WIDTH // 4, 48), Image.BOX).filter(ImageFilter.GaussianBlur(1))
    c.image.paste(mirrored.resize((c.image.width, c.image.height - shore), Image.BICUBIC), (0, shore))
    c.fill(box(0, SHORE, WIDTH, HEIGHT), ("#211A4A50", "#120C30D8"))
    for _ in range(90):
        x, y = chance.uniform(0, WIDTH), chance.triangular(SHORE + 4, HEIGHT, SHORE)
        c.stroke(path(x, y, x + chance.uniform(12, 60), y), "#FFC58A38", 1.5)


def paint_floating_light(c, x, y, size):
    c.glow(x, y, size * 4.5, "#FFA04880")
    c.fill(path(x - size * 0.8, y - size, x, y - size * 1.25, x + size * 0.8, y - size, x + size * 0.55, y + size,
                x - size * 0.55, y + size), ("#FF9448", "#FFF0B0"))


def riverside():
    c, chance = Canvas(WIDTH, HEIGHT, fineness=2), random.Random(15)
    paint_sky(c, chance)
    paint_hills(c, 450, 95, 0.4, ("#8A4F8C", "#E58A82"))
    paint_hills(c, 505, 70, 1.9, ("#55377A", "#A85C80"))
    for x in range(20, WIDTH, 95):
        paint_house(c, x + chance.uniform(-14, 14), chance.uniform(28, 40), chance.choice((1, 2, 2)), "#52356E")
    for x, half, storeys in ((190, 58, 6), (50, 52, 2), (350, 56, 1), (880, 60, 1), (1060, 74, 3), (1230, 54, 2)):
        paint_house(c, x, half, storeys, "#2E1F4A")
    paint_river(c, chance)
    for _ in range(34):
        paint_floating_light(c, chance.uniform(0, 900), chance.uniform(90, 420), chance.triangular(1.5, 7, 2))
    for _ in range(14):
        y = chance.uniform(SHORE + 20, HEIGHT - 14)
        paint_floating_light(c, chance.uniform(0, WIDTH), y, (y - SHORE) / 22 + 2)
    paint_garland(c, (-20, 90), (430, -20), 40, 4, 25)
    paint_garland(c, (900, -20), (1300, 50), 36, 4, 21)
    return c.picture().convert("RGB")


def logo():
    c = Canvas(560, 190, fineness=2)
    for x in range(120, 441, 80):
        c.glow(x, 92, 92, "#FF803870")
    c.text(280, 78, "灯火物语", 112, ("#FFFBE0", "#FFD25E", "#F07A28"), 7)
    c.text(280, 163, "L  A  N  T  E  R  N", 24, GOLD, 3)
    return c.picture()


def make(out):
    backdrop, name = riverside(), logo()
    # The start-up screens show before any archive is loaded, so the built-in resources hold copies.
    for file in (out.archive("GUI/backdrop/login").file("login.jpg"), out.built_in().file("Textures/backdrop.jpg")):
        backdrop.save(file, quality=92, subsampling=0)
    for file in (out.archive("GUI/backdrop/logo").file("logo.png"), out.built_in().file("Textures/logo.png")):
        name.save(file)
