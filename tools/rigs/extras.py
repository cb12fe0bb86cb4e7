"""Front-end figures and the fairy: the loading-screen runner, the tutorial pointing hand."""
from looks import INK, circle, limb, player_slots, poly
from moves import CROUCH, GUARD, NORMAL, SQUASH, merge, run_cycle
from fighter import L, R
from rig import Anim, bone


def loading_figure():
    """The sword fighter drops in and draws ("animation2"), then runs on the spot ("animation")."""
    slots, skins = player_slots(4)
    guard = merge(GUARD, R(-70, 10, 45), L(-40, 10))
    intro = Anim("animation2")
    air = merge(GUARD, R(100, 130, 150), L(120, 150), hip=(0.0, 1.1), lean=-6, footL=(-0.2, 0.35),
                footR=(0.2, 0.4))
    intro.key(0, "inQuad", rootY=3.0, **air)
    intro.key(0.45, "outBack", rootY=0.0, **merge(CROUCH, R(-60, -80, -90), L(-100, -60), **SQUASH))
    intro.key(0.65, "inOutSine", rootY=0.0, **merge(CROUCH, R(-60, -80, -90), L(-100, -60), **NORMAL))
    intro.key(0.95, "outBack", rootY=0.0, **merge(guard, R(60, 90, 110), L(-60, -20)))
    intro.key(1.3, "linear", rootY=0.0, **guard)
    run = run_cycle("animation", lambda ph: merge(R(-130 - 10 * ph, -150 - 10 * ph, -160),
                                                  L(-90 + 50 * ph, -20 + 50 * ph)))
    return slots, skins, [intro, run]


def hand():
    """A gloved hand pointing down at a button; it taps once a loop (the bobbing is a tween).
    Every part is a round-capped stroke over a slightly wider black one, so it reads as an
    outlined cartoon glove at any size."""
    # The fingertip rests just above the origin, so the hand points at where it is placed.
    bones = [bone("root"), bone("wrist", "root", x=-0.1, y=0.74, rotation=-90, length=0.3),
             bone("finger", "wrist", x=0.26, y=0.1, length=0.42)]
    glove, edge, o = "FFFFFF", INK, 0.07
    parts = [  # (slot, bone, attachment fields)
        ("cuff", "wrist", dict(x=-0.16, length=0.08, width=0.46, color="E04040")),
        ("palm", "wrist", dict(x=0.02, length=0.2, width=0.4)),
        ("thumb", "wrist", dict(x=0.1, y=-0.17, rotation=35, length=0.16, width=0.13)),
        ("knuckle1", "wrist", dict(x=0.3, y=-0.08, length=0.0, width=0.15)),
        ("knuckle2", "wrist", dict(x=0.29, y=-0.19, length=0.0, width=0.13)),
        ("finger", "finger", dict(width=0.14)),
    ]
    slots = [{"name": "ring", "bone": "root", "color": "FFFFFF00", "attachment": "ring"}]
    skin = {"ring": {"ring": circle(0.26, "FFD040", stroke=0.06)}}
    for name, b, f in parts:
        line = dict(f, width=f["width"] + o, color=edge)
        slots.append({"name": name + "_line", "bone": b, "attachment": "line"})
        skin[name + "_line"] = {"line": line}
    for name, b, f in parts:
        slots.append({"name": name, "bone": b, "attachment": "fill"})
        skin[name] = {"fill": dict(f, color=f.get("color", glove))}
    anim = {
        "duration": 0.8,
        "bones": {
            "wrist": {"translate": [{"time": 0, "curve": "inQuad"}, {"time": 0.22, "y": -0.12, "curve": "outBack"},
                                    {"time": 0.4, "curve": "inOutSine"}, {"time": 0.8}],
                      "scale": [{"time": 0.18, "x": 1, "y": 1}, {"time": 0.22, "x": 0.9, "y": 1.08},
                                {"time": 0.34, "x": 1, "y": 1}]},
            "finger": {"rotate": [{"time": 0, "angle": 0, "curve": "inQuad"}, {"time": 0.22, "angle": 6, "curve": "outQuad"},
                                  {"time": 0.5, "angle": 0}]},
        },
        "slots": {"ring": {"color": [{"time": 0, "color": "FFFFFF00"}, {"time": 0.22, "color": "FFFFFFFF"},
                                     {"time": 0.6, "color": "FFFFFF00"}]}},
    }
    return bones, slots, {"default": skin}, {"animation": anim}


