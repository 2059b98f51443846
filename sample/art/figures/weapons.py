"""What figures carry, upright with the grip at the origin."""

import math

from figures.rig import TRIM
from mesh import ball, hoop, join, lathe, limb, post, strand

WOOD, STEEL, LACQUER = "#8A5636", "#E4ECF8", "#D83A34"


def shaft(colour, bottom, top, radius=0.02):
    return limb(colour, (0, bottom, 0), (0, top, 0), radius)


def paper_lantern(colour):
    return (ball(colour, 0.14, 0.115) + post(TRIM, 0.055, -0.125, 0.125) +
            limb(LACQUER, (0, -0.14, 0), (0, -0.26, 0), 0.012, 0.028))


def hand_cannon():
    barrel = lathe("#C98F3C", [(0, -0.02), (0.05, 0), (0.045, 0.38), (0.095, 0.52), (0.06, 0.52), (0, 0.46)])
    bands = join(hoop(LACQUER, 0.05, 0.018, 8).at(0, y, 0) for y in (0.14, 0.32))
    return (barrel + bands).at(0, 0, -0.075) + limb(WOOD, (0, 0.02, -0.07), (0, -0.07, 0.07), 0.04)


def lantern_pole():
    pole = strand(WOOD, [(0, -0.25, 0), (0, 0.65, 0), (0, 0.82, 0.1), (0, 0.84, 0.26)], 0.02, 0.014)
    return pole + paper_lantern("#FF9A3C").at(0, 0.69, 0.27)


def sword(length=0.85, steel=STEEL):
    blade = lathe(steel, [(0.05, 0.1), (0.058, length - 0.14), (0, length)], 6).scaled(0.35, 1, 1)
    return blade + ball(TRIM, 0.035, 0.028, 0.11).at(0, 0.09, 0) + shaft(LACQUER, -0.12, 0.08, 0.024)


def hammer():
    head = post("#8D97AD", 0.12, -0.15, 0.15) + join(hoop(TRIM, 0.12, 0.02, 8).at(0, y, 0) for y in (-0.11, 0.11))
    return shaft(WOOD, -0.15, 0.5, 0.026) + head.turned(90).at(0, 0.52, 0)


def shield():
    dome = lathe(LACQUER, [(0, 0.05), (0.29, 0.05), (0.2, 0.11), (0, 0.13)], 14)
    studs = ball(TRIM, 0.025).at(0, 0.11, 0.19).around(6)
    return dome + hoop(TRIM, 0.29, 0.028, 14).at(0, 0.06, 0) + ball(TRIM, 0.08).at(0, 0.12, 0) + studs


def bow():
    stave = [(0, 0.5 * math.sin(a), 0.24 * (math.cos(a) - 1)) for a in (i * 0.4 for i in range(-3, 4))]
    return strand("#C9A04A", stave, 0.024) + limb("#FFF3D6", stave[0], stave[-1], 0.006, sides=4)


def quiver():
    return post(WOOD, 0.07, -0.2, 0.2) + limb("#FFF3D6", (0.03, 0.2, 0), (0.05, 0.38, 0), 0.012, 0.03).around(3)


def lotus():
    petal = ball("#FFA9C6", 0.05, 0.11, 0.028).at(0, 0.09, 0.02).turned(42)
    return petal.around(6) + ball("#FFE58A", 0.06).at(0, 0.08, 0)


def lotus_staff():
    return shaft("#4FAE86", -0.45, 0.7) + lotus().at(0, 0.7, 0)


def drumstick():
    return shaft("#E8C690", -0.08, 0.36) + ball(LACQUER, 0.065).at(0, 0.38, 0)


def drum():
    shell = lathe(LACQUER, [(0.17, -0.11), (0.21, 0), (0.17, 0.11)], 12)
    return shell + post("#FFF0CE", 0.175, -0.125, 0.125, 12) + ball(TRIM, 0.018).at(0, 0.06, 0.195).around(8)


def moon_fan():
    silk = ball("#EAF6FF", 0.17, 0.02, 0.17) + hoop("#6FA8E8", 0.17, 0.016) + ball("#FFE58A", 0.07, 0.028, 0.07)
    return shaft("#6FA8E8", -0.08, 0.16, 0.015) + silk.turned(90).at(0, 0.32, 0)


def club():
    spikes = limb("#FFF3D6", (0, 0.42, 0.07), (0, 0.45, 0.18), 0.03, 0).around(5)
    return limb(WOOD, (0, -0.1, 0), (0, 0.5, 0), 0.03, 0.105, 8) + spikes
