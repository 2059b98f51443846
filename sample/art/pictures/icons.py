"""Icons. An emblem paints one thing on a canvas of 100 units, in a main colour."""

from palette import (BLUE, CREAM, GOLD, INK, JADE, ORANGE, PAPER, PINK, RED, STEEL, VIOLET, WHITE, WOOD, mix)
from pictures.canvas import Canvas, arc, blob, box, oval, path, star, turned

EDGE = 3
SHINE = "#FFFFFF90"


def lantern(c, paint):
    c.stroke(path(50, 6, 50, 92), GOLD, 4, 2).fill(box(44, 80, 56, 95, 3), paint, 2)
    c.fill(box(36, 13, 64, 77, 3), GOLD, EDGE).fill(oval(50, 45, 36, 26), paint, EDGE).glow(50, 45, 30, "#FFF0A0")
    for width in (9, 24):
        c.stroke(oval(50, 45, width, 25), "#FFD76A90", 1.5)


def sword(c, paint):
    parts = ((path(50, -4, 59, 10, 58, 68, 42, 68, 41, 10), paint), (box(45, 70, 55, 96, 3), RED),
             (box(31, 65, 69, 75, 5), GOLD), (oval(50, 97, 6), GOLD))
    for shape, part_paint in parts:
        c.fill(turned(shape, 45), part_paint, EDGE)
    c.stroke(turned(path(50, 8, 50, 60), 45), SHINE, 2)


def shield(c, paint):
    c.fill(blob(50, 6, 50, 6, 68, 18, 86, 18, 86, 18, 86, 70, 50, 94, 50, 94, 14, 70, 14, 18, 14, 18, 32, 18), GOLD,
           EDGE)
    c.fill(blob(50, 15, 50, 15, 66, 25, 78, 25, 78, 25, 78, 66, 50, 85, 50, 85, 22, 66, 22, 25, 22, 25, 34, 25), paint)
    c.fill(star(50, 49, 19, 7, 4), CREAM)


def flame(c, paint):
    c.fill(blob(52, 4, 52, 4, 62, 32, 88, 56, 76, 94, 24, 94, 12, 58, 28, 32, 28, 32, 36, 46, 46, 28), paint, EDGE)
    c.fill(blob(52, 46, 52, 46, 70, 72, 62, 89, 38, 89, 32, 72), (WHITE, "#FFE07A"))


def snowflake(c, paint):
    arms = [turned(line, angle) for angle in range(0, 360, 60)
            for line in (path(50, 50, 50, 10), path(39, 18, 50, 28, 61, 18))]
    for colour, width in ((INK, 12), (paint[0], 6)):
        for arm in arms:
            c.stroke(arm, colour, width)


def lotus(c, paint):
    petal = blob(50, 14, 50, 14, 72, 48, 50, 82, 50, 82, 28, 48)
    c.fill(oval(50, 80, 36, 9), JADE, EDGE)
    for angle in (-42, 42, -21, 21, 0):
        c.fill(turned(petal, angle, 50, 78), paint, 2.2)


def bolt(c, paint):
    c.fill(path(60, 6, 20, 56, 45, 56, 36, 94, 80, 40, 54, 40), paint, EDGE)


def burst(c, paint):
    c.fill(star(50, 50, 44, 22, 9), paint, EDGE).fill(star(50, 50, 24, 12, 9), CREAM)


def bow(c, paint):
    c.stroke(turned(path(14, 53, 50, 72, 86, 53), 45), CREAM, 2, 1)
    c.stroke(turned(arc(50, 60, 38, 190, 350, 30), 45), paint, 8, EDGE)
    c.stroke(turned(path(50, 14, 50, 88), 45), WOOD, 4, 2).fill(turned(path(50, -2, 59, 17, 41, 17), 45), STEEL, 2)


def drum(c, paint):
    c.fill(blob(18, 34, 18, 34, 82, 34, 82, 34, 94, 62, 78, 90, 22, 90, 6, 62), paint, EDGE)
    c.fill(oval(50, 36, 33, 14), PAPER, EDGE).stroke(path(54, 34, 86, 8), WOOD, 6, 2)
    for x, y in path(22, 57, 36, 61, 50, 63, 64, 61, 78, 57):
        c.fill(oval(x, y, 3.2), GOLD)


def heart(c, paint):
    c.fill(blob(50, 30, 50, 30, 64, 8, 96, 20, 88, 60, 50, 90, 50, 90, 12, 60, 4, 20, 36, 8), paint, EDGE)
    c.fill(oval(28, 33, 8, 6), SHINE)


def coin(c, paint):
    c.fill(oval(50, 50, 39), paint, EDGE)
    c.stroke(oval(50, 50, 31), "#B97620", 2.5)
    c.fill(box(40, 40, 60, 60, 2), "#6F3F28", 2, "#B97620")


