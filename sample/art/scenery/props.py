"""Buildings, plants and lanterns. Each stands on the origin and faces +z."""

import functools
import random

from mesh import Mesh, ball, block, card, join, lathe, limb, post, rotation, strand
from palette import CREAM

TIMBER, LACQUER, PLASTER, STONE, GILT = "#6B4034", "#C8382F", "#CDB8A8", "#A9A2B0", "#F0B94A"
SLATE, GLAZE = "#4A5688", "#3F8580"
BLOSSOM, PINE, MAPLE = (("#FFB0C8", "#F78FB3", "#FFD0DC"), ("#3F8A6A", "#57A070", "#357560"),
                        ("#F08A3C", "#E0603A", "#F5B04A"))
WINDOW = "#FFD27A"
SQUARE = 2 ** 0.5


class Prop:
    """A mesh that takes light, one that shines, and lamps as (place, colour, size) that light what is near."""

    def __init__(self, solid=Mesh(), shining=Mesh(), lamps=()):
        self.solid, self.shining, self.lamps = solid, shining, list(lamps)

    def placed(self, x, y, z, yaw=0, size=1):
        def move(mesh):
            return (mesh.scaled(size).turned(yaw=yaw) if (yaw, size) != (0, 1) else mesh).at(x, y, z)

        turn = rotation(0, yaw, 0)
        lamps = [([origin + n * size for origin, n in zip((x, y, z), turn(place))], colour, reach * size)
                 for place, colour, reach in self.lamps]
        return Prop(move(self.solid), move(self.shining), lamps)


def group(*props):
    return Prop(join(p.solid for p in props), join(p.shining for p in props), (lamp for p in props for lamp in p.lamps))


@functools.cache
def lantern(colour="#FF5A36"):
    """Hangs from the origin, and is brightest about its waist."""
    paper = lathe(colour, [(0.1, -0.62), (0.25, -0.53), (0.3, -0.39), (0.25, -0.25), (0.1, -0.16)], 8)
    flame = Mesh((v._replace(colour=(255, min(v.colour[1] + 95, 255), v.colour[2] +
                                     45)) if v.position[1] == -0.39 else v
                  for v in paper.vertices), paper.triangles)
    fittings = lathe(GILT, [(0.035, -0.9), (0.01, -0.68), (0.12, -0.64), (0.12, -0.13), (0, -0.1), (0.015, 0)], 4)
    return Prop(shining=flame + fittings, lamps=[((0, -0.39, 0), colour, 1)])


def garland(start, end, count, sag=0.8):
    colours = ("#FF5A36", "#FF9A30", "#FF5A36", "#FF6A5A")
    points = [[a + (b - a) * t for a, b in zip(start, end)] for t in (i / (count + 1) for i in range(count + 2))]
    for i, point in enumerate(points):
        point[1] -= 4 * sag * i / (count + 1) * (1 - i / (count + 1))
    lanterns = (lantern(colours[i % len(colours)]).placed(*point) for i, point in enumerate(points[1:-1]))
    return group(Prop(strand("#3A2430", points, 0.02, sides=3)), *lanterns)


def roof(colour, width, depth, height):
    """Hipped, with a hollow curve, a ridge and raised corners."""
    ridge = max(width - depth, 0) / 2 + depth * 0.06

    def corner(out, up):
        return ridge + (width / 2 - ridge) * out, up * height, depth / 2 * out

    def stretched(vertex):
        x, y, z = vertex.position
        return vertex._replace(position=(x * (width / 2 - ridge) + (ridge if x > 0 else -ridge), y * height,
                                         z * depth / 2))

    slope = [(1, 0.06), (0.68, 0.24), (0.34, 0.56), (0.02, 1)]
    tiles = lathe(colour, [(out * SQUARE, up) for out, up in [(0.6, 0), (1, -0.04), *slope]], 4)
    hip = strand("#C9C2D6", [corner(*point) for point in [(1.1, 0.26), *slope]], 0.07, 0.12, 4)
    crest = (limb("#C9C2D6", (0, height, 0), (ridge, height, 0), 0.15, sides=4) +
             limb(GILT, (ridge, height, 0), (ridge + 0.3, height + 0.55, 0), 0.16, 0, 4))
    return (Mesh(map(stretched, tiles.vertices), tiles.triangles).faceted() +
            (hip + hip.scaled(1, 1, -1) + crest).paired())


