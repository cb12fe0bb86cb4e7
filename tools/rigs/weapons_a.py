"""Fighter moves of the fists, staff, claw, guan dao and sword."""
from fighter import GL, L, R, Step, flash
from moves import (CROUCH, GUARD, LUNGE, LUNGE_DEEP, NORMAL, SQUASH, STAND, merge,
                   swing_arms)
from rig import Anim


# ------------------------------------------------------------------ 0: fists
def fists():
    guard = merge(R(-35, 75), L(-20, 80))
    w = dict(guard=guard, breath=merge(R(-38, 70), L(-24, 76)), recoil=merge(R(-60, 100), L(-50, 110)),
             low=merge(R(-120, -60), L(-140, -80)))
    G = merge(GUARD, guard)
    steps = [
        Step("attack1", G, merge(G, R(-70, 95), lean=4), merge(G, R(2, 0), lean=14, hip=(0.06, 0.8)),
             merge(G, R(-5, 5), lean=12), t_hit=0.13, t_follow=0.2, dur=0.36),
        Step("attack2", G, merge(G, L(-80, 110), R(-30, 90), lean=2),
             merge(G, L(4, 2), R(-60, 80), lean=18, hip=(0.1, 0.78)), merge(G, L(0, 6), lean=15),
             t_hit=0.14, t_follow=0.21, dur=0.38),
        Step("attack3", G, merge(G, R(-115, -70), hip=(-0.04, 0.74), lean=14),
             merge(G, R(50, 88), hip=(0.08, 0.86), lean=-2, footL=(-0.2, 0.0)), merge(G, R(60, 95), lean=0),
             t_wind=0.09, t_hit=0.19, t_follow=0.27, dur=0.44),
        Step("attack4", G, merge(G, hip=(-0.06, 0.84), lean=-4, footR=(0.2, 0.2), kneeR=1),
             merge(G, L(-60, 60), R(-70, 40), hip=(-0.06, 0.86), lean=-16, footR=(0.92, 0.86), toeR=30),
             merge(G, hip=(-0.04, 0.86), lean=-14, footR=(0.82, 0.74), toeR=20),
             t_wind=0.09, t_hit=0.19, t_follow=0.28, dur=0.46),
    ]
    a5 = Anim("attack5")
    a5.key(0, "outQuad", **G)
    a5.key(0.12, "inQuad", **merge(CROUCH, guard, **SQUASH))
    a5.key(0.24, "outQuad", **merge(G, hip=(0.1, 1.18), lean=-8, footL=(-0.12, 0.5), footR=(0.55, 0.95),
                                    toeR=35, **NORMAL, **R(-20, 40), **L(-90, -20)))
    a5.key(0.32, "outCubic", hip=(0.16, 1.24), footR=(1.12, 1.32), footL=(-0.05, 0.6), toeR=20, lean=-20,
           **L(-130, -90))
    a5.key(0.46, "inQuad", hip=(0.12, 1.05), footR=(0.4, 0.5), footL=(-0.1, 0.3), lean=0)
    a5.key(0.56, "outBack", **merge(G, hip=(0.08, 0.66), footL=(-0.28, 0.0), footR=(0.34, 0.0), **SQUASH))
    a5.key(0.72, "linear", **merge(G, **NORMAL))
    a5.event("attack", 0.32).event("chuyen", 0.5)
    # skill 1: a whirling double kick, front then back (all around)
    s1 = Anim("skill1")
    s1.key(0, "outQuad", **G)
    s1.key(0.15, "inQuad", **merge(CROUCH, guard, **SQUASH))
    kick = merge(G, hip=(0.0, 1.05), footR=(0.98, 1.02), footL=(-0.15, 0.45), toeR=25, lean=-14,
                 **R(-30, 20), **L(170, 150))
    s1.key(0.3, "outCubic", **merge(kick, **NORMAL))
    s1.key(0.38, "inOutSine", **merge(kick, footR=(0.95, 1.0)))
    s1.key(0.5, "inOutSine", sx=-1.0, hip=(0.0, 1.1), footR=(0.3, 0.6), footL=(-0.2, 0.4), lean=0)
    s1.key(0.6, "outCubic", **merge(kick, sx=-1.0))
    s1.key(0.68, "inOutSine", **merge(kick, sx=-1.0, footR=(0.95, 1.0)))
    s1.key(0.8, "inOutSine", sx=1.0, hip=(0.0, 1.0), footR=(0.35, 0.4), footL=(-0.2, 0.3), lean=0)
    s1.key(0.9, "outBack", **merge(G, **SQUASH))
    s1.key(1.05, "linear", **merge(G, **NORMAL))
    s1.event("attack", 0.3).event("attack", 0.6)
    # skill 2: a flurry of five punches and a final shove
    s2 = Anim("skill2")
    s2.key(0, "outQuad", **G)
    s2.key(0.12, "inQuad", **merge(G, R(-80, 100), L(-80, 100), lean=0, hip=(-0.08, 0.78)))
    t = 0.2
    for i in range(5):
        front = (i % 2 == 0)
        arms = merge(R(0, 0), L(-60, 90)) if front else merge(L(2, 2), R(-60, 90))
        s2.key(t, "outQuad", **merge(LUNGE, arms, lean=16 + 2 * i, hip=(0.16, 0.74)))
        s2.event("attack", t)
        s2.key(t + 0.07, "inQuad", **merge(LUNGE, R(-50, 80), L(-50, 80), lean=12, hip=(0.14, 0.74)))
        t += 0.13
    s2.key(t + 0.05, "outBack", **merge(LUNGE_DEEP, R(4, 4), L(0, 2), **SQUASH))
    s2.key(t + 0.3, "linear", **merge(G, **NORMAL))
    w["carry"] = swing_arms(45, 95)
    return w, [s.anim for s in steps] + [a5, s1, s2]


