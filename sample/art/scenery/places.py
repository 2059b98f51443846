"""Where everything stands in the three scenes."""

import math
import random

from mesh import ball, block, lathe, post
from palette import mix
from scenery import props
from scenery.props import BLOSSOM, GLAZE, MAPLE, PINE, SLATE, STONE, Prop, garland, group, house, tree
from scenery.stage import Stage

PAVING, GRASS, EARTH = "#DDCFC0", "#7FB878", "#F5DDAE"
# Figures are sunk a little below the navigation mesh, and would stand in the paving without this.
FOOTING = 0.05


def inlay(colour, radius, inner_radius=0):
    return lathe(colour, [(radius, 0.012), (inner_radius, 0.012)], 40)


def lantern_tree():
    bed = lathe(STONE, [(3, 0), (3, 0.45), (2.65, 0.45), (2.65, 0.3)], 12).faceted() + post(GRASS, 2.7, 0, 0.35, 12)
    kinds = (props.lantern(), props.lantern("#FF9A30"))
    lanterns = (kinds[i % 2].placed(0, 3.7 - 0.35 * (i % 3), 2.2 + i % 2).placed(0, 0, 0, 30 * i) for i in range(12))
    rings = inlay("#D98A66", 4.8, 4.4) + inlay("#FFDC94", 5.2, 5)
    return group(Prop(bed + rings), tree(BLOSSOM, 9).placed(0, 0.2, 0, size=1.6), *lanterns)


def medallion():
    """A lotus that is let into the paving."""
    petal = inlay("#FFC8B0", 1).scaled(0.55, 1, 1.1).at(0, 0, 1.8)
    rings = inlay("#D98A66", 3.4, 3.2) + inlay("#FFDC94", 0.55)
    return Prop(petal.around(8) + rings)


def town_square():
    """Walkable for x from -11 to 29 and z from -38 to 0. Players arrive at (7.5, -15), where the camera first looks
    toward +z: at the lantern tree and the show, with the gate behind them."""
    stage = Stage()
    stage.collide((9, FOOTING - 0.5, -19), (40, 1, 38))
    stage.floor("paving", range(-19, 38), range(-45, 13), lambda x, z: "#FFE0B4" if abs(x - 7.5) < 3 else PAVING)
    stage.floor("grass", range(-125, 136, 20), range(-150, 111, 20), lambda x, z: GRASS, y=-0.1)
    stage.put(lantern_tree(), 7.5, -4, blocks=(5, 5), shades=6)
    stage.collide((7.5, 1.5, -4), (5, 3, 5), 45)
    stage.put(medallion(), 7.5, -16)
    stage.put(house(7, 2, GLAZE, 3), 7.5, 7, 180)
    stage.put(house(3, 5, SLATE, 3), 24, 22, -160, 1.2)
    stage.put(props.gate(), 7.5, -39, 180)
    for x, storeys in ((20.5, 1), (29.5, 2), (-5.5, 1), (-14, 2)):
        stage.put(house(3, storeys), x, 4, 180)
        stage.put(house(3, storeys), x, -42)
    for i, z in enumerate((-5, -14.5, -24, -33.5)):
        stage.put(house(3, 1 + i % 2, (SLATE, GLAZE)[i == 1]), 33, z, -90)
        stage.put(house(3, 2 - i % 2, (SLATE, GLAZE)[i == 2]), -15, z, 90)
    for x, z, yaw, cloth in ((18, -3, -155, "#D8483A"), (-3, -3, 155, "#3F8FC9"), (26.5, -11, -90, "#E8A03A"),
                             (-8.5, -11, 90, "#D8483A"), (26.5, -27, -90, "#4FAE86"), (-8.5, -27, 90, "#B45FC4")):
        stage.put(props.stall(cloth), x, z, yaw, blocks=(2.8, 1.8), shades=2.6)
    for x, z, leaves in ((26, -2.5, MAPLE), (-9, -2, BLOSSOM), (27, -19, BLOSSOM), (-9.5, -19, MAPLE),
                         (26, -36, PINE), (-8, -36, BLOSSOM)):
        stage.put(tree(leaves), x, z, 40 * x, 1.1, blocks=(0.8, 0.8), shades=3.5)
    for x, z in ((37, 10), (17, 16), (-5, 15), (-14, 13), (-23, 3), (41, 0), (13, -50), (2, -51), (8, -58),
                 (-23, -42), (40, -42)):
        stage.put(tree(PINE), x, z, 40 * x, 2.1)
    for x in (2, 13):
        for z in (-8.5, -33):
            stage.put(props.stone_lamp(), x, z, blocks=(0.7, 0.7), shades=1.4)
    for x, z in ((21, -9), (-5, -9), (21, -29), (-5, -29)):
        stage.put(props.mast(5.4), x, z, blocks=(0.45, 0.45))
    for x in (21, -5):
        side = math.copysign(1, x - 7.5)
        stage.put(garland((x, 5.2, -9), (7.5 + 2 * side, 5, -4.5), 6))
        stage.put(garland((x, 5.2, -9), (x, 5.2, -29), 9))
        stage.put(garland((x, 5.2, -29), (7.5 + 2.4 * side, 5.2, -39), 7))
    return stage


