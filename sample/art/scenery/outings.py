"""What the feature scenes are put together from: built-in templates in "Outings/"."""

import math
import random

from mesh import ball, block, join, lathe, post
from palette import mix
from scenery import props
from scenery.places import EARTH, GRASS, PAVING, inlay
from scenery.props import (BLOSSOM, GILT, GLAZE, LACQUER, MAPLE, PINE, SLATE, STONE, TIMBER, Prop, garland, group,
                           house, tree)
from scenery.stage import Stage


def court():
    """Clear for x from -9 to 9 and z from -10 to 8, before a hall."""
    stage = Stage()
    stage.floor("paving", range(-12, 13), range(-14, 17), lambda x, z: PAVING)
    stage.floor("grass", range(-160, 161, 40), range(-160, 161, 40), lambda x, z: GRASS, y=-0.1)
    stage.put(house(5, 2, GLAZE), 0, 13, 180)
    for side in (-1, 1):
        stage.put(tree(BLOSSOM), 8.5 * side, 12, 70 * side, 1.3, shades=4)
        stage.put(props.railing(26), 12 * side, 0, 90)
        stage.put(props.mast(5), 10.5 * side, 8)
        stage.put(props.stone_lamp(), 4 * side, 9, shades=1.4)
        stage.put(props.stone_lamp(), 10.5 * side, 0, shades=1.4)
    stage.put(garland((-10.5, 4.8, 8), (10.5, 4.8, 8), 11))
    for angle in range(0, 360, 24):
        stage.put(tree((PINE, MAPLE)[angle % 72 == 0]).placed(0, 0, 24, angle, 1.7), yaw=angle)
    return stage


def valley():
    """A road along +z that bends as sin(z / 5) * 4, past three villages; for x within 24 and z from -16 to 42."""
    stage, chance = Stage(), random.Random(4)

    def off_road(x, z):
        return abs(x - 4 * math.sin(z / 5))

    def ground(x, z):
        return mix(EARTH, mix(GRASS, "#A5CC74", chance.random()), min(max(off_road(x, z) - 1.6, 0), 1))

    stage.floor("grass", range(-24, 25), range(-16, 43), ground)
    villages = ((-9, 1, GLAZE), (10, -3, SLATE), (-8, 21, SLATE))
    for x, z, tiles in villages:
        stage.put(house(3, 2, tiles), x, z, 180, 0.6, shades=3.5)
    for _ in range(70):
        x, z = chance.uniform(-23, 23), chance.uniform(-15, 41)
        if off_road(x, z) > 4 and all(math.hypot(x - a, z - b + 1) > 5.5 for a, b, _ in villages):
            stage.put(tree(chance.choice((PINE, PINE, MAPLE, BLOSSOM))), x, z, 40 * x, 0.6, shades=2)
    for z in range(-12, 42, 6):
        stage.put(props.stone_lamp(), 4 * math.sin(z / 5) + 2.8, z)
    return stage


def clouds():
    chance = random.Random(6)
    return Prop(shining=join(ball(chance.choice(("#E8A0B0", "#C88AB0", "#B07CAC")), 7, 1.8, 5, 10)
                             .at(x + chance.uniform(-3, 3), chance.uniform(-1, 1), z + chance.uniform(-3, 3))
                             for x in range(-45, 46, 9) for z in range(-8, 57, 8)))


def isle():
    """It floats, with its top at the origin."""
    rock = lathe("#8A86A3", [(0, -2.4), (1, -1.2), (1.6, -0.2)], 7).faceted()
    turf = post(GRASS, 1.65, -0.2, 0, 7).faceted()
    return group(Prop(rock + turf), props.stone_lamp().placed(1.05, 0, 0.6, size=0.5))


def bridge():
    return Prop(join(block("#D9B070", 1, 0.1, 0.34).at(0, -0.12, 0.42 * i) for i in range(-3, 4)))


def fort():
    return group(house(1, 2, GLAZE, 1).placed(0, 0, 0, 180, 0.55), Prop(inlay("#D98A66", 1.9, 1.7)))


def cart():
    wheels = join(post(TIMBER, 0.4, -0.06, 0.06).turned(roll=90).at(0.7, 0.4, z).paired() for z in (-0.6, 0.6))
    load = block(LACQUER, 1, 0.7, 1.4).at(0, 0.6, 0) + block(GILT, 1.04, 0.74, 0.2).at(0, 0.6, 0)
    frame = block(TIMBER, 1.3, 0.15, 2).at(0, 0.45, 0) + post(TIMBER, 0.04, 0.6, 2.4).at(0.5, 0, 0.85)
    return group(Prop(wheels + frame + load), props.lantern().placed(0.5, 2.5, 0.85))


def alone(prop):
    stage = Stage()
    stage.put(prop)
    return stage


def make(out):
    pieces = {"clouds": clouds(), "isle": isle(), "bridge": bridge(), "fort": fort(), "cart": cart(),
              "rubble": props.boulder(), "lantern": props.lantern(),
              "plinth": Prop(post(STONE, 0.95, 0, 0.1, 16).faceted() + inlay(GILT, 0.85, 0.75).at(0, 0.1, 0))}
    stages = {"court": court(), "valley": valley()} | {name: alone(prop) for name, prop in pieces.items()}
    for name, stage in stages.items():
        stage.write(out.built_in(), "Outings/" + name)
