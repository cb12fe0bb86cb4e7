"""The six bosses: big figures with their own weapons, gear, animation names and skill events.

Bosses stand about twice the fighter's height, and each one's gear gives it a silhouette of its own:
the knight's cape and pauldron, the berserker's fur mantle and two axes, the wizard's robe over the
legs, the fire giant's bulk and burning shoulders, the samurai's back banner and plates, the dark
lord's long torn cape. Before every blow the weapon holds at the top of its wind-up and a glint
flashes where it will strike (slot `tell`), so a player can learn the rhythm.

Bosses 1, 2, 3, 4 and 6 are drawn facing left (their root is mirrored in the setup pose), boss 5
faces right, matching how the game flips each of them. Event counts matter: boss 4's counter
advances once per "attack" of "attack1" (1), "attack2" (3 fireballs) and "attack3" (1) and once per
"down" of "ulti"; its "up" sits at the very start of "up" because "up" is restarted every frame.
Boss 4 is tired while sunk 2.5 units into the ground, so "met" and "die" keep it waist-deep with
its upper body above the floor; its fire goes grey while it is tired.
"""
from enemies import DOME, GREAT_AXE, GREAT_AXE_HEAD, HELMET, HORNS, JIAN_GUARD, PLUME, gait
from looks import circle, enemy_slots, limb, poly
from moves import CROUCH, GUARD, LUNGE, LUNGE_DEEP, NORMAL, SQUASH, STAND, LEAN_BACK, merge
from fighter import GL, L, R
from rig import Anim

BROADSWORD = poly([(0.1, -0.08), (1.3, -0.1), (1.5, 0.0), (1.3, 0.1), (0.1, 0.08)], "C8D0DC")
BROAD_GUARD = poly([(0.02, -0.16), (0.1, -0.16), (0.1, 0.16), (0.02, 0.16)], "D0A020")
CROWN = poly([(0.36, -0.2), (0.5, -0.28), (0.46, -0.1), (0.56, -0.06), (0.5, 0.04), (0.58, 0.12), (0.46, 0.16),
              (0.5, 0.3), (0.36, 0.2)], "FF7020")
EMBERS = poly([(0.3, 0.2), (0.5, 0.42), (0.42, 0.22), (0.6, 0.3), (0.36, 0.1)], "FFC040")
WIZ_HAT = poly([(0.3, -0.3), (0.36, -0.3), (0.8, 0.3), (0.36, 0.3), (0.3, 0.3)], "6040A0")
WIZ_BRIM = poly([(0.28, -0.42), (0.34, -0.42), (0.34, 0.42), (0.28, 0.42)], "6040A0")
WIZ_STAFF = limb(0.07, "5A3A20", x=-0.9, length=1.9)
WIZ_ORB = circle(0.13, "60E0FF", x=1.05)
BOMB = circle(0.12, "303030", x=0.12)
NODACHI = poly([(0.1, -0.035), (1.45, -0.05), (1.6, 0.02), (1.45, 0.05), (0.1, 0.035)], "E0E8F0")
KABUTO = poly([(0.2, -0.26), (0.36, -0.22), (0.44, 0.0), (0.36, 0.22), (0.2, 0.26)], "B03030")
KABUTO_CREST = poly([(0.4, -0.05), (0.62, -0.32), (0.56, -0.04), (0.62, 0.3), (0.4, 0.05)], "E0B020")
HALBERD = limb(0.08, "3A2A3A", x=-0.9, length=2.3)
HALBERD_HEAD = poly([(1.2, -0.05), (1.25, -0.34), (1.5, -0.2), (1.62, 0.0), (1.4, 0.06), (1.72, 0.12),
                     (1.4, 0.14), (1.2, 0.06)], "9A40D0")
DARK_CROWN = poly([(0.34, -0.22), (0.52, -0.3), (0.46, -0.08), (0.56, 0.0), (0.46, 0.1), (0.52, 0.3),
                   (0.34, 0.22)], "9A40D0")

# ---- gear (bone space: x along the bone, -y toward the face, +y toward the back) ----------------
KNIGHT_CAPE = poly([(0.52, -0.04), (0.56, 0.12), (0.3, 0.24), (-0.2, 0.36), (-0.64, 0.44), (-0.7, 0.2),
                    (-0.5, 0.08), (0.0, 0.04)], "8A1C1C")
