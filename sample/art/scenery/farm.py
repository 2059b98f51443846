"""The farm: its yard, and the pieces that the scene's template puts in it."""

from gltf import write_model
from mesh import ball, block, join, lathe, limb, post
from scenery import props
from scenery.props import BLOSSOM, GILT, GLAZE, MAPLE, PINE, PLASTER, SLATE, TIMBER, Prop, garland, house, tree
from scenery.stage import Stage

GRASS, STALK = "#7FB878", "#5FA860"
ROWS = (-0.9, 0, 0.9)


def yard():
    stage = Stage()
    stage.floor("grass", [-120, -40, *range(-20, 21), 40, 120], [-40, *range(-10, 21), 40, 160], lambda x, z: GRASS)
    stage.put(house(3, 1, GLAZE), -4, 9.5, 180)
    mill = lathe(PLASTER, [(1.4, 0), (0.95, 4.2)], 8) + lathe(SLATE, [(0, 4.2), (1.35, 4.2), (0, 5.5)], 8)
    stage.put(Prop(mill.faceted()), 6, 8.5, shades=3)
    stage.put(props.railing(16), 0, 4)
    stage.put(garland((-8, 3.2, 4), (0, 3.2, 4), 5, 0.5))
    for x in (-8, 0):
        stage.put(props.mast(3.4), x, 4)
    for x in (-7, 7):
        stage.put(props.stone_lamp(), x, 0, shades=1.4)
    for x, z, leaves in ((-11, 6, BLOSSOM), (11.5, 6, MAPLE), (1.5, 15, PINE), (-15, 15, PINE), (14, 16, BLOSSOM)):
        stage.put(tree(leaves), x, z, 40 * x, 1.25, shades=4)
    return stage


def bed(plant):
    return join(plant.turned(yaw=70 * x + 130 * z).at(x, 0.25, z) for x in ROWS for z in ROWS)


def pieces():
    furrows = join(limb("#7A5038", (-1.25, 0.14, z), (1.25, 0.14, z), 0.24) for z in ROWS)
    ear = limb("#B8C060", (0, 0, 0), (0, 0.7, 0.15), 0.03) + limb(GILT, (0, 0.7, 0.15), (0, 0.85, 0.38), 0.07, 0.03)
    flowers = ball("#FFD060", 0.07).at(0, 0.62, 0.24).around(5) + ball("#FFD060", 0.08).at(0, 0.78, 0)
    leaves = ball(STALK, 0.1, 0.04, 0.22).at(0, 0.1, 0.2).around(4)
    sail = block(TIMBER, 0.1, 2.5, 0.1) + block("#FFE8C0", 0.6, 1.8, 0.04).at(0.35, 0.65, 0)
    return {
        "fallow": block("#B09870", 3.2, 0.08, 3.2),
        "tilled": block("#5A3A2C", 3.2, 0.14, 3.2) + furrows,
        "stones": props.boulder().solid.scaled(0.4).at(0.6, 0.1, 0.3).around(3),
        "rice": bed(ear.around(5)),
        "osmanthus": bed(post(TIMBER, 0.05, 0, 0.4) + ball(PINE[1], 0.3, 0.26).at(0, 0.5, 0) + flowers),
        "lanterns": bed(leaves + post(STALK, 0.03, 0, 0.6) + ball("#FF5A36", 0.2, 0.17).at(0, 0.68, 0)),
        "sails": join(sail.turned(roll=90 * i) for i in range(4)) + ball(GILT, 0.22),
    }


def make(out):
    archive = out.archive("Scene/Farm")
    yard().write(archive)
    for name, mesh in pieces().items():
        write_model(archive.file(name + ".glb"), {"solid": mesh})
        drawn = {"name": "solid", "components": [{"class": "MeshRenderer", "materials": ["Materials/solid.json"]}]}
        archive.write_json(name + ".json", {"from": name + ".glb", "children": [drawn]})
