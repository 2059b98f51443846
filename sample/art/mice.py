"""The board of hit-the-mice: its sprites and its template."""

from palette import CREAM, GOLD, GREY, INK, NIGHT, ORANGE, PINK, RED, WHITE, WOOD
from pictures import icons
from pictures.atlases import write_atlas
from pictures.canvas import Canvas, arc, box, oval, path, star

COLUMNS, ROWS, FRAMES, SIZE = 4, 3, 5, 112
PARTS = {"micePos": "hole", "micePos1": "leaving", "hammerPos": "hammer", "hitfxPos": "flash", "boomfxPos": "blast"}


def mouse(c, fur):
    for x in (22, 78):
        c.fill(oval(x, 26, 16), fur, 3).fill(oval(x, 26, 9), PINK)
    c.fill(box(24, 60, 76, 120, 20), fur, 3).fill(oval(50, 55, 33, 29), fur, 3).fill(oval(50, 67, 15, 11), CREAM)
    for side in (-1, 1):
        c.fill(oval(50 + 14 * side, 51, 4, 5.5), INK).fill(oval(49 + 14 * side, 49, 1.6), WHITE)
        for rise in (-3, 5):
            c.stroke(path(50 + 17 * side, 66, 50 + 38 * side, 66 + rise), INK, 1.5)
    c.fill(box(46, 68, 54, 77, 2), WHITE, 1).fill(oval(50, 62, 5, 4), PINK, 1)


def bomb(c, paint):
    c.stroke(arc(68, 30, 16, 180, 280), WOOD, 4, 2).fill(star(74, 14, 12, 5, 7), ORANGE, 1.5)
    c.fill(oval(50, 62, 34), paint, 3).fill(oval(38, 48, 8, 6), "#FFFFFF60").text(52, 66, "爆", 32, RED[0])


def rising(prefix, emblem, paint):
    whole = icons.icon(emblem, paint, SIZE).picture()
    for frame in range(1, FRAMES + 1):
        yield f"{prefix}{frame}", whole.crop((0, SIZE * frame // FRAMES - SIZE, SIZE, SIZE * frame // FRAMES))


def bursting(prefix, paint, size):
    for frame in range(1, FRAMES + 1):
        reach = 20 + 5 * frame
        canvas = Canvas(size, size, units=100, fineness=2).fill(star(50, 50, reach, reach / 2, 9), paint, 1.5)
        yield f"{prefix}{frame}", canvas.fill(star(50, 50, reach / 2, reach / 4, 9), WHITE)


def sprites():
    yield from rising("normal_", mouse, ("#D8D2E0", "#9C94B0"))
    yield from rising("mooncake_", mouse, GOLD)
    yield from rising("boom_", bomb, NIGHT)
    yield from bursting("hit_", GOLD, 112)
    yield from bursting("fx_", ORANGE, 184)
    yield "star_gray", Canvas(SIZE, SIZE, units=100).fill(star(50, 58, 38, 19), GREY, 3)
    yield "hole", Canvas(168, 64).fill(oval(84, 32, 80, 28), WOOD, 2).fill(oval(84, 28, 62, 17), INK)
    yield "hammer", Canvas(128, 128, units=100).fill(box(44, 30, 56, 96, 5), WOOD, 3).fill(box(16, 5, 84, 41, 10), RED, 3)


def sprite(name, depth, width=SIZE, height=SIZE, **fields):
    return {"class": "SpriteWidget", "atlas": "MiceAtlas.json", "spriteName": name, "depth": depth, "width": width,
            "height": height, **fields}


def part(name, x, y, *components, children=()):
    return {"name": name, "layer": 8, "localPosition": [x, y, 0], "components": components, "children": children}


def hole(number):
    x, y = 200 * (number % COLUMNS - (COLUMNS - 1) / 2), 140 * ((ROWS - 1) / 2 - number // COLUMNS)
    frames = {"class": "UISpriteAnimation", "loop": False}
    yield part(f"hole{number}", x, y, {"class": "BoxCollider", "size": [190, 134, 0]},
               {"class": "MobUIClickButton", "messageHandler": "OnHole", "maxtime": 0.15},
               children=[part("mouse", 0, 10, sprite("normal_5", 32), frames),
                         part("mound", 0, -46, sprite("hole", 30, 168, 64))])
    yield part(f"leaving{number}", x, y + 10, sprite("normal_5", 31, color="#FFFFFF50"), frames)
    yield part(f"flash{number}", x, y + 30, sprite("hit_1", 33), frames,
               {"class": "AlphaTween", "to": 0, "duration": 0.4, "enabled": False})
    yield part(f"blast{number}", x, y + 10, sprite("fx_1", 34), frames)
    yield part(f"hammer{number}", x + 84, y + 50, sprite("hammer", 35, 128, 128, pivot="Bottom"),
               {"class": "RotationTween", "from": [0, 0, -20], "to": [0, 0, 85], "duration": 0.12, "enabled": False})


def make(out):
    archive, holes = out.archive("GUI/prefabs/MiceBoard"), range(COLUMNS * ROWS)
    write_atlas(archive, "MiceAtlas", 1024, sprites())
    lists = {field: [f"{name}{number}" for number in holes] for field, name in PARTS.items()}
    archive.write_json("MiceBoard.json", part("board", 0, 0, {"class": "HitMice", **lists},
                                              children=[piece for number in holes for piece in hole(number)]))