# The fairy's light: a soft ball of layered discs (halo, glow, core) that breathes once a loop,
# and sparkles around her that twinkle one after another. (x, y of the sparkle, size, time it
# flares in the loop, turn while it shows.)
_FAIRY_LOOP = 1.92  # s: twelve wing beats, two bobs, one breath of the light
_FAIRY_LIGHT = [("halo", 0.46, "FFE890", 0x1C, 0x3A), ("glow", 0.3, "FFF4A0", 0x48, 0x78),
                ("core", 0.15, "FFFCE8", 0x60, 0xB0)]  # slot, radius, colour, dim and bright alpha
_FAIRY_SPARKLES = [(0.34, 0.26, 1.0, 0.0, 40), (-0.3, 0.36, 0.8, 0.4, -35), (0.28, -0.22, 0.7, 0.8, 30),
                   (-0.36, -0.06, 0.9, 1.16, -45), (0.02, 0.5, 0.6, 1.5, 35)]


def _star(r):
    """A four-pointed twinkle, r from the middle to a point."""
    w = r * 0.22
    return [(r, 0.0), (w, w), (0.0, r), (-w, w), (-r, 0.0), (-w, -w), (0.0, -r), (w, -w)]


def _fairy_light(slots, skin, bones, anim_bones, anim_slots):
    bones.append(bone("light", "body", x=0.1))
    for name, r, color, dim, bright in _FAIRY_LIGHT:
        slots.append({"name": name, "bone": "light", "color": "%s%02X" % (color, dim), "attachment": name})
        skin[name] = {name: circle(r, "FFFFFF")}
        # The halo swells while the core dims a little later: the light seems to stir, not blink.
        lag = {"halo": 0.0, "glow": 0.12, "core": 0.24}[name]
        keys = [{"time": 0, "color": "%s%02X" % (color, dim), "curve": "inOutSine"}]
        keys += [{"time": round(lag + _FAIRY_LOOP / 2, 3), "color": "%s%02X" % (color, bright), "curve": "inOutSine"},
                 {"time": _FAIRY_LOOP, "color": "%s%02X" % (color, dim)}]
        anim_slots[name] = {"color": keys}
    anim_bones["light"] = {"scale": [{"time": 0, "x": 0.9, "y": 0.9, "curve": "inOutSine"},
                                     {"time": _FAIRY_LOOP / 2, "x": 1.12, "y": 1.12, "curve": "inOutSine"},
                                     {"time": _FAIRY_LOOP, "x": 0.9, "y": 0.9}]}
    for i, (x, y, size, at, turn) in enumerate(_FAIRY_SPARKLES):
        name = "sparkle%d" % i
        bones.append(bone(name, "light", x=x, y=y))
        slots.append({"name": name, "bone": name, "color": "FFD85000", "attachment": "star"})
        skin[name] = {"star": poly(_star(0.12 * size), "FFFFFF")}
        show, peak, gone = at, round(at + 0.14, 3), round(at + 0.42, 3)
        anim_slots[name] = {"color": [{"time": 0, "color": "FFD85000"}, {"time": show, "color": "FFD85000", "curve": "outQuad"},
                                      {"time": peak, "color": "FFD850FF", "curve": "inQuad"},
                                      {"time": gone, "color": "FFD85000"}]}
        anim_bones[name] = {"scale": [{"time": show, "x": 0.3, "y": 0.3, "curve": "outBack"},
                                      {"time": peak, "x": 1.0, "y": 1.0, "curve": "inQuad"},
                                      {"time": gone, "x": 0.4, "y": 0.4}],
                            "rotate": [{"time": show, "angle": 0}, {"time": gone, "angle": turn}]}