KNIGHT_CAPE_FLAT = poly([(0.52, -0.04), (0.56, 0.1), (0.2, 0.15), (-0.62, 0.15), (-0.68, 0.06), (0.0, 0.04)],
                         "8A1C1C")  # lying on the back of a fallen knight
TABARD = poly([(0.12, -0.2), (0.12, 0.2), (-0.42, 0.17), (-0.5, 0.0), (-0.42, -0.17)], "8A1C1C")
PAULDRON = poly([(-0.12, -0.15), (0.02, -0.2), (0.18, -0.17), (0.23, 0.0), (0.18, 0.17), (0.02, 0.2),
                 (-0.12, 0.15), (-0.16, 0.0)], "98A2B2")
FUR_MANTLE = poly([(0.62, -0.22), (0.66, 0.0), (0.62, 0.26), (0.5, 0.32), (0.44, 0.22), (0.36, 0.32), (0.3, 0.18),
                   (0.22, 0.26), (0.22, -0.08), (0.3, -0.22), (0.36, -0.15), (0.44, -0.26), (0.52, -0.2)], "6B4A2E")
LOINCLOTH = poly([(0.1, -0.16), (0.1, 0.16), (-0.32, 0.2), (-0.26, 0.04), (-0.36, -0.06), (-0.26, -0.18)], "6B4A2E")
ROBE = poly([(0.5, -0.17), (0.5, 0.17), (0.0, 0.25), (-0.5, 0.4), (-0.84, 0.5), (-0.88, 0.0), (-0.84, -0.44),
             (-0.5, -0.34), (0.0, -0.21)], "4A3080")
ROBE_HEM = poly([(-0.76, -0.42), (-0.86, -0.45), (-0.88, 0.0), (-0.86, 0.51), (-0.76, 0.47), (-0.78, 0.0)], "E0C050")
ROBE_STAR = poly([(0.3, -0.02), (0.36, 0.02), (0.42, -0.02), (0.38, 0.04), (0.42, 0.1), (0.36, 0.06), (0.3, 0.1),
                  (0.34, 0.04)], "E0C050")
SHOULDER_FLAMES = poly([(0.48, -0.24), (0.72, -0.34), (0.62, -0.16), (0.84, -0.08), (0.66, 0.0), (0.82, 0.16),
                        (0.62, 0.14), (0.7, 0.34), (0.48, 0.24)], "FF8020")
FIRE_BELT = poly([(0.12, -0.24), (0.12, 0.24), (-0.02, 0.26), (-0.02, -0.26)], "FFC040")
SODE = poly([(-0.06, -0.16), (0.24, -0.19), (0.26, 0.19), (-0.06, 0.16)], "9A2424")
KUSAZURI = poly([(0.1, -0.23), (0.1, 0.23), (-0.38, 0.27), (-0.42, 0.0), (-0.38, -0.27)], "9A2424")
BANNER_POLE = poly([(0.0, 0.17), (1.2, 0.17), (1.2, 0.22), (0.0, 0.22)], "3A2A1A")
BANNER = poly([(0.72, 0.22), (1.2, 0.22), (1.2, 0.58), (0.72, 0.58)], "E8E0D0")
BANNER_SUN = circle(0.1, "C02020", x=0.96, y=0.4)
DARK_CAPE = poly([(0.54, -0.06), (0.58, 0.14), (0.3, 0.32), (-0.3, 0.48), (-0.8, 0.62), (-0.7, 0.46), (-0.84, 0.38),
                  (-0.72, 0.26), (-0.82, 0.14), (-0.5, 0.05), (0.0, 0.04)], "2A1440")
DARK_CAPE_FLAT = poly([(0.54, -0.06), (0.58, 0.12), (0.2, 0.16), (-0.8, 0.17), (-0.86, 0.06), (0.0, 0.04)],
                       "2A1440")
SPIKED_PAULDRON = poly([(-0.12, -0.16), (0.04, -0.2), (0.1, -0.38), (0.16, -0.18), (0.24, -0.1), (0.42, -0.04),
                        (0.24, 0.04), (0.2, 0.18), (0.02, 0.2), (-0.14, 0.12)], "4A2A60")
GLINT = poly([(0.0, 0.26), (0.05, 0.05), (0.26, 0.0), (0.05, -0.05), (0.0, -0.26), (-0.05, -0.05), (-0.26, 0.0),
              (-0.05, 0.05)], "FFF6C8")



