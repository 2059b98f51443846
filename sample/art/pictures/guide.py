"""What the guide's overlay shows besides the kit."""

from palette import CREAM, INK, RED, WHITE
from pictures import icons
from pictures.canvas import Canvas, arc, box, oval, turned


def hand():
    canvas, skin = Canvas(96, 96, units=100), (WHITE, "#FFDFB8")
    for shape in (box(70, 46, 85, 72, 7), box(58, 41, 73, 70, 7), box(46, 37, 61, 68, 7),
                  turned(box(17, 48, 32, 80, 7), -35, 25, 64), box(33, 4, 49, 66, 8)):
        canvas.fill(shape, skin, 2.5)
    canvas.stroke(arc(58, 66, 27, 0, 180, 22), INK, 5).fill(oval(58, 68, 26, 19), "#FFE8CA")
    return canvas.fill(box(38, 84, 78, 96, 4), RED, 2.5)


def speaker():
    """A lantern that talks."""
    canvas = icons.icon(icons.lantern, RED, 224)
    for x in (38, 62):
        canvas.fill(oval(x, 42, 3.6, 5), INK).fill(oval(x - 1, 40, 1.5), WHITE)
        canvas.fill(oval(x + (x - 50) * 0.7, 51, 5, 3), "#FFD0DCC0")
    return canvas.fill(arc(50, 50, 6, 0, 180, 8), "#7A1824", 1)


def sprites():
    yield "hand", hand()
    yield "speaker", speaker()
    yield "ring", Canvas(120, 120).stroke(oval(60, 60, 53), "#FFD76A70", 11).stroke(oval(60, 60, 53), CREAM, 4)