def cloud_terrace():
    """Walkable for x from -4 to 22 and z from 63 to 85, at the height of 6. Players arrive at (15.9, 73.7)."""
    stage, level, chance = Stage(), 6, random.Random(2)
    stage.collide((9, level + FOOTING - 0.5, 74), (26, 1, 22))
    stage.floor("paving", range(-13, 24), range(62, 87), lambda x, z: "#DCDCF0", level)
    stage.put(Prop(block(STONE, 36.6, 8, 24.6)), 5, 74, y=level - 8.05)
    stage.put(house(5, 3, GLAZE), -8, 74, 90, y=level, blocks=(10, 4))
    stage.put(props.railing(24), 22.8, 74, 90, y=level)
    for z in (62.2, 85.8):
        stage.put(props.railing(36), 5, z, y=level)
    for z in (65, 83):
        stage.put(garland((-2, level + 4.8, z), (20, level + 4.8, z), 10))
        stage.put(tree(BLOSSOM), -7, z, 40 * z, 1.3, level, shades=4)
        for x in (-2, 20):
            stage.put(props.mast(5), x, z, y=level, blocks=(0.45, 0.45))
    for z in (69.5, 78.5):
        stage.put(props.stone_lamp(), 1, z, y=level, blocks=(0.7, 0.7), shades=1.4)
    for angle in range(0, 360, 12):
        puff = ball(chance.choice(("#E8A0B0", "#C88AB0", "#F5B8B0")), 9, 2.6, 7, 10)
        cloud = Prop(shining=puff.at(0, 0, chance.uniform(26, 48)))
        stage.put(cloud, 5, 74, angle, y=chance.uniform(-1, 2))
    return stage


def bamboo_road():
    """Flat and clear for x from -8 to 8 and z from -25 to 75. The +x side is kept low, for the camera."""
    stage, chance = Stage(), random.Random(8)

    def ground(x, z):
        verge = min(max((abs(x + math.sin(z / 3) * 0.6) - 5) / 1.5, 0), 1)
        return mix(mix(EARTH, "#E3C49A", chance.random()), mix(GRASS, "#A5CC74", chance.random()), verge)

    stage.floor("grass", [-120, -40, -25, *range(-18, 19), 25, 40, 120], [-120, -60, *range(-32, 92, 2), 120, 200],
                ground)
    for z in range(-30, 90, 3):
        for x in (-12, -16.5 if z % 2 else 22):
            stage.put(props.bamboo(), x + chance.uniform(-1.5, 1.5), z + chance.uniform(-1, 1), chance.uniform(0, 360),
                      chance.uniform(0.9, 1.4))
        stage.put(props.boulder(chance.choice(("#8A86A3", PINE[0], PINE[1]))), chance.choice((-9.8, -10.4, 10)), z,
                  70 * z, chance.uniform(0.4, 0.9))
        for _ in range(6):
            tuft = lathe(chance.choice(("#8FCB72", "#6DB06A")), [(0.06, 0), (0, 0.4)], 3).turned(22).around(3)
            stage.put(Prop(tuft), chance.choice((-1, 1)) * chance.uniform(5.8, 10), z + chance.uniform(0, 3),
                      chance.uniform(0, 120))
    for z in (-25, -12.5, 0, 12.5, 25, 37.5, 50, 62.5):
        stage.put(props.mast(3.9), -8.6, z)
        stage.put(garland((-8.6, 3.7, z), (-8.6, 3.7, z + 12.5), 5, 0.6))
        for x in (-8.3, 8.3):
            stage.put(props.stone_lamp(), x, z + 6, shades=1.5)
    stage.put(props.mast(3.9), -8.6, 75)
    for z, leaves in ((9, BLOSSOM), (33, MAPLE), (58, MAPLE)):
        stage.put(tree(leaves), -11, z, size=1.25, shades=4)
    stage.put(props.gate(), 0, 76, size=1.3)
    stage.put(house(5, 2, SLATE, 3), 0, 88, 180)
    return stage


def make(out):
    for name, place in (("MainCityScene", town_square), ("MainCitySceneSuperPlanA", cloud_terrace),
                        ("scene_arena", cloud_terrace), ("BambooRoad", bamboo_road)):
        place().write(out.archive("Scene/" + name))