def facade(bays, height, door):
    """A row of pillars 2 apart, with a lattice window or the door between each two."""
    solid = [block(LACQUER, 0.26, height, 0.26).at(2 * i - bays, 0, 0) for i in range(bays + 1)]
    solid += [block(TIMBER, 2 * bays, 0.3, 0.16).at(0, height - 0.4, 0)]
    panes = []
    for x in range(1 - bays, bays, 2):
        tall = 2.1 if door and x == 0 else 1.1
        middle = height - 0.7 - tall / 2
        panes.append(card(WINDOW, 1.2, tall).at(x, middle, 0.04))
        solid += [card(TIMBER, 1.4, tall + 0.2).at(x, middle, 0.02)]
        solid += [card(TIMBER, 0.06, tall).at(x + bar, middle, 0.06) for bar in (-0.3, 0, 0.3)]
        solid += [card(TIMBER, 1.2, 0.06).at(x, middle + bar, 0.06) for bar in (-0.25, 0.25)]
    return Prop(join(solid), join(panes))


def storey(bays, depth, height, tiles, door=False):
    shell = (block(PLASTER, 2 * bays, height, 2 * depth) +
             roof(tiles, 2 * bays + 2.6, 2 * depth + 2.6, 1.1 + 0.45 * depth).at(0, height, 0))
    sides = (facade(depth, height, False).placed(side * bays, 0, 0, side * 90) for side in (-1, 1))
    lanterns = (lantern().placed(side * (bays + 0.2), height, depth + 0.9, size=1.2) for side in (-1, 1))
    return group(Prop(shell), facade(bays, height, door).placed(0, 0, depth), *sides, *lanterns)


@functools.cache
def house(bays, storeys, tiles=SLATE, depth=2):
    floors = (storey(bays, depth, 3, tiles, door=i == 0).placed(0, 0.4 + 3.7 * i - 0.2 * i * i, 0, size=0.84 ** i)
              for i in range(storeys))
    return group(Prop(block(STONE, 2 * bays + 1.4, 0.4, 2 * depth + 1.4) + block(STONE, 2.4, 0.2, 2 * depth + 2.4)),
                 *floors)


def gate():
    pillars = join(post(LACQUER, 0.26, 0, top).at(x, 0, 0) + block(STONE, 0.8, 0.7, 0.8).at(x, 0, 0)
                   for x, top in ((2.4, 5.4), (5, 4)))
    wing = block(GLAZE, 2.8, 0.4, 0.3).at(3.7, 3.3, 0) + roof(GLAZE, 4, 1.8, 0.8).at(4.1, 4, 0)
    lintel = (block(GLAZE, 5, 0.4, 0.3).at(0, 4.2, 0) + block(LACQUER, 5, 0.3, 0.3).at(0, 5, 0) +
              block(GILT, 1.7, 0.8, 0.42).at(0, 4.4, 0))
    lanterns = (lantern().placed(x, y, 0, size=1.3) for x, y in ((-3.7, 3.3), (-1.5, 4.2), (1.5, 4.2), (3.7, 3.3)))
    return group(Prop((pillars + wing).paired() + lintel + roof(GLAZE, 7, 2.2, 1.1).at(0, 5.4, 0)), *lanterns)