# ------------------------------------------------------------------ 4: sword
def sword():
    guard = merge(R(-70, 10, 45), L(-40, 10))
    w = dict(guard=guard, breath=merge(R(-72, 6, 40), L(-44, 6)), recoil=merge(R(-20, 60, 110), L(-30, 60)),
             low=merge(R(-150, -170, 180), L(-120, -60)))
    G = merge(GUARD, guard)
    steps = [
        Step("attack1", G, merge(G, R(150, 110, 165), L(-60, 0), lean=-2, hip=(-0.06, 0.84)),
             merge(G, R(-12, -6, -15), L(-120, -80), lean=16, hip=(0.1, 0.76), footR=(0.42, 0.0)),
             merge(G, R(-55, -70, -95), lean=14, hip=(0.1, 0.76), footR=(0.42, 0.0)), dur=0.44, trail="down"),
        Step("attack2", G, merge(G, R(-70, -100, -150), lean=18, hip=(0.04, 0.74)),
             merge(G, R(55, 75, 100), L(-110, -70), lean=0, hip=(0.08, 0.86)),
             merge(G, R(100, 125, 150), lean=-4, hip=(0.06, 0.86)), dur=0.44, trail="up"),
        Step("attack3", G, merge(G, R(125, 155, 175), L(140, 170), hip=(-0.04, 0.92), lean=-6),
             merge(G, R(-25, -40, -45), L(-80, -40), hip=(0.14, 0.68), lean=24, footR=(0.48, 0.0)),
             merge(G, R(-50, -75, -80), hip=(0.14, 0.68), lean=22, footR=(0.48, 0.0)), squash=True, trail="down",
             t_wind=0.1, t_hit=0.19, t_follow=0.29, dur=0.46),
        Step("attack4", G, merge(G, R(-150, -20, 0), L(-30, 40), hip=(-0.12, 0.78), lean=2),
             merge(LUNGE_DEEP, R(0, 0, 0), L(-160, -170)),
             merge(LUNGE_DEEP, R(2, 2, 2), L(-160, -170)), t_wind=0.1, t_hit=0.18, t_follow=0.3, dur=0.48),
    ]
    a5 = Anim("attack5")
    a5.key(0, "outQuad", **G)
    a5.key(0.14, "inQuad", **merge(CROUCH, R(-120, -150, -170), L(-60, 0), **SQUASH))
    a5.key(0.3, "outCubic", **merge(G, hip=(0.1, 1.2), footL=(-0.15, 0.5), footR=(0.2, 0.45), lean=-6,
                                    **R(70, 95, 110), **L(-120, -60), **NORMAL))
    a5.key(0.42, "inOutSine", hip=(0.1, 1.22), footL=(-0.1, 0.55), footR=(0.25, 0.5), **R(110, 140, 175))
    a5.key(0.56, "inQuad", hip=(0.08, 1.0), footL=(-0.2, 0.25), footR=(0.3, 0.25), **R(40, 20, 10))
    a5.key(0.64, "outBack", **merge(G, hip=(0.06, 0.64), footL=(-0.3, 0.0), footR=(0.36, 0.0),
                                    **R(-30, -40, -50), **SQUASH))
    a5.key(0.8, "linear", **merge(G, **NORMAL))
    a5.event("attack", 0.3).event("chuyen", 0.6)
    flash(a5, "trail", 0.3, "swoosh_up")
    # skill 1: drawn-out charge, then one long horizontal cut (one blow: it drives the tutorial)
    s1 = Anim("skill1")
    s1.key(0, "outQuad", **G)
    s1.key(0.25, "inOutSine", **merge(CROUCH, R(-160, -175, 175), L(-150, -100), lean=10, **SQUASH))
    s1.key(0.42, "inCubic", **merge(CROUCH, R(-165, -178, 172), L(-150, -100), lean=8, **NORMAL))
    s1.key(0.55, "outExpo", **merge(LUNGE_DEEP, R(-5, 0, 5), L(-170, -175), lean=24))
    s1.key(0.8, "inOutSine", **merge(LUNGE_DEEP, R(30, 50, 80), lean=16))
    s1.key(1.05, "linear", **G)
    s1.event("attack", 0.55)
    flash(s1, "trail", 0.55, "swoosh_up", 0.2)
    # skill 2: sword to the sky, calling the falling swords (one event starts them)
    s2 = Anim("skill2")
    s2.key(0, "outQuad", **G)
    s2.key(0.2, "inQuad", **merge(CROUCH, R(-100, -130, -150), L(-120, -60), **SQUASH))
    s2.key(0.4, "outBack", **merge(STAND, R(85, 88, 90), L(-110, -80), hip=(0.0, 0.94), lean=-6, **NORMAL))
    s2.key(0.75, "inOutSine", **merge(STAND, R(88, 90, 92), L(-115, -85), hip=(0.0, 0.95), lean=-8))
    s2.key(0.95, "outCubic", **merge(LUNGE, R(-10, -5, -10), L(-140, -100)))
    s2.key(1.2, "linear", **G)
    s2.event("attack", 0.45)
    w["carry"] = lambda ph: merge(R(-130 - 10 * ph, -150 - 10 * ph, -160), L(-90 + 50 * ph, -20 + 50 * ph))
    return w, [s.anim for s in steps] + [a5, s1, s2]


