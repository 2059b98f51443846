"""The faces of the card that is drawn."""

from pictures.canvas import Canvas, box, oval


def face(word):
    c = Canvas(160, 240, fineness=2)
    c.fill(box(0, 0, 160, 240), ("#FFE9A0", "#E0A030"))
    c.fill(box(8, 8, 152, 232, 10), ("#E8503A", "#A02428"))
    c.fill(oval(80, 120, 62), "#FFD25E")
    c.fill(oval(80, 120, 58), "#8A1C24")
    c.text(80, 118, word, 80, ("#FFFBE0", "#FFD25E"), 3)
    return c.picture()


def make(out):
    for number, word in enumerate("福禄寿喜财吉祥", 1):
        face(word).save(out.archive(f"GUI/texs/d{number}").file(f"d{number}.png"))