def star(cx, cy, r=0.08, color="FFE040"):
    k = r * 0.3
    return poly([(cx, cy + r), (cx + k, cy + k), (cx + r, cy), (cx + k, cy - k), (cx, cy - r), (cx - k, cy - k),
                 (cx - r, cy), (cx - k, cy + k)], color)


# Three stars twinkling over boss 4's slumped head while it is tired (root space, facing right;
# the crown tops out near (0.75, 1.9)); each slot swaps between two places.
DIZZY = [("dizzy%d" % i, "root", {"a": star(*a), "b": star(*b)})
         for i, (a, b) in enumerate((((0.3, 2.12), (0.42, 2.22)), ((0.6, 2.24), (0.74, 2.1)),
                                     ((0.9, 2.1), (1.0, 2.2))))]

CLEAR, SHOW = "FFFFFF00", "FFFFFFFF"
SPENT = "6A6A6AFF"  # boss 4's fire while it is tired


def glint(x):
    """The wind-up glint, centred `x` along the weapon bone (or the hand for fists)."""
    return dict(GLINT, points=[(px + x, py) for px, py in GLINT["points"]])


def boss_slots(look):
    """The enemy slot layout plus the boss's gear: each piece goes right after the named slot
    (None: behind everything), and the glint slot `tell` on top."""
    base = {k: v for k, v in look.items() if k not in ("gear", "tell", "marks", "fallen")}
    slots, skins = enemy_slots("Creep_head", **base)
    skin = skins["default"]
    for after, name, bone_name, att in look.get("gear", ()):
        at = 0 if after is None else 1 + next(i for i, s in enumerate(slots) if s["name"] == after)
        slots.insert(at, {"name": name, "bone": bone_name, "attachment": "gear"})
        skin[name] = {"gear": att}
    for name, att in look.get("fallen", {}).items():  # what "die" swaps in once the body is down
        if att is not None:
            skin[name]["fallen"] = att
    for name, bone_name, atts in look.get("marks", ()):  # shown only by the animations that key them
        slots.append({"name": name, "bone": bone_name})
        skin[name] = dict(atts)
    bone_name, att = look["tell"]
    slots.append({"name": "tell", "bone": bone_name, "color": CLEAR, "attachment": "glint"})
    skin["tell"] = {"glint": att}
    return slots, skins


def finish(anims, keep=()):
    """Every animation that does not flash the glint (or dim slots in `keep`) puts them back at
    its start, so an interrupted blow never leaves a glint or grey fire behind."""
    for a in anims:
        for slot in ("tell",) + tuple(keep):
            if slot not in a.slots or "color" not in a.slots[slot]:
                a.slot_color(slot, 0.0, CLEAR if slot == "tell" else SHOW)
    return anims


def idle_loop(name, ready, dur=1.4):
    a = Anim(name)
    low = dict(ready)
    low["hip"] = (ready["hip"][0], ready["hip"][1] - 0.04)
    a.key(0, "inOutSine", **ready)
    a.key(dur / 2, "inOutSine", **merge(low, lean=ready["lean"] + 3))
    a.key(dur, "linear", **ready)
    return a


def boss_die(name, ready, fallen=None):
    """Staggers back, folds and falls on its face. Once it is down, gear hung from the hip would
    poke through the floor and a cape would stand up from its back: `fallen` maps such slots to
    a flat look (or None to hide them)."""
    a = Anim(name)
    for slot, att in sorted((fallen or {}).items()):
        a.slot_attachment(slot, 0.0, "gear").slot_attachment(slot, 1.1, None if att is None else "fallen")
    a.key(0, "outQuad", **ready)
    a.key(0.25, "inOutSine", **merge(LEAN_BACK, lean=-25, neck=-20, armL=(160, 130), armR=(130, 150)))
    a.key(0.6, "inQuad", hip=(0.0, 0.45), lean=10, neck=20, footL=(-0.3, 0.0), footR=(0.35, 0.0),
          armL=(-100, -90), armR=(-80, -90))
    a.key(0.9, "outQuad", hip=(0.1, 0.4), lean=40, neck=25)
    a.key(1.3, "outBack", hip=(0.4, 0.15), lean=82, neck=5, footL=(-0.5, 0.02), footR=(-0.4, 0.06),
          toeL=-60, toeR=-70, armL=(-10, 0), armR=(10, 10), **SQUASH)
    a.key(1.5, "linear", **NORMAL)
    a.end(1.8)
    return a


