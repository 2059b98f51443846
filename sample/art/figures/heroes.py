"""The heroes and the townsfolk."""

from figures import weapons
from figures.rig import TRIM, arms, both_sides, face, hair, held, legs, on_face, tunic
from figures.weapons import LACQUER
from mesh import ball, hoop, join, lathe, limb, strand
from palette import CREAM


def scarf(colour):
    ends = strand(colour, [(0.06, 1.02, -0.14), (0.14, 0.9, -0.26), (0.2, 0.68, -0.32)], 0.04, 0.06)
    return (hoop(colour, 0.13, 0.055).at(0, 1.02, 0) + ends).on("chest")


def headband(colour):
    ends = limb(colour, (0, 0, -0.37), (0.12, -0.22, -0.46), 0.02, 0.04).paired()
    return (hoop(colour, 0.335, 0.03, 16) + ends).scaled(1, 1.3, 1).turned(-14).at(0, 1.49, -0.025).on("head")


def spikes(colour):
    return join(on_face(limb(colour, (0, 0, 0), (0, 0.09, 0.17), 0.1, 0), yaw, pitch, 0.03)
                for yaw, pitch in ((0, 68), (70, 52), (-70, 52), (130, 40), (-130, 40), (180, 62), (180, 20)))


def long_hair(colour):
    return ball(colour, 0.3, 0.42, 0.16).at(0, 1.1, -0.22)


def ponytail(colour, tie):
    tail = strand(colour, [(0, 1.74, -0.24), (0, 1.68, -0.44), (0, 1.38, -0.52), (0, 1.02, -0.44)], 0.12, 0.03, 8)
    return tail + hoop(tie, 0.1, 0.035, 8).turned(-35).at(0, 1.68, -0.19)


def pauldrons(colour):
    plate = ball(colour, 0.125, 0.085) + hoop(TRIM, 0.115, 0.018, 10)
    return both_sides(shoulder=plate.turned(roll=-25).at(0.24, 0.98, 0))


def gunman(coat="#D9482F", locks="#5A3226", wrap="#FFC24A"):
    goggles = on_face((hoop(TRIM, 0.062, 0.022, 10) + ball("#8FE3FF", 0.06, 0.025, 0.06)).turned(90), 20, 42,
                      0.055).paired()
    rockets = join((limb(colour, (0, 0, 0), (0, 0.3, 0), 0.05) + limb(TRIM, (0, 0.32, 0), (0, 0.45, 0), 0.07, 0))
                   .turned(roll=roll).at(x, 0.66, -0.23)
                   for colour, x, roll in ((CREAM, -0.04, 24), ("#4FAE86", 0.02, -8)))
    return join((face("#C9742F", locks, 12), hair(locks, spikes(locks), goggles), tunic(coat, CREAM, "#3A2C4A"),
                 arms(coat, CREAM), legs("#3F3A63", "#6B4028"), scarf(wrap), rockets.on("chest"),
                 held(weapons.hand_cannon(), pitch=180)))


def dormund():
    return gunman("#3F6FD1", "#E9E4F5", "#F2664B")


def lanterngirl():
    locks = "#43263A"
    bun = ball(locks, 0.13).at(0.27, 1.64, -0.04) + hoop(LACQUER, 0.11, 0.028, 10).turned(roll=-42).at(0.23, 1.6, -0.04)
    ribbon = limb(LACQUER, (0.36, 1.56, -0.04), (0.43, 1.3, -0.06), 0.015, 0.035)
    return join((face("#D9663A", locks), hair(locks, (bun + ribbon).paired()),
                 tunic("#FFE6B8", LACQUER, TRIM, "#E8503F", 0.32), arms("#FFE6B8", LACQUER, flare=0.1),
                 legs(CREAM, LACQUER), held(weapons.lantern_pole())))


def swordsman():
    locks = "#27304F"
    return join((face("#4F8FD9", locks, 16), hair(locks, ponytail(locks, "#8FD3FF")),
                 tunic("#EDF3FA", "#3F7FC9", "#27304F", "#4E8FD6", 0.34), arms("#EDF3FA", "#3F7FC9"),
                 legs("#27304F", "#27304F"), pauldrons("#4E8FD6"), held(weapons.sword())))


def guardian():
    iron, tan, beard = "#7F8CA8", "#F0BE94", "#3A2A28"
    helmet = (lathe(iron, [(0.37, 1.44), (0.33, 1.58), (0.2, 1.7), (0, 1.75)], 14) +
              hoop(TRIM, 0.36, 0.03, 14).at(0, 1.45, 0) +
              ball(iron, 0.35, 0.26, 0.28).at(0, 1.3, -0.1) + ball(TRIM, 0.06, 0.08, 0.03).at(0, 1.54, 0.35) +
              strand(LACQUER, [(0, 1.76, 0), (0, 1.9, -0.08), (0, 1.82, -0.3)], 0.045, 0.09))
    whiskers = on_face(ball(beard, 0.08, 0.028, 0.025).turned(roll=-18), 13, -25).paired()
    return join((face("#7A4A2A", beard, 20, tan), (helmet + whiskers).on("head"),
                 tunic(iron, TRIM, LACQUER, "#8A3A34", girth=1.25),
                 arms("#8A3A34", TRIM, tan), legs("#4A3A48", iron), pauldrons(iron), held(weapons.hammer()),
                 held(weapons.shield(), "L", 180)))