# ------------------------------------------------------------------ 1: staff
def staff():
    guard = merge(R(-55, 5, 20), GL(-0.42))
    w = dict(guard=guard, breath=merge(R(-57, 2, 16), GL(-0.42)), recoil=merge(R(-30, 40, 70), GL(-0.42)),
             low=merge(R(-100, -40, 5), GL(-0.42)))
    G = merge(GUARD, guard)
    steps = [
        Step("attack1", G, merge(G, R(-120, -20, 8), GL(-0.42), hip=(-0.1, 0.8), lean=2),
             merge(LUNGE, R(-8, 0, 2), GL(-0.5)), merge(LUNGE, R(-10, -2, 0), GL(-0.5)),
             t_hit=0.15, t_follow=0.24, dur=0.4, trail=None),
        Step("attack2", G, merge(G, R(115, 95, 140), GL(-0.4), lean=-4),
             merge(LUNGE, R(-25, -30, -30), GL(-0.45)), merge(LUNGE, R(-40, -50, -55), GL(-0.45)),
             trail="down"),
        Step("attack3", G, merge(G, R(-75, -100, -150), GL(-0.4), lean=20, hip=(0.0, 0.72)),
             merge(G, R(45, 70, 65), GL(-0.4), lean=-2, hip=(0.08, 0.86)),
             merge(G, R(70, 100, 95), GL(-0.4), lean=-6), trail="up"),
        Step("attack4", G, merge(CROUCH, R(-140, -160, 170), GL(-0.4), lean=14),
             merge(CROUCH, R(-45, -25, -12), GL(-0.4), hip=(0.1, 0.5), lean=30, footR=(0.5, 0.0)),
             merge(CROUCH, R(-40, -20, -6), GL(-0.4), hip=(0.1, 0.5), lean=30, footR=(0.5, 0.0)),
             t_wind=0.1, t_hit=0.2, t_follow=0.3, dur=0.48, trail="down"),
    ]
    a5 = Anim("attack5")
    a5.key(0, "outQuad", **G)
    a5.key(0.1, "inQuad", spin=True, **merge(CROUCH, R(10, 40, 90), L(-60, 0), **SQUASH))
    a5.key(0.3, "linear", **merge(G, R(30, 60, 450), L(-80, -10), hip=(0.04, 1.0), footL=(-0.2, 0.18),
                                  footR=(0.25, 0.22), **NORMAL))
    a5.key(0.42, "outCubic", **merge(G, R(60, 95, 600), L(-100, -40), hip=(0.06, 1.08), lean=-4,
                                     footL=(-0.2, 0.3), footR=(0.3, 0.3)))
    a5.key(0.56, "inQuad", **merge(G, R(10, -10, 700), L(-110, -60), hip=(0.06, 0.95),
                                   footL=(-0.24, 0.1), footR=(0.3, 0.12)))
    a5.key(0.64, "outBack", **merge(LUNGE, R(-30, -35, 740), L(-120, -80), **SQUASH))
    a5.key(0.82, "linear", **merge(G, R(-55, 5, 740), L(-60, -10), **NORMAL))
    a5.event("attack", 0.42).event("chuyen", 0.6)
    flash(a5, "trail", 0.42, "swoosh_up", 0.1)
    # skill 1: windmill of the staff in front, three blows all around
    s1 = Anim("skill1")
    s1.key(0, "outQuad", **G)
    s1.key(0.12, "inQuad", spin=True, **merge(G, R(-20, 30, 60), L(-100, -40), lean=2))
    for i, t in enumerate((0.35, 0.6, 0.85)):
        s1.key(t - 0.12, "linear", **merge(G, R(-10 + 10 * i, 25, 60 - 360 * i - 200), L(-120, -60),
                                           hip=(0.0, 0.8 - 0.02 * i)))
        s1.key(t, "linear", **merge(G, R(-5, 30, 60 - 360 * (i + 1)), L(-110, -50)))
        s1.event("attack", t)
    s1.key(1.0, "outBack", **merge(LUNGE, R(-20, -10, -1080 - 20), L(-120, -70), **SQUASH))
    s1.key(1.2, "linear", **merge(G, R(-55, 5, -1080 + 20), **NORMAL))
    # skill 2: leap and slam the staff down ahead
    s2 = Anim("skill2")
    s2.key(0, "outQuad", **G)
    s2.key(0.18, "inQuad", **merge(CROUCH, R(-110, -60, -30), GL(-0.4), **SQUASH))
    s2.key(0.38, "outQuad", **merge(G, R(110, 120, 130), GL(-0.4), hip=(0.1, 1.3), lean=-6,
                                    footL=(-0.25, 0.5), footR=(0.2, 0.42), **NORMAL))
    s2.key(0.52, "inCubic", **merge(G, R(120, 140, 160), GL(-0.4), hip=(0.18, 1.28), lean=-10,
                                    footL=(-0.2, 0.45), footR=(0.3, 0.42)))
    s2.key(0.62, "outBack", **merge(LUNGE_DEEP, R(-30, -35, -30), GL(-0.45), **SQUASH))
    s2.key(0.85, "inOutSine", **merge(LUNGE_DEEP, R(-35, -40, -28), GL(-0.45), **NORMAL))
    s2.key(1.1, "linear", **G)
    s2.event("attack", 0.62)
    flash(s2, "trail", 0.62, "swoosh_down", 0.1)
    w["carry"] = lambda ph: merge(R(-60 + 8 * ph, 0 + 8 * ph, 15), GL(-0.42))
    return w, [s.anim for s in steps] + [a5, s1, s2]


