"""The six bosses: big figures with their own weapons, animation names and skill events.

Bosses 1, 2, 3, 4 and 6 are drawn facing left (their root is mirrored in the setup pose), boss 5
faces right, matching how the game flips each of them. Event counts matter: boss 4's counter
advances once per "attack" of "attack1" (1), "attack2" (3 fireballs) and "attack3" (1) and once per
"down" of "ulti"; its "up" sits at the very start of "up" because "up" is restarted every frame.
"""
from enemies import DOME, GREAT_AXE, GREAT_AXE_HEAD, HELMET, HORNS, JIAN_GUARD, PLUME, gait
from looks import circle, limb, poly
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


def idle_loop(name, ready, dur=1.4):
    a = Anim(name)
    low = dict(ready)
    low["hip"] = (ready["hip"][0], ready["hip"][1] - 0.04)
    a.key(0, "inOutSine", **ready)
    a.key(dur / 2, "inOutSine", **merge(low, lean=ready["lean"] + 3))
    a.key(dur, "linear", **ready)
    return a


def boss_die(name, ready):
    a = Anim(name)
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


def blow(name, ready, wind, strike, t_wind, t_hit, dur, events=(("attack", None),), squash=True):
    a = Anim(name)
    a.key(0, "outQuad", **ready)
    a.key(t_wind, "inCubic", **wind)
    a.key(t_hit, "outBack" if squash else "outCubic", **merge(strike, **(SQUASH if squash else {})))
    a.key(t_hit + 0.25, "inOutSine", **merge(strike, **NORMAL))
    a.key(dur, "linear", **ready)
    for e, t in events:
        a.event(e, t_hit if t is None else t)
    return a


def boss1():
    r = merge(GUARD, R(-60, 20, 50), L(-40, 10), lean=10)
    walk = gait(lambda ph: merge(R(-60 + 6 * ph, 20 + 6 * ph, 60), L(-90 + 30 * ph, -40 + 30 * ph)), scale=1.6,
                period=1.2, stance=0.62, lift=0.1, bob=0.04, lean=10)
    walk.name = "di"
    atk = blow("attack", r, merge(STAND, R(120, 140, 160), L(110, 130), hip=(-0.06, 0.92), lean=-10),
               merge(LUNGE_DEEP, R(-35, -40, -45), L(-60, -70)), 0.4, 0.55, 1.1)
    look = dict(hat=HELMET, hat2=PLUME, weapon_r=BROADSWORD, weapon_r_fx=BROAD_GUARD, limb_scale=1.5,
                body_width=0.36, head_color="F0D8C0")
    return look, [walk, atk, boss_die("die", r)], (), 1.6, True


def boss2():
    r = merge(GUARD, R(-50, 40, 70), L(-30, 50, 70), lean=14)
    walk = gait(lambda ph: merge(R(-50 + 8 * ph, 50, 80), L(-50 - 8 * ph, 50, 80)), scale=1.5,
                period=0.8, stance=0.5, lift=0.18, bob=0.05, lean=18, hip_y=0.82)
    walk.name = "run"
    a1 = blow("attack", r, merge(r, R(130, 150, 170), L(120, 140, 160), lean=-8),
              merge(LUNGE, R(-30, -40, -50), L(-40, -50, -60)), 0.3, 0.45, 0.9)
    a2 = blow("attack2", r, merge(CROUCH, R(-120, -150, -170), L(-130, -160, -175)),
              merge(r, R(60, 80, 100), L(50, 70, 90), hip=(0.06, 1.0), lean=-6, footL=(-0.2, 0.15), footR=(0.3, 0.12)),
              0.3, 0.45, 0.95, squash=False)
    look = dict(hat=DOME, hat2=HORNS, weapon_r=GREAT_AXE, weapon_r_fx=GREAT_AXE_HEAD, weapon_l=GREAT_AXE,
                weapon_l_fx=GREAT_AXE_HEAD, limb_scale=1.5, body_width=0.34, head_color="E8C8B0")
    return look, [walk, a1, boss_die("die", r), a2], (), 1.5, True


def boss3():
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
    beam.slot_color("weapon_fx", 0.0, "FFFFFFFF").slot_color("weapon_fx", 0.9, "FFFFFFFF")
    beam.slot_color("weapon_fx", 1.0, "FF60FFFF").slot_color("weapon_fx", 1.5, "FFFFFFFF")
    close = blow("attack2", r, merge(r, R(110, 90, 140), lean=-6),
                 merge(LUNGE, R(-20, -30, -30), L(-120, -80)), 0.3, 0.45, 0.9, events=(("attack 1", None),))
    throw = Anim("attack3")
    throw.key(0, "outQuad", **r)
    throw.key(0.35, "inCubic", **merge(r, L(160, 120), lean=-10, hip=(-0.06, 0.86)))
    throw.key(0.5, "outCubic", **merge(r, L(40, 60), lean=8))
    throw.key(1.0, "linear", **r)
    throw.event("attack 1", 0.5)
    throw.slot_attachment("weapon2", 0.0, "weapon2").slot_attachment("weapon2", 0.5, None)
    throw.slot_attachment("weapon2", 0.8, "weapon2")
    look = dict(hat=WIZ_HAT, hat2=WIZ_BRIM, weapon_r=WIZ_STAFF, weapon_r_fx=WIZ_ORB, weapon_l=BOMB,
                limb_scale=1.2, head_color="E0E0F0")
    points = (("attack1", "weaponR", 1.05, 0.0), ("attack", "handL", 0.12, 0.0))
    return look, [idle, beam, boss_die("die", r), close, throw], points, 1.5, True


