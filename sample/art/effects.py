"""The templates of the battle effects, which ConfigEffectTable names. Their materials are built-in resources."""

FIRE, GOLD, FROST, LEAF = "#FF7A2A", "#FFD05A", "#7FD0FF", "#7FF0A0"
PETAL, SPIRIT, STORM = "#FFA0C8", "#50F0D0", "#C09AFF"
FADE = [[0, "#FFFFFF"], [0.6, "#FFFFFF"], [1, "#FFFFFF00"]]
SWELL = [[0, "#FFFFFF00"], [0.2, "#FFFFFF"], [0.7, "#FFFFFF"], [1, "#FFFFFF00"]]
GROW, SHRINK = [[0, 0.2], [0.3, 0.8], [1, 1]], [[0, 1], [1, 0.2]]
EFFECT_LAYER = 13
# The materials that `on_ground` has asked for, by entry.
TINTED = {}
SOUNDS = ("hit", "swing", "shot", "blast", "heal", "buff")


def part(component, height=0, **pose):
    return {"layer": EFFECT_LAYER, "localPosition": [0, height, 0], **pose, "components": [component]}


def particles(material, colour, height=0, **settings):
    return part({"class": "ParticleSystem", "materials": [f"Materials/{material}.json"], "color": colour,
                 "colorOverLife": FADE, "shape": "Sphere", **settings}, height)


def burst(material, colour, count, height=0, delay=0, **settings):
    return particles(material, colour, height, loop=False, rate=0, bursts=[{"time": delay, "count": count}], **settings)


def flash(material, colour, size, lifetime=0.3, height=0, **settings):
    return burst(material, colour, 1, height, speed=0, size=size, lifetime=lifetime, sizeOverLife=GROW, **settings)


def sparks(colour, count=16, speed=5, height=0, lifetime=0.55, **settings):
    return burst("spark", colour, count, height, speed=[speed / 2, speed], size=[0.25, 0.55],
                 lifetime=[lifetime / 2, lifetime], sizeOverLife=SHRINK, gravity=4, **settings)


def petals(colour, count, height=0):
    return burst("petal", colour, count, height, speed=[1.5, 3], size=[0.16, 0.3], lifetime=[0.5, 0.9],
                 rotation=[0, 360], spin=[-300, 300], gravity=3)


def smoke(colour, count, height=0, **settings):
    return burst("puff", colour, count, height, radius=0.3, speed=[0.8, 2], size=[0.5, 0.9], lifetime=[0.4, 0.8],
                 rotation=[0, 360], sizeOverLife=GROW, gravity=-1.5, **settings)


def rising(material, colour, rate, size=0.3, **settings):
    return particles(material, colour, shape="Cone", angle=0, radius=0.6, rate=rate, speed=[1.2, 2.6],
                     size=[size / 2, size], lifetime=[0.5, 0.9], colorOverLife=SWELL, **settings)


def playing(clip):
    return {"class": "AnimationPlayer", "clips": {clip: f"Clips/{clip}.json"}, "defaultClip": clip,
            "playAutomatically": True}


def behaving(piece, name, **fields):
    piece["components"].append({"class": name, **fields})
    return piece


def shake(delay=0):
    return part({"class": "PlayCamShake", "addAni": "Clips/shake.json", "DelayTime": delay})


def turned_at_random(piece):
    return behaving(piece, "RandomChangeObjAnglesY_normal", eulerAnglesYform=0, eulerAnglesYto=360)


def on_ground(texture, colour, size, clip="spread"):
    material = f"Materials/{texture}{colour[1:]}.json"
    TINTED[material] = {"shader": "Lantern/Additive", "values": {"_Color": colour},
                        "textures": {"_MainTex": f"Textures/{texture}.png"}}
    disc = part({"class": "MeshRenderer", "mesh": "quad", "materials": [material]}, localEuler=[90, 0, 0])
    return {**part(playing(clip), 0.05, localScale=[size] * 3), "children": [{"name": "disc", **disc}]}


def trail(colour, width, seconds=0.18):
    return part({"class": "TrailRenderer", "materials": ["Materials/streak.json"], "time": seconds, "startWidth": width,
                 "endWidth": 0, "startColor": colour, "endColor": colour + "00"})


def missile(colour, size, wake):
    core = particles("glow", colour, rate=20, bursts=[{"time": 0, "count": 1}], speed=0, size=size, lifetime=0.12)
    shed = particles(wake, colour, rate=60, worldSpace=True, speed=[0.2, 1], size=[0.15, 0.35], lifetime=[0.2, 0.4],
                     rotation=[0, 360], sizeOverLife=SHRINK)
    return [core, shed, behaving(trail(colour, size / 2.5), "trailRender_TimeRandom", TimeMin=0.14, TimeMax=0.24)]


def impact(colour, *more):
    return [flash("glow", colour, 2.6), flash("ring", colour, 1.8), sparks(colour), *more]


def blessing(colour, material):
    return [turned_at_random(on_ground("seal", colour, 2.4)),
            rising(material, colour, 45, 0.45, loop=False, duration=0.6),
            flash("glow", colour + "A0", 3, 0.7, 0.9)]