def fairy():
    """The fairy: a stick sprite in a pink dress with fluttering wings in a breathing ball of light
    that sparkles, one looping "animation"."""
    # Companions face left (the game mirrors them when they fly right).
    bones = [dict(bone("root"), scaleX=-1), bone("body", "root", y=0.0, rotation=90, length=0.2),
             bone("head", "body", x=0.2, length=0.14),
             bone("wingBack", "body", x=0.15, rotation=125, length=0.5),
             bone("wingFront", "body", x=0.15, rotation=150, length=0.5),
             bone("tail", "body", rotation=180, length=0.3)]
    slots, skin, anim_bones, anim_slots = [], {}, {}, {}
    _fairy_light(slots, skin, bones, anim_bones, anim_slots)
    sparkles = [sl for sl in slots if sl["name"].startswith("sparkle")]
    slots = [sl for sl in slots if not sl["name"].startswith("sparkle")]
    slots += [
        {"name": "wingBack", "bone": "wingBack", "color": "B0F0FFC0", "attachment": "wing"},
        {"name": "tail", "bone": "tail", "attachment": "sparkle"},
        {"name": "body", "bone": "body", "attachment": "body"},
        {"name": "head", "bone": "head", "attachment": "head"},
        {"name": "wingFront", "bone": "wingFront", "color": "D0F8FFD0", "attachment": "wing"},
    ] + sparkles  # the twinkles in front of her, the light behind
    wing = [(0.0, 0.0), (0.14, -0.16), (0.4, -0.2), (0.5, -0.08), (0.4, 0.06), (0.14, 0.08)]
    skin.update({
        "wingBack": {"wing": poly(wing, "FFFFFF")},
        "wingFront": {"wing": poly(wing, "FFFFFF")},
        "tail": {"sparkle": poly([(0.0, -0.04), (0.22, -0.13), (0.26, 0.0), (0.22, 0.13), (0.0, 0.04)], "FF70B0")},
        "body": {"body": limb(0.1, INK, x=0.0)},
        "head": {"head": circle(0.09, INK, x=0.08)},
    })
    beat, beats = 0.16, 12
    flap = [{"time": 0, "angle": 0, "curve": "inOutSine"}, {"time": 0.08, "angle": 55, "curve": "inOutSine"}]
    anim_bones.update({
        "wingBack": {"rotate": [dict(k, time=round(k["time"] + beat * i, 3)) for i in range(beats) for k in flap]
                     + [{"time": _FAIRY_LOOP, "angle": 0}]},
        "wingFront": {"rotate": [dict(k, time=round(k["time"] + beat * i, 3), angle=-k["angle"]) for i in range(beats)
                                 for k in flap] + [{"time": _FAIRY_LOOP, "angle": 0}]},
        "body": {"translate": [{"time": 0, "curve": "inOutSine"}, {"time": 0.48, "y": 0.12, "curve": "inOutSine"},
                               {"time": 0.96, "curve": "inOutSine"}, {"time": 1.44, "y": 0.12, "curve": "inOutSine"},
                               {"time": _FAIRY_LOOP}]},
        "tail": {"rotate": [{"time": 0, "angle": -6, "curve": "inOutSine"}, {"time": 0.48, "angle": 6, "curve": "inOutSine"},
                            {"time": 0.96, "angle": -6, "curve": "inOutSine"},
                            {"time": 1.44, "angle": 6, "curve": "inOutSine"}, {"time": _FAIRY_LOOP, "angle": -6}]},
    })
    anim = {"duration": _FAIRY_LOOP, "bones": anim_bones, "slots": anim_slots}
    return bones, slots, {"default": skin}, {"animation": anim}