def telegraph(a, t_from, t_hit):
    """The glint fades in over the held wind-up and is gone just after the blow lands."""
    a.slot_color("tell", 0.0, CLEAR).slot_color("tell", t_from, CLEAR)
    a.slot_color("tell", t_from + 0.12, SHOW).slot_color("tell", t_hit, SHOW)
    a.slot_color("tell", t_hit + 0.06, CLEAR)
    return a


def blow(name, ready, wind, strike, t_wind, t_hit, dur, events=(("attack", None),), squash=True):
    """Ready -> wind-up, reached early and held a moment -> strike (the events) -> ready."""
    a = Anim(name)
    held = merge(wind, lean=wind.get("lean", ready["lean"]) - 4)
    a.key(0, "outCubic", **ready)
    a.key(t_wind * 0.6, "inOutSine", **wind)
    a.key(t_wind, "inCubic", **held)
    a.key(t_hit, "outBack" if squash else "outCubic", **merge(strike, **(SQUASH if squash else {})))
    a.key(t_hit + 0.25, "inOutSine", **merge(strike, **NORMAL))
    a.key(dur, "linear", **ready)
    for e, t in events:
        a.event(e, t_hit if t is None else t)
    return telegraph(a, t_wind * 0.5, t_hit)


def boss1():
    """The iron knight of stage 10: cape, pauldron and a broadsword taller than the fighter."""
    r = merge(GUARD, R(-60, 20, 50), L(-40, 10), lean=10)
    walk = gait(lambda ph: merge(R(-60 + 6 * ph, 20 + 6 * ph, 60), L(-90 + 30 * ph, -40 + 30 * ph)), scale=2.1,
                speed=1.3, period=1.2, stance=0.62, lift=0.1, bob=0.04, lean=10)
    walk.name = "di"
    atk = blow("attack", r, merge(STAND, R(120, 140, 160), L(110, 130), hip=(-0.06, 0.92), lean=-10),
               merge(LUNGE_DEEP, R(-35, -40, -45), L(-60, -70)), 0.4, 0.55, 1.1)
    gear = [(None, "cape", "spine", KNIGHT_CAPE), ("Creep_hand", "pauldron_back", "upperArmL", PAULDRON),
            ("body", "tabard", "hip", TABARD), ("Creep_hand3", "pauldron", "upperArmR", PAULDRON)]
    look = dict(hat=HELMET, hat2=PLUME, weapon_r=BROADSWORD, weapon_r_fx=BROAD_GUARD, limb_scale=1.5,
                body_width=0.4, head_color="F0D8C0", gear=gear, tell=("weaponR", glint(1.3)),
                fallen={"cape": KNIGHT_CAPE_FLAT, "tabard": None})
    return look, finish([walk, atk, boss_die("die", r, look["fallen"])]), (), 2.1, True


def boss2():
    """The horned berserker of stage 20: hunched under a fur mantle, an axe in each hand."""
    r = merge(GUARD, R(-50, 40, 70), L(-30, 50, 70), lean=14)
    walk = gait(lambda ph: merge(R(-50 + 8 * ph, 50, 80), L(-50 - 8 * ph, 50, 80)), scale=2.0, speed=1.4,
                period=0.8, stance=0.5, lift=0.18, bob=0.05, lean=18, hip_y=0.82)
    walk.name = "run"
    a1 = blow("attack", r, merge(r, R(130, 150, 170), L(120, 140, 160), lean=-8),
              merge(LUNGE, R(-30, -40, -50), L(-40, -50, -60)), 0.3, 0.45, 0.9)
    a2 = blow("attack2", r, merge(CROUCH, R(-120, -150, -170), L(-130, -160, -175)),
              merge(r, R(60, 80, 100), L(50, 70, 90), hip=(0.06, 1.0), lean=-6, footL=(-0.2, 0.15), footR=(0.3, 0.12)),
              0.3, 0.45, 0.95, squash=False)
    gear = [("body", "loincloth", "hip", LOINCLOTH), ("body", "mantle", "spine", FUR_MANTLE)]
    look = dict(hat=DOME, hat2=HORNS, weapon_r=GREAT_AXE, weapon_r_fx=GREAT_AXE_HEAD, weapon_l=GREAT_AXE,
                weapon_l_fx=GREAT_AXE_HEAD, limb_scale=1.6, body_width=0.44, head_color="E8C8B0", gear=gear,
                tell=("weaponR", glint(1.0)), fallen={"loincloth": None})
    return look, finish([walk, a1, boss_die("die", r, look["fallen"]), a2]), (), 2.0, True


