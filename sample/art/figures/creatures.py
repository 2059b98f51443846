"""The monsters and the pet, on the same skeleton as the heroes."""

from figures import weapons
from figures.rig import HEAD, TRIM, arms, both_sides, eyes, held, legs, on_face
from figures.weapons import LACQUER
from mesh import ball, hoop, join, lathe, limb, post, strand
from palette import CREAM, INK, WHITE


def glare(radius, size=1):
    eye = (ball("#FFE45C", 0.075, 0.062, 0.03) + ball(INK, 0.024, 0.042, 0.015).at(-0.01, 0, 0.022) +
           ball(INK, 0.095, 0.02, 0.03).turned(roll=22).at(0, 0.055, 0.01))
    return on_face(eye.scaled(size), 23, 2, -0.01, radius).paired()


def grin(radius, width):
    fang = limb(WHITE, (width * 0.55, width * 0.22, 0.025), (width * 0.5, -width * 0.3, 0.04), width * 0.18, 0)
    return on_face(ball("#5A1424", width, width * 0.42, 0.04) + fang.paired(), 0, -25, -0.022, radius)


def paunch(colour, front):
    return (ball(colour, 0.26, 0.31, 0.23).at(0, 0.76, 0) + ball(front, 0.18, 0.21, 0.1).at(0, 0.73, 0.15)).on("chest")


def imp():
    hide = "#6C7FD9"
    horn = strand(CREAM, [(0.17, 1.6, 0.05), (0.26, 1.76, 0.06), (0.23, 1.92, 0.06)], 0.075, 0)
    ear = limb(hide, (0.32, 1.33, 0), (0.6, 1.46, -0.05), 0.09, 0)
    tuft = limb("#F2664B", (0, 1.64, 0), (0, 1.88, -0.08), 0.1, 0)
    loincloth = lathe("#F0A93A", [(0.27, 0.42), (0.23, 0.62)]) + hoop(INK, 0.225, 0.03).at(0, 0.61, 0)
    tail = (strand(hide, [(0, 0.56, -0.18), (0, 0.5, -0.42), (0, 0.8, -0.56)], 0.035) +
            weapons.paper_lantern("#FF7A3C").at(0, 0.66, -0.66))
    head = ball(hide, 0.36).at(*HEAD) + (horn + ear).paired() + tuft + glare(0.36) + grin(0.36, 0.13)
    return join((head.on("head"), paunch(hide, "#B9C4FF"), loincloth.on("belly"), tail.on("tail"),
                 arms(hide, TRIM, hide), legs(hide, hide), held(weapons.club())))


def shroom():
    stem = "#F7E8CC"
    spots = join(ball(CREAM, 0.1, 0.1, 0.035).at(0, 0, 0.585).turned(-pitch, yaw).scaled(1, 0.68, 1)
                 for yaw, pitch in ((0, 32), (55, 20), (-60, 24), (110, 38), (-120, 30), (175, 24), (30, 68),
                                    (-70, 60)))
    cap = lathe("#B44FC4", [(0, 0.02), (0.5, -0.04), (0.6, 0.03), (0.53, 0.2), (0.32, 0.35), (0, 0.41)], 16) + spots
    head = (ball(stem, 0.32).at(*HEAD) + cap.turned(-14).at(0, 1.5, -0.03) + eyes("#B44FC4") +
            on_face(ball("#5A1424", 0.03, 0.035, 0.012), 0, -29, -0.006))
    ruff = ball("#6DBB62", 0.08, 0.03, 0.15).at(0, 0, 0.2).turned(22).around(7).at(0, 1.08, 0)
    return join((head.on("head"), paunch(stem, CREAM), ruff.on("chest"), arms(stem, "#6DBB62", stem),
                 legs(stem, "#A9794A")))


def wisp():
    paper, ghost = "#FF8A4A", "#8FF0E0"
    ribs = join(hoop("#C8502A", radius, 0.012, 16).at(0, 1.33 + y, 0)
                for radius, y in ((0.35, 0.24), (0.24, 0.345), (0.3, -0.3)))
    handle = hoop(TRIM, 0.11, 0.02).turned(90).at(0, 1.8, 0)
    tongue = strand("#F0507A", [(0, 1.13, 0.36), (0, 1.06, 0.48), (0, 0.88, 0.5)], 0.045, 0.06)
    head = (ball(paper, 0.42).at(*HEAD) + ribs + post("#3A2C4A", 0.19, 0.9, 1.77, 12) + handle + glare(0.42, 1.3) +
            grin(0.42, 0.17) + tongue)
    trail = strand(ghost, [(0, 0.84, 0), (0, 0.6, -0.04), (0, 0.42, -0.18), (0, 0.42, -0.42)], 0.16, 0, 8)
    flame = ball(ghost, 0.095).at(0.36, 0.62, 0) + limb(ghost, (0.36, 0.64, 0), (0.38, 0.68, 0.24), 0.085, 0)
    return head.on("head") + trail.on("tail") + both_sides(hand=flame)