def zed_blade():
    """The zed's fifth-step shot: a violet crescent that stretches as it flies (0.35 s)."""
    bones = [bone("root"), bone("blade", "root", y=0.9, length=0.8)]
    crescent = [(-0.35, -0.32), (0.05, -0.22), (0.32, 0.0), (0.05, 0.22), (-0.35, 0.32), (-0.05, 0.12),
                (0.05, 0.0), (-0.05, -0.12)]
    core = [(-0.15, -0.2), (0.12, -0.12), (0.26, 0.0), (0.12, 0.12), (-0.15, 0.2), (0.0, 0.0)]
    slots = [{"name": "glow", "bone": "blade", "color": "8A40F0A0", "attachment": "glow"},
             {"name": "core", "bone": "blade", "attachment": "core"}]
    skins = {"default": {"glow": {"glow": poly(crescent, "FFFFFF")}, "core": {"core": poly(core, "E8D8FF")}}}
    anim = {"duration": 0.35, "bones": {"blade": {"scale": [
        {"time": 0, "x": 0.5, "y": 0.8, "curve": "outCubic"}, {"time": 0.12, "x": 1.3, "y": 1.1, "curve": "inOutSine"},
        {"time": 0.35, "x": 1.6, "y": 0.7}]}},
        "slots": {"glow": {"color": [{"time": 0, "color": "8A40F0A0"}, {"time": 0.2, "color": "8A40F0D0"},
                                     {"time": 0.35, "color": "8A40F000"}]},
                  "core": {"color": [{"time": 0.2, "color": "FFFFFFFF"}, {"time": 0.35, "color": "FFFFFF00"}]}}}
    return bones, slots, skins, {"animation": anim}


def zed_star():
    """The zed's first skill: a spinning shadow star."""
    bones = [bone("root"), bone("star", "root", y=0.9, length=0.3)]
    pts = []
    import math
    for i in range(8):
        r = 0.34 if i % 2 == 0 else 0.1
        a = math.radians(45 * i)
        pts.append((r * math.cos(a), r * math.sin(a)))
    slots = [{"name": "halo", "bone": "star", "color": "8A40F060", "attachment": "halo"},
             {"name": "star", "bone": "star", "attachment": "star"},
             {"name": "eye", "bone": "star", "attachment": "eye"}]
    skins = {"default": {"halo": {"halo": circle(0.4, "FFFFFF")}, "star": {"star": poly(pts, "2A1A40")},
                         "eye": {"eye": circle(0.06, "C9A6FF")}}}
    anim = {"duration": 0.24, "bones": {"star": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.12, "angle": -180},
                                                            {"time": 0.24, "angle": -360}]}}}
    return bones, slots, skins, {"animation": anim}


def pike_spike():
    """The pike's second skill: a spear head bursting out of the ground and sinking back (0.4 s)."""
    bones = [bone("root"), bone("spike", "root", rotation=90, length=0.9), bone("dust", "root")]
    slots = [{"name": "dust", "bone": "dust", "color": "C8B89080", "attachment": "dust"},
             {"name": "spike", "bone": "spike", "attachment": "spike"},
             {"name": "edge", "bone": "spike", "attachment": "edge"}]
    skins = {"default": {
        "dust": {"dust": poly([(-0.45, 0.0), (-0.3, 0.14), (-0.1, 0.08), (0.0, 0.18), (0.12, 0.07), (0.32, 0.13),
                               (0.45, 0.0)], "FFFFFF")},
        "spike": {"spike": poly([(-0.05, -0.14), (0.65, -0.1), (1.0, 0.0), (0.65, 0.1), (-0.05, 0.14)], "B8C0CC")},
        "edge": {"edge": poly([(0.2, -0.02), (0.95, 0.0), (0.2, 0.02)], "FFFFFF")}}}
    anim = {"duration": 0.4, "bones": {
        "spike": {"scale": [{"time": 0, "x": 0.05, "y": 1, "curve": "outBack"}, {"time": 0.08, "x": 1.1, "y": 1},
                            {"time": 0.14, "x": 1.0, "y": 1, "curve": "inQuad"}, {"time": 0.3, "x": 1.0, "y": 1},
                            {"time": 0.4, "x": 0.05, "y": 1}]},
        "dust": {"scale": [{"time": 0, "x": 0.4, "y": 0.4, "curve": "outCubic"}, {"time": 0.25, "x": 1.3, "y": 1.2},
                           {"time": 0.4, "x": 1.5, "y": 1.0}]}},
        "slots": {"dust": {"color": [{"time": 0, "color": "C8B890C0"}, {"time": 0.4, "color": "C8B89000"}]}}}
    return bones, slots, skins, {"animation": anim}