def archer():
    locks = "#7A4A2A"
    hat = (lathe("#E3C27A", [(0, 0.04), (0.52, 0), (0.26, 0.13), (0, 0.27)], 14) +
           hoop("#3E9460", 0.25, 0.022).at(0, 0.135, 0))
    braid = join(ball(locks, 0.075 - 0.008 * i).at(0.24, 1.1 - 0.1 * i, 0.1 + 0.025 * i) for i in range(3))
    return join((face("#3E9460", locks, 8), hair(locks, braid, hat.turned(-16).at(0, 1.58, -0.05)),
                 tunic("#56B074", CREAM, "#7A4A2A"), arms(CREAM, "#7A4A2A"), legs("#2F5A48", "#7A4A2A"),
                 weapons.quiver().turned(roll=-35).at(0.05, 0.85, -0.23).on("chest"),
                 held(weapons.bow(), "L")))


def healer():
    locks = "#2F4A52"
    flower = weapons.lotus().turned(20, 0, -40).at(0.22, 1.58, 0.08)
    return join((face("#3FB59A", locks, -8), hair(locks, long_hair(locks), flower),
                 tunic("#FFF4F0", "#5CC4A0", "#EA6A95", "#FFB3CB", 0.16), arms("#FFF4F0", "#5CC4A0", flare=0.115),
                 legs("#FFB3CB", "#5CC4A0"), held(weapons.lotus_staff())))


def drummer():
    locks, tan = "#C8502A", "#F7C9A0"
    return join((face("#8A5A2A", locks, 14, tan), hair(locks, spikes(locks)), headband(CREAM),
                 tunic("#FFC93F", LACQUER, LACQUER, girth=1.1), arms(tan, LACQUER, tan), legs(LACQUER, "#3A2C4A"),
                 weapons.drum().scaled(0.9).turned(30).at(0, 0.58, 0.3).on("belly"),
                 held(weapons.drumstick()), held(weapons.drumstick(), "L")))


def frostmage():
    locks = "#DCE8FF"
    loops = hoop(locks, 0.1, 0.045, 10).turned(90).at(0.13, 1.78, -0.06).paired()
    jewel = on_face(ball("#FFE58A", 0.05, 0.05, 0.025), 0, 48, 0.05)
    stole = strand("#A9E4FF", [(0, 1.12, -0.42), (0.3, 1.05, -0.32), (0.44, 0.8, -0.16), (0.42, 0.4, -0.2)], 0.03, 0.04)
    return join((face("#6F7FF0", "#9FB0D9"), hair(locks, long_hair(locks), loops, jewel),
                 tunic("#7C8CE8", "#EAF6FF", "#FFE58A", "#4C54B5", 0.16), arms("#7C8CE8", "#EAF6FF", flare=0.115),
                 legs("#4C54B5", "#EAF6FF"), stole.paired().on("chest"), held(weapons.moon_fan())))


def foxblade():
    fur = "#F28A3C"
    ear = (limb(fur, (0.19, 1.6, -0.02), (0.31, 1.93, -0.02), 0.12, 0) +
           limb(CREAM, (0.2, 1.64, 0.05), (0.29, 1.87, 0.01), 0.07, 0))
    tip = limb(CREAM, (0, 0.46, 0), (0, 0.7, 0), 0.11, 0, 10)
    tail = (ball(fur, 0.15, 0.3).at(0, 0.26, 0) + tip).turned(-62).at(0, 0.56, -0.15)
    dagger = weapons.sword(0.5, "#D9C2FF")
    return join((face("#E8B02A", fur, 14), hair(fur, ear.paired()), tunic("#4A3573", "#C9A2FF", LACQUER, hem=0.46),
                 arms("#4A3573", "#C9A2FF"), legs("#2A2140", "#4A3573"), scarf(LACQUER), tail.on("tail"),
                 held(dagger), held(dagger, "L")))


def elder():
    white = "#F2EEE8"
    beard = (limb(white, (0, 1.1, 0.22), (0, 0.76, 0.27), 0.11, 0, 8) +
             on_face(ball(white, 0.08, 0.03, 0.03).turned(roll=-25), 13, -25).paired())
    knot = ball(white, 0.11).at(0, 1.75, -0.06) + limb(TRIM, (-0.2, 1.75, -0.06), (0.2, 1.78, -0.06), 0.015)
    locks = ball(white, 0.34, 0.33, 0.32).at(0, 1.38, -0.08)
    return join((face("#5A4A3A", white, -14), (locks + beard + knot).on("head"),
                 tunic("#8A4A6A", TRIM, "#3A2C4A", hem=0.16), arms("#8A4A6A", TRIM, flare=0.11),
                 legs("#3A2C4A", "#3A2C4A"),
                 held(weapons.lantern_pole())))


def merchant():
    locks = "#3A2A28"
    cap = (ball("#2F6A6A", 0.3, 0.2).at(0, 1.58, -0.03) + hoop(TRIM, 0.3, 0.025).at(0, 1.59, -0.03) +
           ball(LACQUER, 0.05).at(0, 1.8, -0.03))
    return join((face("#7A4A2A", locks, -10), hair(locks, cap), tunic("#3F9A94", CREAM, TRIM, hem=0.28, girth=1.4),
                 arms("#3F9A94", CREAM, flare=0.1), legs(locks, locks)))