# ------------------------------------------------------------------ 2: claw
def claw():
    guard = merge(R(-40, 30), L(-20, 45), wristR=20, wristL=20)
    w = dict(guard=guard, breath=merge(R(-42, 26), L(-24, 40), wristR=20, wristL=20),
             recoil=merge(R(-70, 90), L(-60, 100)), low=merge(R(-130, -160), L(-150, -170)))
    G = merge(GUARD, guard, hip=(-0.02, 0.76), lean=16)
    steps = [
        Step("attack1", G, merge(G, R(120, 100), lean=6), merge(G, R(-30, -50), lean=22, hip=(0.1, 0.72)),
             merge(G, R(-60, -90), lean=20, hip=(0.1, 0.72)), t_hit=0.14, t_follow=0.22, dur=0.38, trail="down"),
        Step("attack2", G, merge(G, L(130, 110), lean=6), merge(G, L(-25, -45), lean=22, hip=(0.12, 0.72)),
             merge(G, L(-60, -85), lean=20, hip=(0.12, 0.72)), t_hit=0.14, t_follow=0.22, dur=0.38),
        Step("attack3", G, merge(G, R(-110, -140), L(-120, -150), hip=(-0.02, 0.62), lean=24),
             merge(G, R(60, 80), L(40, 70), hip=(0.1, 0.9), lean=-4, footL=(-0.18, 0.0)),
             merge(G, R(80, 100), L(60, 90), hip=(0.1, 0.9), lean=-6), t_hit=0.18, dur=0.44, trail="up"),
        Step("attack4", G, merge(G, R(140, 120), L(150, 130), lean=-4, hip=(-0.06, 0.86)),
             merge(LUNGE, R(-20, -40), L(-40, -60), lean=24), merge(LUNGE, R(-60, -90), L(-70, -100)),
             t_hit=0.17, dur=0.44, trail="down"),
    ]
    a5 = Anim("attack5")
    a5.key(0, "outQuad", **G)
    a5.key(0.14, "inQuad", **merge(CROUCH, R(-150, -120), L(-160, -130), hip=(-0.1, 0.5), lean=34, **SQUASH))
    a5.key(0.3, "outCubic", **merge(G, R(110, 100), L(120, 110), hip=(0.12, 1.2), lean=-4,
                                    footL=(-0.15, 0.45), footR=(0.25, 0.5), **NORMAL))
    a5.key(0.42, "inQuad", **merge(G, R(-40, -60), L(-50, -70), hip=(0.16, 1.0), lean=26,
                                   footL=(-0.1, 0.25), footR=(0.35, 0.25)))
    a5.key(0.52, "outBack", **merge(G, R(-70, -80), L(-80, -90), hip=(0.16, 0.6), lean=30,
                                    footL=(-0.2, 0.0), footR=(0.45, 0.0), **SQUASH))
    a5.key(0.72, "linear", **merge(G, **NORMAL))
    a5.event("attack", 0.42).event("chuyen", 0.58)
    flash(a5, "trail", 0.42, "swoosh_down")
    # skill 1: frenzy of three crossing rakes along the facing side
    s1 = Anim("skill1")
    s1.key(0, "outQuad", **G)
    s1.key(0.15, "inQuad", **merge(CROUCH, R(130, 110), L(140, 120), **SQUASH))
    for i, t in enumerate((0.3, 0.55, 0.8)):
        up = i % 2 == 1
        arms = merge(R(60, 80), L(40, 70)) if up else merge(R(-40, -60), L(-50, -70))
        s1.key(t, "outCubic", **merge(LUNGE, arms, lean=24 - 14 * up, **NORMAL))
        s1.event("attack", t)
        flash(s1, "trail", t, "swoosh_up" if up else "swoosh_down", 0.1) if i == 0 else None
        back = merge(R(-120, -150), L(-130, -160)) if up else merge(R(140, 120), L(150, 130))
        s1.key(t + 0.13, "inQuad", **merge(LUNGE, back, lean=14))
    s1.key(1.05, "outBack", **merge(LUNGE_DEEP, R(-10, -20), L(-20, -30), **SQUASH))
    s1.key(1.3, "linear", **merge(G, **NORMAL))
    # skill 2: two flung claw waves
    s2 = Anim("skill2")
    s2.key(0, "outQuad", **G)
    s2.key(0.16, "inQuad", **merge(G, R(150, 130), L(-90, -60), lean=-6, hip=(-0.1, 0.8)))
    s2.key(0.3, "outCubic", **merge(LUNGE, R(-10, -30), L(-150, -120)))
    s2.key(0.45, "inQuad", **merge(G, L(150, 130), R(-100, -60), lean=-6, hip=(-0.1, 0.8)))
    s2.key(0.6, "outCubic", **merge(LUNGE, L(-10, -30), R(-150, -120)))
    s2.key(0.9, "linear", **G)
    s2.event("attack", 0.3).event("attack", 0.6)
    flash(s2, "trail", 0.3, "swoosh_down")
    w["carry"] = lambda ph: merge(R(-150 - 10 * ph, -120), L(-160 + 10 * ph, -130), wristR=0, wristL=0)
    return w, [s.anim for s in steps] + [a5, s1, s2]