def lightning():
    points = [[0.5, 9, 0], [-0.4, 6.5, 0.3], [0.4, 5.4, -0.3], [-0.35, 3.4, 0.3], [0.3, 2.5, -0.2], [0, 0.6, 0]]
    bolt = part({"class": "LineRenderer", "materials": ["Materials/streak.json"], "worldSpace": False, "points": points,
                 "widthMultiplier": 0.55, "startColor": STORM, "endColor": "#FFFFFF"})
    bolt["components"].append(playing("flicker"))
    return [turned_at_random(bolt), flash("glow", STORM, 4.5, 0.4, 0.8), sparks(STORM, 28, 7, 0.6),
            on_ground("ring", STORM, 3.6), shake()]


def fireworks():
    shells = ((GOLD, 0, 0), ("#FF5A7A", 0.9, 0.12), (FROST, 1.6, 0.24))
    return [piece for colour, height, delay in shells for piece in (
        flash("glow", colour, 3, height=height, delay=delay), sparks(colour, 30, 4.5, height, 0.9, delay=delay))]


def lantern_rain():
    rain = particles("skyLantern", "#FFFFFF", 7, shape="Box", boxSize=[8, 1, 5], loop=False, duration=0.7, rate=60,
                     speed=0, gravity=18, size=[0.9, 1.5], lifetime=0.85, rotation=[-20, 20], colorOverLife=SWELL)
    return [rain, behaving(on_ground("seal", FIRE, 10), "rotatingY", YrotaSpeed=90), shake(delay=16)]


EFFECTS = {
    "hit/spark": impact(GOLD),
    "hit/fire": impact(FIRE, burst("glow", FIRE, 12, speed=[0.8, 2.2], size=[0.7, 1.3], lifetime=[0.3, 0.7], gravity=-5,
                                   sizeOverLife=SHRINK)),
    "hit/frost": impact(FROST, petals("#DFF4FF", 12)),
    "hit/petals": [flash("glow", LEAF, 2), petals(PETAL, 10), petals(LEAF, 8)],
    "hit/spirit": impact(SPIRIT, smoke("#5A3F9AB0", 5)),
    "hit/slash": [flash("slash", "#DFF4FF", 3, rotation=35), flash("slash", FROST, 2.6, rotation=-50, delay=0.06),
                  sparks(FROST)],
    "hit/firework": fireworks(),
    "hit/quake": [on_ground("ring", GOLD, 4), smoke("#D9B48CC0", 12, 0.2, shape="Circle"),
                  flash("glow", GOLD, 3, height=0.8), sparks(GOLD, 20, 6, 0.4), shake()],
    "hit/thunder": lightning(),
    "aid/heal": [*blessing(LEAF, "spark"), petals(PETAL, 8, 1.4)],
    "aid/empower": blessing(FIRE, "spark"),
    "cast/warm": blessing(GOLD, "glow"),
    "cast/cool": blessing(FROST, "glow"),
    "flight/shot": missile(GOLD, 0.8, "spark"),
    "flight/rocket": missile("#FF6A5A", 1.2, "spark"),
    "flight/fire": missile(FIRE, 1.3, "glow"),
    "flight/frost": missile(FROST, 1, "spark"),
    "flight/petals": missile(PETAL, 0.8, "petal"),
    "flight/spirit": missile(SPIRIT, 1.1, "glow"),
    "flight/arrow": missile(LEAF, 0.5, "petal"),
    "buff/power": [on_ground("ring", FIRE, 1.4, "pulse"), rising("spark", FIRE, 5)],
    "buff/shield": [particles("ring", FROST + "90", 1.05, rate=1.5, bursts=[{"time": 0, "count": 1}], speed=0, size=2.1,
                              lifetime=1.4, colorOverLife=SWELL)],
    "buff/burn": [rising("glow", FIRE, 18, 0.9)],
    "buff/stun": [particles("spark", GOLD, shape="Circle", radius=0.35, rate=9, speed=0.2, size=0.4, lifetime=0.7,
                            spin=200, colorOverLife=SWELL)],
    "general/appear": [smoke("#7A5AB0D0", 12, 0.6), on_ground("ring", STORM, 2.6)],
    "general/vanish": [smoke("#FFF0E0B0", 8, 0.4, delay=0.5), rising("glow", GOLD, 20, loop=False, duration=0.7)],
    "general/targetdisplay_enemy": [on_ground("ring", "#FF4030", 2)],
    "general/targetdisplay_friend": [on_ground("ring", LEAF, 2)],
    "team/lanterns": lantern_rain(),
}


def write_effect(out, asset, template):
    out.archive("Effect/" + asset).write_json(asset.rpartition("/")[2] + ".json", template)


def make(out):
    for asset, parts in EFFECTS.items():
        children = [{"name": f"part{i}", **child} for i, child in enumerate(parts)]
        components = [{"class": "attackdEffect"}] if "targetdisplay" in asset else []
        write_effect(out, asset, {"layer": EFFECT_LAYER, "components": components, "children": children})
    for entry, material in TINTED.items():
        out.built_in().write_json(entry, material)
    for name in SOUNDS:
        source = {"class": "AudioSource", "clip": f"Sound/{name}.wav", "playOnCreation": False, "volume": 0.5}
        write_effect(out, "sound/" + name, {"components": [source, {"class": "PlayEffectSound", "audio": "."}]})