def boss3():
    """The wizard of stage 30: a robe to the ground, a staff whose orb aims and fires the beam."""
    r = merge(STAND, R(-70, 30, 80), L(-80, -60), lean=2)
    idle = idle_loop("dung im2", r)
    # the beam: aim (the line is drawn), then fire; looping while the fighter is far
    beam = Anim("attack")
    aim = merge(STAND, R(-20, 0, 10), L(-100, -80), lean=-2)
    beam.key(0, "inOutSine", **r)
    beam.key(0.3, "outCubic", **aim)
    beam.key(0.9, "inQuad", **merge(aim, lean=-6, hip=(-0.04, 0.88)))
    beam.key(1.0, "outCubic", **merge(aim, R(-18, 4, 14), lean=4, hip=(0.02, 0.86), **SQUASH))
    beam.key(1.4, "inOutSine", **merge(aim, **NORMAL))
    beam.key(1.8, "linear", **r)
    beam.event("attack 1", 0.3).event("attack 2", 1.0)
    # the orb charges from the aim to the shot, then flashes
    beam.slot_color("weapon_fx", 0.0, "FFFFFFFF").slot_color("weapon_fx", 0.3, "FFFFFFFF")
    beam.slot_color("weapon_fx", 0.9, "FF60FFFF").slot_color("weapon_fx", 1.0, "FFFFFFFF")
    beam.slot_color("weapon_fx", 1.5, "FFFFFFFF")
    telegraph(beam, 0.6, 1.0)
    close = blow("attack2", r, merge(r, R(110, 90, 140), lean=-6),
                 merge(LUNGE, R(-20, -30, -30), L(-120, -80)), 0.3, 0.45, 0.9, events=(("attack 1", None),))
    throw = Anim("attack3")
    throw.key(0, "outQuad", **r)
    throw.key(0.22, "inOutSine", **merge(r, L(160, 120), lean=-8, hip=(-0.05, 0.87)))
    throw.key(0.35, "inCubic", **merge(r, L(165, 125), lean=-12, hip=(-0.06, 0.86)))
    throw.key(0.5, "outCubic", **merge(r, L(40, 60), lean=8))
    throw.key(1.0, "linear", **r)
    throw.event("attack 1", 0.5)
    throw.slot_attachment("weapon2", 0.0, "weapon2").slot_attachment("weapon2", 0.5, None)
    throw.slot_attachment("weapon2", 0.8, "weapon2")
    gear = [("footR", "robe", "spine", ROBE), ("robe", "hem", "spine", ROBE_HEM), ("hem", "star", "spine", ROBE_STAR)]
    look = dict(hat=WIZ_HAT, hat2=WIZ_BRIM, weapon_r=WIZ_STAFF, weapon_r_fx=WIZ_ORB, weapon_l=BOMB,
                limb_scale=1.2, head_color="E0E0F0", gear=gear, tell=("weaponR", glint(1.05)))
    points = (("attack1", "weaponR", 1.05, 0.0), ("attack", "handL", 0.12, 0.0))
    return look, finish([idle, beam, boss_die("die", r), close, throw]), points, 2.0, True


# Waist-deep (the boss is sunk 2.5 units), slumped over the floor.
STUCK = merge(STAND, R(-60, -30), L(-50, -20), hip=(0.0, 0.94), lean=30, neck=14, head=0)
FIRE = ("Creep_mu", "Creep_mu2", "Creep_hand5", "Creep_hand6", "flames", "belt")


