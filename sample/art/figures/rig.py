"""The skeleton that every figure shares, and the body parts that hang on it. A figure of size 1 is 1.7 high."""

from mesh import ball, hoop, join, lathe, limb, strand
from palette import INK, WHITE, mix

HEAD, HEAD_RADIUS = (0, 1.33, 0), 0.32
SKIN = "#FFDDBE"
TRIM = "#F5C458"

SKELETON = {"body": (None, (0, 0, 0)), "belly": ("body", (0, 0.58, 0)), "chest": ("belly", (0, 0.8, 0)),
            "head": ("chest", (0, 1.05, 0)), "headUp": ("head", (0, 1.85, 0)), "tail": ("belly", (0, 0.58, -0.15)),
            "weapon3": ("chest", (0, 0.85, -0.2))}
for side, x, weapon in (("R", 1, "weapon1"), ("L", -1, "weapon2")):
    SKELETON |= {
        "shoulder" + side: ("chest", (0.2 * x, 0.96, 0)), "elbow" + side: ("shoulder" + side, (0.24 * x, 0.78, 0)),
        "hand" + side: ("elbow" + side, (0.27 * x, 0.6, 0)), weapon: ("hand" + side, (0.27 * x, 0.6, 0)),
        "hip" + side: ("belly", (0.1 * x, 0.55, 0)), "knee" + side: ("hip" + side, (0.1 * x, 0.3, 0)),
        "foot" + side: ("knee" + side, (0.1 * x, 0.08, 0)),
    }


def place(bone):
    return SKELETON[bone][1]


def path_of(bone):
    parent = SKELETON[bone][0]
    return f"{path_of(parent)}/{bone}" if parent else bone


def both_sides(**right_parts):
    """Each part on the right bone of its name, and mirrored on the left one."""
    return join(part.on(bone + "R") + part.scaled(-1, 1, 1).on(bone + "L") for bone, part in right_parts.items())


def held(weapon, side="R", pitch=90):
    """A weapon is modelled upright with its grip at the origin. At a pitch of 180 it points along the arm."""
    return weapon.turned(pitch).at(*place("hand" + side)).on("hand" + side)


def on_face(part, yaw, pitch, out=0, radius=HEAD_RADIUS):
    """Sticks a part that faces +z onto the head, so many degrees right of and above the nose."""
    return part.at(0, 0, radius + out).turned(-pitch, yaw).at(*HEAD)


def eyes(iris, radius=HEAD_RADIUS, size=1):
    eye = (ball(INK, 0.05, 0.07, 0.02) + ball(iris, 0.037, 0.038, 0.016).at(0, -0.02, 0.009) +
           ball(WHITE, 0.018, 0.02, 0.01).at(-0.012, 0.025, 0.016))
    return on_face(eye.scaled(size), 23, -9, -0.008, radius).paired()


def face(iris, brows, frown=0, skin=SKIN):
    blush = on_face(ball(mix(skin, "#FF6F7F", 0.45), 0.045, 0.025, 0.012), 38, -24, -0.008)
    brow = on_face(ball(brows, 0.05, 0.012, 0.012).turned(roll=frown), 23, 8, -0.003)
    mouth = on_face(ball("#B5443F", 0.028, 0.015, 0.012), 0, -29, -0.006)
    ear = ball(skin, 0.05, 0.065).at(0.315, 1.28, 0)
    return (ball(skin, HEAD_RADIUS).at(*HEAD) + eyes(iris) + (blush + brow + ear).paired() + mouth).on("head")


def hair(colour, *extras):
    lock = ball(colour, 0.085, 0.13, 0.05)
    fringe = join(on_face(lock.turned(roll=yaw * 0.45), yaw, pitch, -0.008)
                  for yaw, pitch in ((-50, 26), (-24, 35), (2, 33), (28, 36), (52, 26)))
    temples = on_face(ball(colour, 0.06, 0.17, 0.05), 68, -2).paired()
    return join((ball(colour, 0.35, 0.335, 0.34).at(0, 1.38, -0.06), fringe, temples, *extras)).on("head")


def arms(sleeve, cuff, skin=SKIN, flare=0.075):
    forearm = limb(sleeve, place("elbowR"), (0.26, 0.69, 0), 0.066, flare, 8)
    return both_sides(shoulder=limb(sleeve, place("shoulderR"), place("elbowR"), 0.075, 0.066, 8),
                      elbow=forearm + hoop(cuff, flare - 0.005, 0.022, 8).at(0.26, 0.68, 0),
                      hand=ball(skin, 0.062).at(*place("handR")))


def legs(trousers, boots):
    return both_sides(hip=limb(trousers, place("hipR"), place("kneeR"), 0.095, 0.085, 8),
                      knee=limb(boots, (0.1, 0.25, 0), place("footR"), 0.074, 0.062, 8),
                      foot=ball(boots, 0.074, 0.06, 0.12).at(0.1, 0.058, 0.04))


def tunic(cloth, trim, sash, skirt=None, hem=0.42, girth=1):
    """A cross-collared coat whose skirt ends at the height of `hem`."""
    flare = 0.19 + (0.66 - hem) * 0.3
    top = lathe(cloth, [(0.165, 0.62), (0.185, 0.8), (0.18, 0.96), (0.1, 1.05), (0, 1.06)], 12)
    collar = (strand(trim, [(0.1, 1.03, 0.08), (0.05, 0.95, 0.175), (-0.06, 0.75, 0.175)], 0.024) +
              strand(trim, [(-0.1, 1.03, 0.08), (-0.05, 0.95, 0.175), (0, 0.88, 0.18)], 0.024))
    lower = lathe(skirt or cloth, [(0, hem + 0.04), (flare, hem), (flare - 0.03, hem + 0.1), (0.17, 0.68)], 12)
    belt = hoop(sash, 0.165, 0.04).scaled(1, 1.5, 1).at(0, 0.69, 0) + ball(trim, 0.045).at(0, 0.69, 0.195)
    waist = lower + hoop(trim, flare - 0.005, 0.022).at(0, hem + 0.01, 0) + belt
    return ((top + collar).on("chest") + waist.on("belly")).scaled(girth, 1, 0.88 * girth)