def stall(cloth):
    awning = join(block((cloth, CREAM)[i % 2], 0.4, 0.05, 2).turned(14).at(0.4 * i - 1.2, 2.4, 0.1) for i in range(7))
    poles = join(block(TIMBER, 0.09, top, 0.09).at(1.25, 0, z) for z, top in ((0.7, 2.25), (-0.7, 2.6))).paired()
    counter = block(TIMBER, 2.6, 0.1, 1.1).at(0, 0.8, 0.3) + block(cloth, 2.4, 0.8, 0.9).at(0, 0, 0.3)
    wares = join((post("#D9B070", 0.28, 0, 0.14) + ball(colour, 0.11, sides=6).at(0.13, 0.2, 0).around(3))
                 .at(x, 0.9, 0.4)
                 for x, colour in ((-0.8, "#FFF6E8"), (0, "#FF9A30"), (0.8, "#FFB0C8")))
    return group(Prop(awning + poles + counter + wares),
                 *(lantern("#FF9A30").placed(x, 2.15, 1.05, size=0.75) for x in (-1.2, 1.2)))


@functools.cache
def stone_lamp():
    def turned_stone(*profile):
        return lathe(STONE, profile, 6).faceted()

    pedestal = turned_stone((0.4, 0), (0.36, 0.18), (0.15, 0.26), (0.14, 0.8), (0.36, 0.95), (0, 0.96))
    hood = turned_stone((0, 1.3), (0.52, 1.3), (0.2, 1.52), (0.07, 1.6), (0, 1.8))
    bars = block(STONE, 0.06, 0.4, 0.06).at(0.24, 0.93, 0).around(6)
    return Prop(pedestal + hood + bars, post(WINDOW, 0.22, 0.95, 1.3, 6), [((0, 1.12, 0), "#FFA040", 1.2)])


def mast(height):
    return Prop(post(LACQUER, 0.09, 0, height, 6) + block(STONE, 0.45, 0.4, 0.45) +
                ball(GILT, 0.16, sides=6).at(0, height, 0))


@functools.cache
def tree(leaves, clumps=7):
    chance = random.Random(clumps)
    parts = [strand(TIMBER, [(0, 0, 0), (0.12, 1.2, 0), (-0.05, 2.4, 0.05)], 0.26, 0.15),
             ball(leaves[2], 1.3, 0.9, sides=7).at(0, 3.9, 0)]
    for i in range(clumps):
        tip, size = (chance.uniform(1.1, 1.7), chance.uniform(2.8, 3.4), 0), chance.uniform(0.8, 1.1)
        bough = limb(TIMBER, (0, 1.8, 0), tip, 0.11, 0.05, 4) + ball(leaves[i % 2], size, size * 0.68, sides=6).at(*tip)
        parts.append(bough.turned(yaw=360 * i / clumps))
    return Prop(join(parts).faceted())


@functools.cache
def bamboo():
    chance = random.Random(3)
    leaf = lathe("#6DBB72", [(0, 0), (0.13, 0.35), (0, 1.1)], 3).scaled(1, 1, 0.3)
    stalks = []
    for i in range(4):
        height = chance.uniform(5, 7.5)
        joints = join(lathe("#3F7A52", [(0.1, y), (0.1, y + 0.06)], 4) for y in (0.9, 2, 3.1))
        sprays = join(leaf.turned(chance.uniform(60, 115), chance.uniform(0, 360))
                      .at(0, height * chance.uniform(0.45, 1), 0) for _ in range(9))
        stalk = lathe("#7FBF6A", [(0.09, 0), (0.04, height)], 4) + joints + sprays
        stalks.append(stalk.turned(chance.uniform(2, 9)).at(0, 0, chance.uniform(0.3, 0.8)).turned(yaw=90 * i))
    return Prop(join(stalks))


@functools.cache
def boulder(colour="#8A86A3"):
    return Prop((ball(colour, 1, 0.7, 0.8, 5).turned(12, 0, 9) +
                 ball(colour, 0.55, 0.45, sides=5).at(0.9, 0, 0.4)).faceted())


def railing(length):
    count = round(length / 2)
    posts = join(block(STONE, 0.26, 1.05, 0.26).at(length * (i / count - 0.5), 0, 0) for i in range(count + 1))
    return Prop(posts + join(block(LACQUER, length, 0.11, 0.11).at(0, y, 0) for y in (0.35, 0.75)))
