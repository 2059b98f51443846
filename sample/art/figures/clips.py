"""The animation clips. A pose gives bones their Euler angles, and the whole body a shift under the name "at".

Negative pitch swings a hanging limb forward. The attack models in the tables rely on the times of the strikes.
"""

import math

from figures.rig import path_of

ATTACK_STRIKE, SKILL_STRIKE = 0.3, 0.65


def pose(base, **changes):
    return {**base, **changes}


def mirrored(original, bones):
    """The pose with left and right exchanged in these bones."""
    flipped = dict(original)
    for bone in bones:
        for here, there in ("LR", "RL"):
            pitch, yaw, roll = original.get(bone + there, (0, 0, 0))
            flipped[bone + here] = (pitch, -yaw, -roll)
    return flipped


EASY = pose({}, shoulderR=(-6, 28, 14), elbowR=(-52, 0, 0), shoulderL=(0, -28, -14), elbowL=(-40, 0, 0),
            hipR=(0, 8, 4), hipL=(0, -8, -4))
READY = pose(EASY, at=(0, -0.03, 0), belly=(4, 0, 0), shoulderR=(-16, 26, 18), shoulderL=(-14, -24, -18),
             elbowL=(-58, 0, 0), hipR=(4, 12, 8), kneeR=(20, 0, 0), footR=(-24, 0, -8), hipL=(-28, -8, -8),
             kneeL=(28, 0, 0), footL=(-4, 0, 8))
LUNGE = pose(READY, at=(0, -0.08, 0.3), belly=(14, 0, 0), head=(-10, 0, 0), hipL=(-62, 0, -6), kneeL=(50, 0, 0),
             hipR=(20, 0, 6))
CROUCH = pose(READY, at=(0, -0.14, 0), belly=(20, 0, 0), hipR=(-65, 12, 8), kneeR=(85, 0, 0), footR=(-40, 0, 0),
              hipL=(-65, -12, -8), kneeL=(85, 0, 0), footL=(-40, 0, 0))
LEAP = pose(READY, at=(0, 0.55, 0), belly=(-8, 0, 0), head=(-10, 0, 0), shoulderR=(-30, 0, 115), elbowR=(-20, 0, 0),
            shoulderL=(-30, 0, -115), elbowL=(-20, 0, 0), kneeR=(70, 0, 0), hipL=(-45, 0, -8), kneeL=(75, 0, 0))
STRUCK = pose(READY, at=(0, 0, -0.22), belly=(-20, 0, 0), head=(-16, 0, 6), shoulderR=(-40, 0, 45),
              shoulderL=(-40, 0, -45))
FALLEN = pose({}, at=(0, 0.22, 0.2), body=(-84, 0, 0), head=(10, 25, 0), shoulderR=(0, 70, 60), shoulderL=(0, -70, -60),
              hipR=(8, 0, 14), hipL=(-14, 0, -10), kneeL=(36, 0, 0))

AIM = pose(READY, chest=(0, -30, 0), head=(0, 28, 0), shoulderR=(-92, 32, 0), elbowR=(0, 0, 0))
DRAW = pose(READY, chest=(0, 45, 0), head=(0, -42, 0), shoulderL=(-92, -45, 0), elbowL=(0, 0, 0),
            shoulderR=(-85, -10, 0), elbowR=(0, 0, -110))

# For each way to fight: the wind-up, the strike and the follow-through.
STRIKES = {
    "slash": (pose(READY, at=(0, 0, -0.1), chest=(-10, 35, 0), head=(0, -25, 0), shoulderR=(-140, 35, 10),
                   elbowR=(-35, 0, 0)),
              pose(LUNGE, chest=(8, -25, 0), shoulderR=(-70, 10, 0), elbowR=(-5, 0, 0), handR=(55, 0, 0),
                   shoulderL=(30, 0, -30)),
              pose(LUNGE, chest=(12, -38, 0), shoulderR=(-42, -10, 0), elbowR=(-5, 0, 0), handR=(55, 0, 0),
                   shoulderL=(35, 0, -35))),
    "shoot": (AIM, AIM, pose(AIM, at=(0, -0.02, -0.16), belly=(-8, 0, 0), elbowR=(-45, 0, 0))),
    "bow": (DRAW, pose(DRAW, shoulderR=(-85, 30, 0)),
            pose(DRAW, at=(0, -0.03, -0.06), shoulderR=(-70, 70, 0), elbowR=(0, 0, -30))),
    "cast": (pose(READY, chest=(-10, 22, 0), shoulderR=(-70, 60, 20), elbowR=(-40, 0, 0)),
             pose(LUNGE, chest=(0, -18, 0), shoulderR=(-85, 22, 0), elbowR=(-8, 0, 0), handR=(40, 0, 0),
                  shoulderL=(20, 0, -50)),
             pose(LUNGE, chest=(0, -22, 0), shoulderR=(-78, 22, 0), elbowR=(-8, 0, 0), handR=(45, 0, 0),
                  shoulderL=(25, 0, -55))),
}