def gem(c, paint):
    c.fill(path(30, 18, 70, 18, 91, 42, 50, 89, 9, 42), paint, EDGE).fill(path(30, 18, 70, 18, 64, 42, 36, 42), SHINE)
    c.fill(path(9, 42, 36, 42, 50, 89), "#FFFFFF50").fill(path(64, 42, 91, 42, 50, 89), "#00000030")


def gourd(c, paint):
    c.fill(box(44, 6, 56, 20, 3), WOOD, EDGE)
    c.fill(oval(50, 33, 17), paint, EDGE)
    c.fill(oval(50, 68, 28, 25), paint, EDGE)
    c.stroke(path(37, 46, 63, 46, 74, 60), RED, 5, 1.5).fill(oval(37, 62, 5, 8), SHINE)


def scroll(c, paint):
    c.fill(box(22, 18, 78, 82), PAPER, EDGE)
    for y in (18, 82):
        c.stroke(path(16, y, 84, y), paint, 11, EDGE)
    for x, end in ((36, 56), (50, 68), (64, 62)):
        c.stroke(path(x, 34, x, end), "#8A5A3A", 4)


def dumplings(c, paint):
    for x, y, dough in ((50, 30, PINK), (31, 43, PAPER), (69, 43, PAPER)):
        c.fill(oval(x, y, 17), dough, EDGE)
    c.fill(box(36, 76, 64, 89, 3), paint, EDGE).fill(arc(50, 48, 42, 0, 180, 34), paint, EDGE)
    c.stroke(arc(50, 50, 30, 35, 145, 18), SHINE, 3)


def mooncake(c, paint):
    c.fill(blob(*(n for point in star(50, 50, 45, 35, 12) for n in point)), paint, EDGE)
    c.stroke(oval(50, 50, 26), "#9A5420", 3).text(50, 49, "月", 32, "#9A5420")


def rocket(c, paint):
    c.stroke(turned(path(50, 60, 50, 102), 40), WOOD, 4, 2).fill(turned(box(37, 26, 63, 74, 2), 40), paint, EDGE)
    c.fill(turned(box(37, 44, 63, 54), 40), GOLD).fill(turned(path(50, 0, 69, 28, 31, 28), 40), GOLD, EDGE)


def chest(c, paint):
    c.fill(box(11, 22, 89, 84, 12), paint, EDGE).stroke(path(12, 48, 88, 48), INK, 3)
    for x in (22, 70):
        c.fill(box(x, 22, x + 8, 84), GOLD)
    c.fill(box(42, 40, 58, 60, 4), GOLD, 2)


def pouch(c, paint):
    c.fill(path(28, 10, 50, 15, 72, 10, 60, 36, 40, 36), paint, EDGE)
    c.fill(blob(38, 30, 62, 30, 94, 62, 84, 93, 16, 93, 6, 62), paint, EDGE)
    c.stroke(path(35, 33, 65, 33), GOLD, 6, 2).fill(star(50, 64, 16, 7, 4), GOLD)


def helmet(c, paint):
    c.fill(blob(50, 30, 38, 12, 56, 2, 78, 14, 78, 14, 60, 16), RED, EDGE)
    c.fill(arc(50, 56, 33, 180, 360) + path(90, 88, 66, 92, 64, 62, 36, 62, 34, 92, 10, 88), paint, EDGE)
    c.stroke(path(20, 56, 80, 56), GOLD, 7, 2).fill(star(50, 48, 15, 8, 4), GOLD, 2)


def robe(c, paint):
    c.fill(path(36, 12, 64, 12, 93, 36, 82, 56, 69, 46, 76, 90, 24, 90, 31, 46, 18, 56, 7, 36), paint, EDGE)
    c.stroke(path(38, 14, 50, 40, 62, 14), CREAM, 5).fill(box(30, 52, 70, 61), GOLD, 1.5)


def pendant(c, paint):
    c.stroke(path(50, 6, 50, 92), RED, 5, 2)
    c.stroke(oval(50, 47, 21), paint, 20, EDGE)
    c.stroke(arc(50, 47, 23, 190, 250), SHINE, 4)


def speech(c, paint):
    c.fill(arc(50, 44, 41, 130, 460, 31) + path(20, 90), paint, EDGE)
    for x in (32, 50, 68):
        c.fill(oval(x, 44, 5.5), "#8A5A3A")


def gear(c, paint):
    teeth = [point for angle in range(0, 360, 45) for point in turned(path(39, 20, 43, 8, 57, 8, 61, 20), angle)]
    c.fill(teeth, paint, EDGE).fill(oval(50, 50, 13), INK)