def nian():
    hide, mane = "#D8382F", "#FFC24A"
    ruff = join(limb(colour, (0, 0.3, z), (0, reach, z - 0.12), 0.15, 0).turned(roll=30 * i + twist)
                for colour, z, reach, twist in ((mane, -0.02, 0.66, 0), ("#F08A2A", -0.16, 0.7, 15)) for i in range(12))
    muzzle = (on_face(ball(CREAM, 0.1, 0.07, 0.08), 11, -14, 0, 0.38).paired() +
              on_face(ball(INK, 0.055, 0.04), 0, -7, 0.06, 0.38))
    horn = strand("#7FE0B0", [(0, 1.6, 0.22), (0, 1.82, 0.36), (0, 2.02, 0.32)], 0.085, 0, 8)
    brow = on_face(ball(CREAM, 0.12, 0.045, 0.05).turned(roll=24), 26, 20, 0, 0.4).paired()
    head = (ball(hide, 0.4).at(*HEAD) + ruff.at(*HEAD) + muzzle + horn + brow + glare(0.4, 1.25) +
            grin(0.4, 0.2).at(0, -0.05, -0.015))
    claws = join(limb(CREAM, (0.29 + x, 0.52, 0.03), (0.29 + 1.4 * x, 0.36, 0.07), 0.035, 0) for x in (-0.07, 0, 0.07))
    limbs = both_sides(
        shoulder=limb(hide, (0.27, 0.94, 0), (0.29, 0.78, 0), 0.14, 0.11, 8),
        elbow=hoop(mane, 0.1, 0.05, 8).at(0.29, 0.7, 0),
        hand=ball(hide, 0.13).at(0.29, 0.59, 0) + claws,
        hip=limb(hide, (0.16, 0.52, 0), (0.18, 0.28, 0), 0.16, 0.12, 8),
        knee=limb(mane, (0.18, 0.24, 0), (0.18, 0.14, 0), 0.12, 0.13, 8),
        foot=ball(hide, 0.13, 0.08, 0.18).at(0.18, 0.08, 0.06))
    tail = (strand(hide, [(0, 0.56, -0.25), (0, 0.55, -0.52), (0, 0.8, -0.66)], 0.06) +
            limb(mane, (0, 0.86, -0.68), (0, 1.2, -0.66), 0.13, 0))
    return join((head.at(0, 0, 0.08).on("head"), paunch(hide, mane).scaled(1.3, 1, 1.3), limbs, tail.on("tail")))


def rabbit():
    fur = "#FFF8EE"
    lining = ball("#FFA9C6", 0.055, 0.23, 0.03).at(0, 0, 0.04)
    ear = (ball(fur, 0.1, 0.32, 0.06) + lining).turned(-12, 0, -12).at(0.16, 1.86, -0.06)
    blush = on_face(ball("#FFA9C6", 0.05, 0.03, 0.014), 40, -24, -0.008)
    head = (ball(fur, 0.32).at(*HEAD) + eyes(LACQUER, size=1.1) + (ear + blush).paired() +
            on_face(ball("#EA6A95", 0.028, 0.02), 0, -20) + hoop(LACQUER, 0.2, 0.04).at(0, 1.06, 0) +
            ball(TRIM, 0.06).at(0, 1.01, 0.24))
    paws = (ball(fur, 0.095, 0.08, 0.13).at(0.15, 0.08, 0.24) + ball(fur, 0.12, 0.1, 0.2).at(0.26, 0.1, -0.14)).paired()
    saddle = ball("#FFB04A", 0.3, 0.2, 0.22).at(0, 0.5, -0.16)
    body = ball(fur, 0.33, 0.32, 0.42).at(0, 0.34, -0.08) + paws + saddle + ball(fur, 0.12).at(0, 0.42, -0.52)
    return (body + head.at(0, -0.52, 0.18)).on("body")
