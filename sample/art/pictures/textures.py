"""The built-in textures of the scenes and effects."""

import math
import random

from PIL import Image, ImageFilter

from palette import ORANGE, WHITE, mix
from pictures.canvas import Canvas, arc, blob, box, oval, path, star, turned


def sky():
    """A panorama: the horizon runs through its middle, and its left and right edges meet toward -z."""
    width, horizon = 2048, 512
    c, chance = Canvas(width, 2 * horizon, fineness=1), random.Random(4)
    c.fill(box(0, 0, width, horizon - 170), ("#14163F", "#282564"))
    c.fill(box(0, horizon - 170, width, horizon),
           ("#282564", "#3A2E74", "#5A3C88", "#96528E", "#E67E84", "#FFB884", "#FFC890"))
    c.fill(box(0, horizon, width, 2 * horizon), "#8A5A8C")
    for _ in range(420):
        c.glow(chance.uniform(0, width), chance.uniform(150, 420), chance.uniform(1.5, 2.6), "#FFF3D6")
    c.glow(150, 405, 70, "#FFE2B0C0").fill(oval(150, 405, 17), "#FFF6DC")
    for height, phase, paint in ((44, 0, ("#9A5A94", "#D8828C")), (26, 2, ("#6A4684", "#8A5A8C"))):
        waves = ((x, x * math.tau / width) for x in range(0, width + 1, 4))
        ridge = [(x, horizon - height * (0.3 + abs(math.sin(5 * a + phase)) * 0.7 + 0.2 * math.sin(23 * a + phase)))
                 for x, a in waves]
        c.fill(ridge + path(width, horizon + 2, 0, horizon + 2), paint)
    return c.picture().convert("RGB").filter(ImageFilter.GaussianBlur(0.7))


def paving():
    c, chance = Canvas(512, 512, fineness=2).fill(box(0, 0, 512, 512), "#B0A6B0"), random.Random(5)
    for row in range(8):
        shades = [mix(WHITE, "#D9D2DC", chance.random()) for _ in range(4)]
        for column in range(-1, 4):
            x, y = 128 * column + 64 * (row % 2), 64 * row
            c.fill(box(x + 1.5, y + 1.5, x + 126.5, y + 62.5, 7), shades[column % 4])
    return c.picture()


def grass():
    c, chance = Canvas(256, 256, fineness=2).fill(box(0, 0, 256, 256), "#F0F0F0"), random.Random(6)
    for _ in range(150):
        size = chance.uniform(2, 7)
        c.fill(oval(chance.uniform(8, 248), chance.uniform(8, 248), size, size * 0.7),
               chance.choice((WHITE, "#E0DEE4")))
    return c.picture()


def spot():
    return Canvas(128, 128, units=100, fineness=2)


def whitened(canvas):
    """White even where it is clear, so that filtering leaves no dark fringe."""
    picture = Image.new("RGBA", canvas.size, WHITE)
    picture.putalpha(canvas.picture().getchannel("A"))
    return picture


def shapes():
    yield "glow", spot().glow(50, 50, 50, WHITE).glow(50, 50, 30, WHITE)
    yield "spark", spot().glow(50, 50, 36, WHITE).fill(star(50, 50, 48, 9, 4), WHITE)
    yield "ring", spot().stroke(oval(50, 50, 43), "#FFFFFF40", 11).stroke(oval(50, 50, 45), WHITE, 3)
    yield "puff", spot().fill(oval(38, 56, 28), WHITE).fill(oval(64, 58, 24), WHITE).fill(oval(52, 38, 26), WHITE)
    yield "petal", spot().fill(blob(50, 4, 50, 4, 88, 50, 50, 96, 50, 96, 18, 50), WHITE)
    yield "slash", spot().fill(arc(50, 66, 48, 190, 350, 36) + arc(50, 64, 48, 352, 188, 20), WHITE)
    yield "streak", spot().fill(box(0, 4, 100, 96), ("#FFFFFF00", WHITE, "#FFFFFF00"))
    seal = spot().stroke(oval(50, 50, 47), WHITE, 2).stroke(oval(50, 50, 41), WHITE, 1).glow(50, 50, 50, "#FFFFFF70")
    petal = blob(50, 11, 50, 11, 63, 28, 50, 42, 50, 42, 37, 28)
    for angle in range(0, 360, 45):
        seal.stroke(turned(petal + petal[:1], angle), WHITE, 1.2)
    yield "seal", seal


def make(out):
    folder = out.built_in()
    sky().save(folder.file("Textures/sky.jpg"), quality=93, subsampling=0)
    paving().save(folder.file("Textures/paving.png"))
    grass().save(folder.file("Textures/grass.png"))
    for name, canvas in shapes():
        whitened(canvas).save(folder.file(f"Textures/{name}.png"))
    floating = spot().glow(50, 50, 50, "#FFA040").fill(path(36, 32, 50, 27, 64, 32, 59, 68, 41, 68),
                                                       ("#FF8A40", "#FFF0B0"))
    floating.picture().save(folder.file("Textures/skyLantern.png"))
    Canvas(600, 14).fill(box(0, 0, 600, 14, 7), ORANGE).picture().save(folder.file("Textures/progress.png"))
