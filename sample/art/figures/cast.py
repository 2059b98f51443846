"""Who there is, and the archive of each: model, clips and template."""

from collections import namedtuple

from figures import creatures, heroes
from figures.clips import clips, hopping, running
from figures.portrait import portrait
from figures.rig import SKELETON, path_of
from gltf import write_model

# `closeup` is the height and the span of the portrait.
Figure = namedtuple("Figure", "build style size gait closeup", defaults=(1, running, (1.4, 1.02)))

CAST = {
    "Role/gunman": Figure(heroes.gunman, "shoot"),
    "Role/lanterngirl": Figure(heroes.lanterngirl, "cast", 0.96),
    "Role/swordsman": Figure(heroes.swordsman, "slash", 1.03),
    "Role/guardian": Figure(heroes.guardian, "slash", 1.1),
    "Role/archer": Figure(heroes.archer, "bow"),
    "Role/healer": Figure(heroes.healer, "cast"),
    "Role/drummer": Figure(heroes.drummer, "slash"),
    "Role/frostmage": Figure(heroes.frostmage, "cast"),
    "Role/foxblade": Figure(heroes.foxblade, "slash", 0.94),
    "Role/elder": Figure(heroes.elder, "cast", 0.94),
    "Role/merchant": Figure(heroes.merchant, "cast"),
    "Role/imp": Figure(creatures.imp, "slash", 0.88, closeup=(1.42, 1.2)),
    "Role/shroom": Figure(creatures.shroom, "cast", 0.8, closeup=(1.42, 1.25)),
    "Role/wisp": Figure(creatures.wisp, "cast", 0.95, closeup=(1.38, 1.15)),
    "Role/nian": Figure(creatures.nian, "slash", 1.8, closeup=(1.4, 1.4)),
    "Pet/rabbit": Figure(creatures.rabbit, "cast", 0.55, hopping, (1.02, 1.3)),
}
# In the change-game mode the client asks for every role under this prefix, and players' looks are one figure.
CHANGED_PREFIX = "Nova_"
CHANGED_PLAYER = Figure(heroes.dormund, "shoot")
# The bones that battle effects may name.
EFFECT_BONES = ("head", "headUp", "chest", "belly", "weapon1", "weapon2", "weapon3",
                *(limb + side for limb in ("shoulder", "elbow", "hand", "knee", "foot") for side in "LR"))


def template(clip_names, size):
    shadow = {"name": "shadow", "localPosition": [0, 0.02, 0], "localEuler": [90, 0, 0], "localScale": [1.3 * size] * 3,
              "components": [{"class": "MeshRenderer", "mesh": "quad", "materials": ["Materials/shadow.json"]}]}
    return {
        "from": "model.glb",
        "components": [
            {"class": "AnimationPlayer", "clips": {name: f"clips/{name}.json" for name in clip_names},
             "defaultClip": "stand", "playAutomatically": True},
            {"class": "RoleBonePos", "self": "/", **{bone: path_of(bone) for bone in EFFECT_BONES}},
        ],
        "children": [
            {"name": "skin", "components": [{"class": "SkinnedMeshRenderer", "materials": ["Materials/toon.json"]},
                                            {"class": "RoleMeta"}]},
            {"name": "HpPos", "localPosition": [0, 2.1 * size, 0]},
            shadow,
        ],
    }


def write_figure(out, asset, figure, mesh):
    archive, size = out.archive(asset), figure.size
    skeleton = {bone: (parent, [n * size for n in place]) for bone, (parent, place) in SKELETON.items()}
    write_model(archive.file("model.glb"), {"skin": mesh.scaled(size)}, skeleton)
    animations = clips(figure.style, figure.gait, size)
    for name, clip in animations.items():
        archive.write_json(f"clips/{name}.json", clip)
    archive.write_json(asset.rpartition("/")[2] + ".json", template(animations, size))


def portraits():
    for asset, figure in CAST.items():
        yield "head_" + asset.rpartition("/")[2], portrait(figure.build(), *figure.closeup)


def make(out):
    for asset, figure in CAST.items():
        mesh = figure.build()
        write_figure(out, asset, figure, mesh)
        if asset.startswith("Role/"):
            write_figure(out, asset.replace("/", "/" + CHANGED_PREFIX), figure, mesh)
    write_figure(out, f"Role/{CHANGED_PREFIX}dormund", CHANGED_PLAYER, CHANGED_PLAYER.build())