def boss4():
    r = merge(GUARD, R(-50, 60), L(-40, 70), lean=12, hip=(-0.02, 0.8))
    idle = idle_loop("dung im", r, dur=1.0)
    a1 = blow("attack1", r, merge(r, R(-70, 110), lean=0), merge(LUNGE, R(0, 2)), 0.25, 0.38, 0.8)
    # three fireballs from the raised hand
    a2 = Anim("attack2")
    a2.key(0, "outQuad", **r)
    for i, t in enumerate((0.35, 0.7, 1.05)):
        a2.key(t - 0.15, "inCubic", **merge(r, R(150, 175), L(-60, 20), lean=-12, hip=(-0.06, 0.84)))
        a2.key(t, "outCubic", **merge(r, R(40, 30 - 25 * i), L(-70, 10), lean=10, hip=(0.04, 0.78), **SQUASH))
        a2.event("attack", t)
        a2.key(t + 0.1, "inOutSine", **merge(r, R(80, 100), **NORMAL))
    a2.key(1.4, "linear", **r)
    a3 = blow("attack3", r, merge(STAND, R(120, 110), L(110, 100), hip=(0.0, 0.98), lean=-12),
              merge(CROUCH, R(-80, -90), L(-85, -95), hip=(0.05, 0.5), lean=40), 0.35, 0.5, 1.0)
    ulti = Anim("ulti")
    ulti.key(0, "outQuad", **r)
    ulti.key(0.4, "inOutSine", **merge(STAND, R(150, 160), L(30, 20), hip=(0.0, 0.96), lean=-10))
    ulti.key(0.6, "outBack", **merge(CROUCH, R(-90, -95), L(-90, -95), hip=(0.0, 0.45), lean=45, **SQUASH))
    low = merge(CROUCH, R(-92, -96), L(-92, -96), hip=(0.0, 0.45), lean=45, **NORMAL)
    for i, t in enumerate((0.9, 1.2, 1.5, 1.8)):  # the ground shakes while it sinks
        ulti.key(t, "inOutSine", **merge(low, hip=(0.0, 0.45 + (0.03 if i % 2 else 0.0)), lean=45 - 4 * (i % 2)))
    ulti.key(2.2, "linear", **low)
    ulti.event("attack", 0.6).event("down", 0.7)
    met = Anim("met")
    tired = merge(CROUCH, R(-100, -80), L(-95, -75), hip=(0.0, 0.55), lean=40, neck=20)
    met.key(0, "inOutSine", **tired)
    met.key(0.5, "inOutSine", **merge(tired, hip=(0.0, 0.5), lean=46, neck=26))
    met.key(1.0, "linear", **tired)
    up = Anim("up")
    up.key(0, "outQuad", **tired)
    up.key(0.5, "outBack", **merge(STAND, R(120, 130), L(110, 120), hip=(0.0, 0.98), lean=-10))
    up.key(1.0, "linear", **r)
    up.event("up", 0.0)
    look = dict(hat=CROWN, hat2=EMBERS, weapon_r=None, limb_scale=1.35, body_width=0.34, head_color="FF9050",
                fist_color="FF6030")
    return look, [idle, a1, boss_die("die", r), a2, a3, ulti, met, up], (), 1.8, True


def boss5():
    r = merge(GUARD, R(-70, 10, 40), GL(-0.2), lean=10)
    walk = gait(lambda ph: merge(R(-80, -30, -10), GL(-0.2)), scale=1.5, period=0.8, stance=0.5, lift=0.16,
                bob=0.04, lean=16, hip_y=0.8)
    walk.name = "run"
    a1 = blow("attack", r, merge(r, R(140, 110, 160), GL(-0.2), lean=-4),
              merge(LUNGE, R(-20, -20, -25), GL(-0.2)), 0.3, 0.42, 0.9)
    a2 = blow("attack 2", r, merge(CROUCH, R(-130, -150, -170), GL(-0.2)),
              merge(r, R(60, 80, 100), GL(-0.2), hip=(0.1, 0.96), lean=-8), 0.3, 0.45, 1.0, squash=False)
    look = dict(hat=KABUTO, hat2=KABUTO_CREST, weapon_r=NODACHI, weapon_r_fx=JIAN_GUARD, limb_scale=1.4,
                body_width=0.32, head_color="F0E0D0")
    return look, [walk, a1, boss_die("die", r), idle_loop("dung im", r), a2], (), 1.5, False


def boss6():
    r = merge(GUARD, R(-70, 0, 30), GL(-0.5), lean=8, footL=(-0.32, 0.0), footR=(0.3, 0.0))
    walk = gait(lambda ph: merge(R(-80 + 6 * ph, -10 + 6 * ph, 40), GL(-0.5)), scale=1.7, period=1.0,
                stance=0.55, lift=0.14, bob=0.04, lean=12)
    walk.name = "run"
    a1 = blow("attack 1", r, merge(r, R(120, 100, 150), GL(-0.4), lean=-6),
              merge(LUNGE_DEEP, R(-30, -35, -30), GL(-0.45)), 0.35, 0.5, 1.0)
    a2 = blow("attack 2", r, merge(CROUCH, R(-150, -170, 175), GL(-0.4)),
              merge(r, R(50, 70, 80), GL(-0.4), hip=(0.1, 0.96), lean=-8), 0.35, 0.5, 1.05, squash=False)
    look = dict(hat=DARK_CROWN, hat2=None, weapon_r=HALBERD, weapon_r_fx=HALBERD_HEAD, limb_scale=1.5,
                body_width=0.36, head_color="C8B8E0")
    return look, [walk, a1, boss_die("die", r), idle_loop("dung im", r), a2], (), 1.7, True


BOSSES = {25: boss1, 26: boss2, 27: boss3, 28: boss4, 29: boss5, 30: boss6}