# ------------------------------------------------------------------ 3: guan dao
def guandao():
    guard = merge(R(-60, 0, 40), GL(-0.45))
    w = dict(guard=guard, breath=merge(R(-62, -3, 36), GL(-0.45)), recoil=merge(R(-30, 40, 75), GL(-0.45)),
             low=merge(R(-100, -40, 5), GL(-0.45)))
    G = merge(GUARD, guard, footL=(-0.32, 0.0), footR=(0.3, 0.0), hip=(-0.02, 0.8))
    steps = [
        Step("attack1", G, merge(G, R(120, 100, 150), GL(-0.4), lean=-4),
             merge(LUNGE, R(-20, -30, -25), GL(-0.45)), merge(LUNGE, R(-40, -50, -50), GL(-0.45)),
             t_hit=0.18, t_follow=0.28, dur=0.46, trail="down"),
        Step("attack2", G, merge(G, R(-80, -110, -160), GL(-0.4), lean=22, hip=(0.0, 0.7)),
             merge(G, R(50, 75, 70), GL(-0.4), lean=-2, hip=(0.1, 0.86)), merge(G, R(75, 100, 100), GL(-0.4)),
             t_hit=0.18, t_follow=0.28, dur=0.46, trail="up"),
        Step("attack3", G, merge(G, R(-150, -170, 175), GL(-0.4), lean=6, hip=(-0.1, 0.76)),
             merge(LUNGE, R(-30, -10, -5), GL(-0.4)), merge(LUNGE, R(-20, 10, 10), GL(-0.4)),
             t_wind=0.1, t_hit=0.2, t_follow=0.3, dur=0.48, trail="down"),
        Step("attack4", G, merge(G, R(-140, -30, 0), GL(-0.4), hip=(-0.14, 0.78)),
             merge(LUNGE_DEEP, R(-5, 0, 0), GL(-0.5)), merge(LUNGE_DEEP, R(-4, 2, 2), GL(-0.5)),
             t_wind=0.1, t_hit=0.19, t_follow=0.3, dur=0.48),
    ]
    a5 = Anim("attack5")
    a5.key(0, "outQuad", **G)
    a5.key(0.16, "inQuad", **merge(CROUCH, R(-100, -130, -160), GL(-0.4), **SQUASH))
    a5.key(0.34, "outQuad", **merge(G, R(100, 110, 120), GL(-0.4), hip=(0.1, 1.3), lean=-8,
                                    footL=(-0.25, 0.5), footR=(0.25, 0.42), **NORMAL))
    a5.key(0.46, "inCubic", **merge(G, R(115, 135, 165), GL(-0.4), hip=(0.16, 1.28), lean=-10,
                                    footL=(-0.2, 0.45), footR=(0.3, 0.42)))
    a5.key(0.56, "outBack", **merge(LUNGE_DEEP, R(-35, -40, -35), GL(-0.45), **SQUASH))
    a5.key(0.8, "inOutSine", **merge(LUNGE_DEEP, R(-38, -42, -33), GL(-0.45), **NORMAL))
    a5.key(0.95, "linear", **G)
    a5.event("attack", 0.56).event("chuyen", 0.72)
    flash(a5, "trail", 0.56, "swoosh_down", 0.1)
    # skill 1: whirling the blade around the body, four blows that push the crowd away
    s1 = Anim("skill1")
    s1.key(0, "outQuad", **G)
    s1.key(0.14, "inQuad", spin=True, **merge(CROUCH, R(-40, 0, 180), L(-60, 0), **SQUASH))
    for i in range(4):
        t = 0.3 + 0.22 * i
        s1.key(t, "linear", **merge(CROUCH, R(-10, 10, 180 - 360 * (i + 1) + 180), L(-70, -10),
                                    sx=(1.0 if i % 2 == 0 else -1.0), sy=1.0))
        s1.event("attack", t)
    s1.key(1.3, "outBack", **merge(G, R(-60, 0, -1220), **NORMAL))
    s1.key(1.45, "linear", **merge(G, R(-60, 0, -1280)))
    # skill 2: the great cleave that splits the ground
    s2 = Anim("skill2")
    s2.key(0, "outQuad", **G)
    s2.key(0.25, "inOutSine", **merge(STAND, R(80, 85, 95), GL(-0.4), hip=(0.0, 0.95), lean=-10))
    s2.key(0.5, "inQuad", **merge(STAND, R(95, 110, 150), GL(-0.4), hip=(-0.04, 0.98), lean=-14))
    s2.key(0.62, "outBack", **merge(LUNGE_DEEP, R(-40, -45, -40), GL(-0.45), **SQUASH))
    s2.key(1.0, "inOutSine", **merge(LUNGE_DEEP, R(-42, -46, -38), GL(-0.45), **NORMAL))
    s2.key(1.3, "linear", **G)
    s2.event("attack", 0.62)
    flash(s2, "trail", 0.62, "swoosh_down", 0.1)
    w["carry"] = lambda ph: merge(R(-65 + 6 * ph, -5 + 6 * ph, 35), GL(-0.45))
    return w, [s.anim for s in steps] + [a5, s1, s2]