def boss4():
    """The fire giant of stage 40: the broadest boss, burning shoulders, fists of fire."""
    r = merge(GUARD, R(-50, 60), L(-40, 70), lean=12, hip=(-0.02, 0.8))
    idle = idle_loop("dung im", r, dur=1.0)
    a1 = blow("attack1", r, merge(r, R(-70, 110), lean=0), merge(LUNGE, R(0, 2)), 0.25, 0.38, 0.8)
    # three fireballs from the raised hand, each with its own wind-up
    a2 = Anim("attack2")
    a2.key(0, "outQuad", **r)
    a2.slot_color("tell", 0.0, CLEAR)
    # The balls appear behind its back at chest height (the game puts them 1.6 units to the
    # right, 2.5 up, and boss 4 never turns): the fist flares overhead, then hurls each one
    # back over the shoulder so the hand is where the ball appears.
    for i, t in enumerate((0.35, 0.7, 1.05)):
        a2.key(t - 0.15, "inCubic", **merge(r, R(100, 120), L(-60, 20), lean=6, hip=(0.02, 0.82)))
        a2.key(t, "outCubic", **merge(r, R(196, 200), L(-40, 0), lean=-8, hip=(-0.06, 0.8), **SQUASH))
        a2.event("attack", t)
        a2.key(t + 0.1, "inOutSine", **merge(r, R(150, 170), **NORMAL))
        a2.slot_color("tell", t - 0.15, SHOW).slot_color("tell", t + 0.05, CLEAR)
    a2.key(1.4, "linear", **r)
    a3 = blow("attack3", r, merge(STAND, R(120, 110), L(110, 100), hip=(0.0, 0.98), lean=-12),
              merge(CROUCH, R(-80, -90), L(-85, -95), hip=(0.05, 0.5), lean=40), 0.35, 0.5, 1.0)
    # both fists slam the ground ("attack" spawns the wave), then it sinks ("down": 2.5 units
    # over 1 s) and pushes up into the waist-deep tired pose
    ulti = Anim("ulti")
    ulti.key(0, "outQuad", **r)
    ulti.key(0.4, "inOutSine", **merge(STAND, R(150, 160), L(30, 20), hip=(0.0, 0.96), lean=-10))
    ulti.key(0.6, "outBack", **merge(CROUCH, R(-90, -95), L(-90, -95), hip=(0.0, 0.45), lean=45, **SQUASH))
    low = merge(CROUCH, R(-92, -96), L(-92, -96), hip=(0.0, 0.45), lean=45, **NORMAL)
    for i, t in enumerate((0.9, 1.2, 1.5)):  # the ground shakes while it sinks
        ulti.key(t, "inOutSine", **merge(low, hip=(0.0, 0.45 + (0.03 if i % 2 else 0.0)), lean=45 - 4 * (i % 2)))
    ulti.key(1.75, "outQuad", **low)
    ulti.key(2.2, "linear", **STUCK)
    ulti.event("attack", 0.6).event("down", 0.7)
    ulti.slot_color("tell", 0.0, CLEAR).slot_color("tell", 0.25, SHOW).slot_color("tell", 0.6, SHOW)
    ulti.slot_color("tell", 0.66, CLEAR)
    for s in FIRE:
        ulti.slot_color(s, 0.0, SHOW).slot_color(s, 1.7, SHOW).slot_color(s, 2.2, SPENT)
    met = Anim("met")  # panting
    met.key(0, "inOutSine", **STUCK)
    met.key(0.5, "inOutSine", **merge(STUCK, R(-70, -40), L(-60, -30), lean=38, neck=20))
    met.key(1.0, "linear", **STUCK)
    for name, _, _ in DIZZY:
        for i in range(4):
            met.slot_attachment(name, 0.25 * i, "a" if i % 2 == 0 else "b")
    for s in FIRE:
        met.slot_color(s, 0.0, SPENT)
    up = Anim("up")
    up.key(0, "outQuad", **STUCK)
    up.key(0.5, "outBack", **merge(STAND, R(120, 130), L(110, 120), hip=(0.0, 0.98), lean=-10))
    up.key(1.0, "linear", **r)
    up.event("up", 0.0)
    # it can only die while tired, so it dies waist-deep: rears up, then falls on its face
    die = Anim("die")
    die.key(0, "outQuad", **STUCK)
    die.key(0.3, "inOutSine", **merge(STUCK, R(150, 170), L(140, 160), lean=-20, neck=-25, head=-10))
    die.key(0.8, "inQuad", **merge(STUCK, R(150, 170), L(140, 160), lean=-24, neck=-30, head=-15))
    # the hip comes up to the floor line so the body lies on the floor, not under it
    flat = merge(STUCK, R(-30, -20), L(-20, -10), hip=(0.1, 1.14), lean=90, neck=0, head=0)
    die.key(1.3, "outBack", **merge(flat, **SQUASH))
    die.key(1.5, "linear", **merge(flat, **NORMAL))
    die.end(1.8)
    for s in FIRE:
        die.slot_color(s, 0.0, SPENT).slot_color(s, 1.3, "303030FF")
    gear = [("body", "belt", "hip", FIRE_BELT), ("body", "flames", "spine", SHOULDER_FLAMES)]
    look = dict(hat=CROWN, hat2=EMBERS, weapon_r=None, limb_scale=1.6, body_width=0.5, head_color="FF9050",
                fist_color="FF6030", gear=gear, tell=("handR", glint(0.05)),
                marks=DIZZY)
    anims = [idle, a1, die, a2, a3, ulti, met, up]
    return look, finish(anims, keep=FIRE), (), 2.3, True


