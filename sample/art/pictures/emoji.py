"""Chat emoji: the faces of a rice dumpling, and a few festival things."""

from palette import BLUE, INK, RED, WHITE
from pictures import icons
from pictures.canvas import Canvas, arc, blob, oval, path, star

EYES = {
    "open": lambda c, x, side: c.fill(oval(x, 46, 5, 7), INK).fill(oval(x - 1.5, 43, 2), WHITE),
    "glad": lambda c, x, side: c.stroke(arc(x, 49, 7, 190, 350), INK, 4),
    "shut": lambda c, x, side: c.stroke(arc(x, 44, 7, 20, 160), INK, 4),
    "cross": lambda c, x, side: c.fill(oval(x, 48, 4.5), INK).stroke(path(x + 8 * side, 34, x - 7 * side, 42), INK, 4),
    "starry": lambda c, x, side: c.fill(star(x, 45, 12, 5.5), RED),
    "wet": lambda c, x, side: c.stroke(path(x, 50, x, 76), BLUE, 8).stroke(path(x - 7, 46, x + 7, 46), INK, 4),
}
MOUTHS = {
    "smile": lambda c: c.stroke(arc(50, 60, 10, 25, 155), INK, 4),
    "laugh": lambda c: c.fill(arc(50, 60, 12, 0, 180, 15), RED, 2),
    "round": lambda c: c.fill(oval(50, 68, 5, 7), RED, 2),
    "frown": lambda c: c.stroke(arc(50, 73, 9, 205, 335), INK, 4),
}
FACES = {"smile": ("open", "smile"), "laugh": ("glad", "laugh"), "love": ("starry", "laugh"), "wow": ("open", "round"),
         "cry": ("wet", "frown"), "angry": ("cross", "frown"), "sleepy": ("shut", "round"), "shy": ("shut", "smile")}
THINGS = {"heart": icons.heart, "lantern": icons.lantern, "firework": icons.rocket, "drum": icons.drum}


def face(eyes, mouth):
    canvas = Canvas(64, 64, units=100)
    canvas.fill(blob(26, 10, 74, 10, 98, 54, 86, 91, 14, 91, 2, 54), ("#FFFDF2", "#FFDFA3"), 3)
    for side in (-1, 1):
        canvas.fill(oval(50 + 29 * side, 61, 8, 5), "#FF8C9CA0")
        EYES[eyes](canvas, 50 + 17 * side, side)
    MOUTHS[mouth](canvas)
    return canvas


def sprites():
    for name, features in FACES.items():
        yield "emoji_" + name, face(*features)
    for name, emblem in THINGS.items():
        yield "emoji_" + name, icons.icon(emblem, RED, 64)
