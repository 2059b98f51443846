"""The interface kit: lacquer, paper and gold. Each maker yields a name, a canvas and, if it is sliced, its border."""

from palette import (BLUE, CREAM, GOLD, GREY, INK, JADE, NIGHT, ORANGE, PAPER, QUALITIES, RED, WHITE, WOOD, mix)
from pictures.canvas import Canvas, arc, box, oval, path, star, turned


def plate(width, height, corner, paint, rim=GOLD, rim_width=2):
    canvas = Canvas(width, height)
    for inset, layer in ((0, INK), (1.5, rim), (1.5 + rim_width, paint)):
        canvas.fill(box(inset, inset, width - inset, height - inset, max(corner - inset, 1)), layer)
    return canvas


def flat(width, height, corner, paint):
    return Canvas(width, height).fill(box(0, 0, width, height, corner), paint)


def glossy(width, height, corner, paint):
    return plate(width, height, corner, paint).fill(
        box(6, 5, width - 6, height / 2, max(corner - 6, 1)), ("#FFFFFF55", "#FFFFFF0A"))


def ornate(paint, rim, thread):
    """A panel with a key pattern in each corner."""
    canvas = plate(112, 112, 14, paint, rim, 3)
    key = path(10, 56, 10, 24, 24, 24, 24, 10, 56, 10)
    for angle in range(0, 360, 90):
        canvas.stroke(turned(key, angle, 56, 56), thread, 1.2)
        canvas.fill(turned(star(16, 16, 5, 2.4, 4), angle, 56, 56), thread)
    return canvas


def panels():
    yield "panel", ornate(NIGHT, GOLD, "#D9A85A"), 32
    yield "panelPaper", ornate(PAPER, WOOD, "#C4884E"), 32
    yield "panelInset", plate(48, 48, 10, "#1A142E", "#4E4073", 1), 14
    yield "card", plate(48, 48, 10, ("#54427F", "#3D2F63"), "#8871B8", 1), 14
    yield "tipsBg", plate(48, 48, 12, "#231A3A", "#C9974D", 1), 16
    yield "inputBg", plate(48, 48, 10, "#18122A", "#8871B8", 1.5), 14
    yield "shade", flat(40, 40, 14, "#140E24A8"), 16
    yield "bubble", plate(48, 48, 14, PAPER, CREAM, 1), 18
    yield "white", flat(8, 8, 0, WHITE), 2
    yield "rounded", flat(32, 32, 10, WHITE), 12
    yield "line", flat(16, 2, 0, "#C9974D")
    banner = Canvas(192, 56)
    for tail in (path(2, 12, 40, 12, 40, 52, 2, 52, 14, 32), path(190, 12, 152, 12, 152, 52, 190, 52, 178, 32)):
        banner.fill(tail, ("#B3262D", "#7A1824"), 1.5)
    yield "titleBar", banner.fill(box(24, 2, 168, 47, 8), GOLD, 1.5).fill(box(26, 4, 166, 45, 6), RED), (44, 0, 44, 0)


def buttons():
    for name, paint in {"Red": RED, "Gold": ORANGE, "Jade": JADE, "Blue": BLUE, "Grey": GREY}.items():
        yield "button" + name, glossy(96, 56, 16, paint), 20
    yield "buttonRound", plate(88, 88, 44, NIGHT, GOLD, 3)
    close = glossy(52, 52, 26, RED)
    yield "close", close.stroke(path(18, 18, 34, 34), CREAM, 5).stroke(path(34, 18, 18, 34), CREAM, 5)
    yield "plus", glossy(36, 36, 18, JADE).stroke(path(11, 18, 25, 18), CREAM, 4).stroke(path(18, 11, 18, 25), CREAM, 4)
    yield "minus", glossy(36, 36, 18, RED).stroke(path(11, 18, 25, 18), CREAM, 4)
    for name, angle in (("Right", 0), ("Down", 90), ("Left", 180), ("Up", 270)):
        yield "arrow" + name, Canvas(48, 48).stroke(turned(path(18, 9, 33, 24, 18, 39), angle, 24, 24), GOLD, 8, 2)
    yield "tabOn", glossy(80, 52, 12, RED), 16
    yield "tabOff", plate(80, 52, 12, NIGHT, "#6C5A99", 1.5), 16
    yield "checkBox", plate(36, 36, 8, "#18122A", GOLD, 1.5)
    yield "checkMark", Canvas(36, 36).stroke(path(9, 18, 16, 26, 29, 8), JADE, 5, 1.5)
    yield "radioBox", plate(36, 36, 18, "#18122A", GOLD, 1.5)
    yield "radioMark", Canvas(36, 36).fill(oval(18, 18, 9), ORANGE)


def bars():
    yield "barBack", plate(32, 20, 9, "#18122A", "#6C5A99", 1), 9
    for name, paint in {"Red": RED, "Green": JADE, "Blue": BLUE, "Gold": ORANGE, "White": (WHITE, "#DDDDDD")}.items():
        yield "bar" + name, flat(32, 14, 6, paint).fill(box(4, 2, 28, 5, 1.5), "#FFFFFF60"), 6


def slots():
    yield "slot", plate(88, 88, 12, "#1A142E", "#4E4073"), 16
    for quality, paint in enumerate(QUALITIES, 1):
        slot = plate(88, 88, 12, (mix(paint[1], INK, 0.65), mix(paint[1], INK, 0.15)), paint, 3)
        yield f"quality{quality}", slot.glow(44, 48, 38, paint[0] + "80"), 16
    ring = box(4, 4, 92, 92, 14)
    yield "selected", Canvas(96, 96).stroke(ring + ring[:1], "#FFD76A60", 8).stroke(ring + ring[:1], CREAM, 3), 22


def marks():
    stick = Canvas(176, 176).fill(oval(88, 88, 85), "#140E2470").stroke(oval(88, 88, 84), "#FFE9A3A0", 3)
    for angle in range(0, 360, 90):
        stick.fill(turned(path(88, 14, 99, 28, 77, 28), angle, 88, 88), "#FFE9A3C0")
    yield "joystickBase", stick
    yield "joystickThumb", plate(76, 76, 38, RED, GOLD, 3).fill(star(38, 38, 18, 8, 4), GOLD)
    yield "redpoint", plate(24, 24, 12, ("#FF7A66", "#E01E2B"), CREAM, 1.5)
    yield "starOn", Canvas(40, 40).fill(star(20, 21.5, 18, 9), ("#FFF3A8", "#FFAE2B"), 1.5)
    yield "starOff", Canvas(40, 40).fill(star(20, 21.5, 18, 9), "#4E4073", 1.5)
    yield "glow", Canvas(96, 96).glow(48, 48, 48, WHITE)
    yield "disc", Canvas(88, 88).fill(oval(44, 44, 43), WHITE)
    yield "spinner", Canvas(64, 64).stroke(arc(32, 32, 24, 0, 280), GOLD, 7, 1.5)


def sprites():
    for group in (panels, buttons, bars, slots, marks):
        yield from group()