def gate(c, paint):
    for x in (24, 66):
        c.fill(box(x, 30, x + 10, 90), paint, EDGE)
    c.fill(box(18, 46, 82, 54), GOLD, EDGE)
    c.fill(path(6, 22, 24, 24, 32, 12, 68, 12, 76, 24, 94, 22, 82, 36, 18, 36), JADE, EDGE)


def cup(c, paint):
    c.stroke(oval(50, 34, 38, 14), paint, 5, EDGE)
    c.fill(path(44, 56, 56, 56, 56, 76, 72, 90, 28, 90, 44, 76), paint, EDGE)
    c.fill(arc(50, 12, 28, 0, 180, 52), paint, EDGE).fill(star(50, 34, 13, 6), RED)


def die(c, paint):
    c.fill(turned(box(18, 18, 82, 82, 12), 12), paint, EDGE)
    for x, y in turned(path(34, 34, 66, 34, 50, 50, 34, 66, 66, 66), 12):
        c.fill(oval(x, y, 6), RED)


def lock(c, paint):
    c.stroke(arc(50, 44, 19, 180, 360, 28), STEEL, 9, EDGE)
    c.fill(box(20, 42, 80, 90, 9), paint, EDGE)
    c.stroke(path(50, 60, 50, 73), INK, 9)


def chevrons(c, paint):
    for x in (12, 48):
        c.fill(path(x, 20, x + 42, 50, x, 80), paint, EDGE)


def cycle(c, paint):
    for angle in (0, 180):
        c.stroke(turned(arc(50, 50, 31, 195, 315), angle), paint, 11,
                 EDGE).fill(turned(path(85, 14, 86, 44, 57, 38), angle), paint, EDGE)


THINGS = {
    "item_coin": (coin, GOLD), "item_diamond": (gem, BLUE), "item_stamina": (bolt, ORANGE), "item_exp": (scroll, JADE),
    "item_lantern": (lantern, RED), "item_dumplings": (dumplings, BLUE), "item_mooncake": (mooncake, ORANGE),
    "item_firework": (rocket, RED), "item_gourd": (gourd, ORANGE), "item_elixir": (gourd, JADE),
    "item_scroll": (scroll, RED), "item_chest": (chest, WOOD), "item_pouch": (pouch, VIOLET), "item_ruby": (gem, RED),
    "item_lotus": (lotus, PINK), "item_sword": (sword, STEEL), "item_helmet": (helmet, STEEL),
    "item_robe": (robe, BLUE), "item_pendant": (pendant, JADE),
    "icon_heroes": (helmet, GOLD), "icon_bag": (pouch, RED), "icon_chat": (speech, PAPER), "icon_dungeon": (gate, RED),
    "icon_arena": (cup, GOLD), "icon_task": (scroll, WOOD), "icon_settings": (gear, STEEL), "icon_dice": (die, PAPER),
    "icon_lock": (lock, GOLD), "icon_speed": (chevrons, GOLD), "icon_auto": (cycle, JADE),
    "icon_attack": (sword, STEEL), "icon_defence": (shield, BLUE), "icon_health": (heart, RED),
    "icon_power": (flame, ORANGE),
}

SKILLS = {
    "skill_shot": (burst, ORANGE), "skill_firework": (rocket, RED), "skill_slash": (sword, BLUE),
    "skill_guard": (shield, JADE), "skill_flame": (flame, RED), "skill_frost": (snowflake, BLUE),
    "skill_heal": (lotus, PINK), "skill_arrow": (bow, JADE), "skill_drum": (drum, RED), "skill_shadow": (sword, VIOLET),
    "skill_lanterns": (lantern, ORANGE), "skill_thunder": (bolt, VIOLET),
}


def icon(emblem, paint, size=72):
    canvas = Canvas(size, size, units=100, fineness=3)
    emblem(canvas, paint)
    return canvas


def badge(emblem, paint, size, corner=50):
    """The emblem on a dark ground of its own colour."""
    canvas = Canvas(size, size, units=100, fineness=3)
    canvas.fill(box(3, 3, 97, 97, corner - 3), GOLD, 2.5)
    canvas.fill(box(7, 7, 93, 93, corner - 7), (mix(paint[1], INK, 0.7), mix(paint[1], INK, 0.2)))
    canvas.glow(50, 50, 44, paint[0])
    inner = icon(emblem, paint, round(size * 0.72)).image
    canvas.image.alpha_composite(inner, ((canvas.image.width - inner.width) // 2,) * 2)
    return canvas


def sprites():
    for name, (emblem, paint) in THINGS.items():
        yield name, icon(emblem, paint)
    for name, (emblem, paint) in SKILLS.items():
        yield name, badge(emblem, paint, 80)