def boss5():
    """The samurai of stage 50: kabuto, shoulder plates, a banner on its back and a long nodachi."""
    r = merge(GUARD, R(-70, 10, 40), GL(-0.2), lean=10)
    walk = gait(lambda ph: merge(R(-80, -30, -10), GL(-0.2)), scale=2.0, speed=1.4, period=0.8, stance=0.5,
                lift=0.16, bob=0.04, lean=16, hip_y=0.8)
    walk.name = "run"
    a1 = blow("attack", r, merge(r, R(140, 110, 160), GL(-0.2), lean=-4),
              merge(LUNGE, R(-20, -20, -25), GL(-0.2)), 0.3, 0.42, 0.9)
    a2 = blow("attack 2", r, merge(CROUCH, R(-130, -150, -170), GL(-0.2)),
              merge(r, R(60, 80, 100), GL(-0.2), hip=(0.1, 0.96), lean=-8), 0.3, 0.45, 1.0, squash=False)
    gear = [(None, "banner", "spine", BANNER), (None, "banner_pole", "spine", BANNER_POLE),
            ("banner", "banner_sun", "spine", BANNER_SUN), ("Creep_hand", "sode_back", "upperArmL", SODE),
            ("body", "kusazuri", "hip", KUSAZURI), ("Creep_hand3", "sode", "upperArmR", SODE)]
    look = dict(hat=KABUTO, hat2=KABUTO_CREST, weapon_r=NODACHI, weapon_r_fx=JIAN_GUARD, limb_scale=1.4,
                body_width=0.36, head_color="F0E0D0", gear=gear, tell=("weaponR", glint(1.4)), fallen={"kusazuri": None})
    return look, finish([walk, a1, boss_die("die", r, look["fallen"]), idle_loop("dung im", r), a2]), (), 2.0, False


def boss6():
    """The dark lord of stage 60, the tallest: a long torn cape, spiked pauldron and a halberd."""
    r = merge(GUARD, R(-70, 0, 30), GL(-0.5), lean=8, footL=(-0.32, 0.0), footR=(0.3, 0.0))
    walk = gait(lambda ph: merge(R(-80 + 6 * ph, -10 + 6 * ph, 40), GL(-0.5)), scale=2.4, speed=1.4, period=1.0,
                stance=0.55, lift=0.14, bob=0.04, lean=12)
    walk.name = "run"
    a1 = blow("attack 1", r, merge(r, R(120, 100, 150), GL(-0.4), lean=-6),
              merge(LUNGE_DEEP, R(-30, -35, -30), GL(-0.45)), 0.35, 0.5, 1.0)
    a2 = blow("attack 2", r, merge(CROUCH, R(-150, -170, 175), GL(-0.4)),
              merge(r, R(50, 70, 80), GL(-0.4), hip=(0.1, 0.96), lean=-8), 0.35, 0.5, 1.05, squash=False)
    gear = [(None, "cape", "spine", DARK_CAPE), ("Creep_hand3", "pauldron", "upperArmR", SPIKED_PAULDRON)]
    look = dict(hat=DARK_CROWN, hat2=None, weapon_r=HALBERD, weapon_r_fx=HALBERD_HEAD, limb_scale=1.5,
                body_width=0.38, head_color="C8B8E0", gear=gear, tell=("weaponR", glint(1.45)),
                fallen={"cape": DARK_CAPE_FLAT})
    return look, finish([walk, a1, boss_die("die", r, look["fallen"]), idle_loop("dung im", r), a2]), (), 2.4, True


BOSSES = {25: boss1, 26: boss2, 27: boss3, 28: boss4, 29: boss5, 30: boss6}