def breathing(base, seconds):
    x, y, z = base.get("at", (0, 0, 0))
    out = pose(base, at=(x, y - 0.015, z), chest=(4, 0, 0), head=(-3, 0, 2), elbowR=(-58, 0, 0), tail=(0, 22, 0))
    return [(0, base), (seconds / 2, out), (seconds, base)]


def running():
    stride = pose({}, at=(0, 0.07, 0), belly=(10, 0, 0), head=(-8, 0, 0), hipR=(-58, 0, 0), kneeR=(22, 0, 0),
                  hipL=(30, 0, 0),
                  kneeL=(45, 0, 0), shoulderR=(36, 12, 18), elbowR=(-62, 0, 0), shoulderL=(-28, -20, -18),
                  elbowL=(-55, 0, 0))
    passing = pose(stride, at=(0, -0.01, 0), hipR=(-12, 0, 0), kneeR=(18, 0, 0), hipL=(-30, 0, 0), kneeL=(95, 0, 0),
                   shoulderR=(4, 16, 18), shoulderL=(4, -16, -18))
    limbs = ("hip", "knee", "shoulder", "elbow")
    steps = (stride, passing, mirrored(stride, limbs), mirrored(passing, limbs), stride)
    return [(0.15 * i, step) for i, step in enumerate(steps)]


def hopping():
    return [(0, {}), (0.12, pose({}, at=(0, 0.3, 0), body=(-14, 0, 0))),
            (0.27, pose({}, at=(0, 0.26, 0), body=(12, 0, 0))), (0.4, {})]


def reeling():
    slack = pose(READY, shoulderR=(5, 0, 8), elbowR=(-10, 0, 0), shoulderL=(5, 0, -8), elbowL=(-10, 0, 0))
    sways = ((12, 0, 0), (4, 0, 10), (-4, 0, 0), (4, 0, -10), (12, 0, 0))
    return [(0.3 * i, pose(slack, belly=sway, head=sway)) for i, sway in enumerate(sways)]


def keyed_poses(style, gait):
    """Each clip's wrap mode and poses, by its name."""
    wind_up, strike, follow = STRIKES[style]
    attack = [(0, READY), (0.18, wind_up), (ATTACK_STRIKE, strike), (0.42, follow), (0.7, READY)]
    skill = [(0, READY), (0.16, CROUCH), (0.38, LEAP), (0.54, wind_up), (SKILL_STRIKE, strike), (0.85, follow),
             (1.2, READY)]
    return {
        "stand": ("Loop", breathing(READY, 1.4)),
        "stand1": ("Loop", breathing(EASY, 2.4)),
        "move": ("Loop", gait()),
        "stun": ("Loop", reeling()),
        "appear": ("Once", [(0, pose(LEAP, at=(0, 1.6, 0))), (0.3, CROUCH), (0.42, CROUCH), (0.7, READY)]),
        "attack1": ("Once", attack),
        "special01": ("Once", attack),
        "skill1": ("Once", skill),
        "bruise1": ("Once", [(0, READY), (0.08, STRUCK), (0.4, READY)]),
        "cheer01": ("Once", [(0, READY), (0.2, CROUCH), (0.45, LEAP), (0.7, CROUCH), (1, READY)]),
        "die": ("Hold", [(0, READY), (0.15, STRUCK), (0.5, FALLEN), (0.62, pose(FALLEN, at=(0, 0.3, 0.15))),
                         (0.75, FALLEN)]),
    }


def quaternion(euler):
    (cx, sx), (cy, sy), (cz, sz) = ((math.cos(a / 2), math.sin(a / 2)) for a in map(math.radians, euler))
    parts = (cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz, cy * cx * cz +
             sy * sx * sz)
    return [round(part, 4) for part in parts]


def clips(style, gait, size):
    """Every clip drives the same bones, so none leaves a pose behind for the next."""
    table = keyed_poses(style, gait)
    bones = sorted({bone for _, keys in table.values() for _, key in keys for bone in key} - {"at"})

    def track(keys, bone, field, name, value):
        return {"path": path_of(bone), "field": field, "interpolation": "Smooth",
                "keys": [(round(time, 3), value(key.get(name, (0, 0, 0)))) for time, key in keys]}

    return {name: {"wrap": wrap, "tracks": [
        track(keys, "body", "localPosition", "at", lambda shift: [round(n * size, 3) for n in shift]),
        *(track(keys, bone, "localRotation", bone, quaternion) for bone in bones)]}
            for name, (wrap, keys) in table.items()}
