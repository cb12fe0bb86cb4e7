"""Fighter moves of the cloud sword, crossbow, pike, axe and zed."""
from fighter import GL, L, R, Step, flash
from moves import CROUCH, GUARD, LEAN_BACK, LUNGE, LUNGE_DEEP, NORMAL, SQUASH, STAND, merge
from rig import Anim


# ------------------------------------------------------------------ 5: cloud sword
def cloudsword():
    guard = merge(R(-60, 20, 60), L(-30, 40))
    w = dict(guard=guard, breath=merge(R(-62, 16, 56), L(-34, 36)), recoil=merge(R(-20, 60, 110), L(-30, 60)),
             low=merge(R(-150, -170, 180), L(-120, -60)))
    G = merge(GUARD, guard)
    steps = [
        Step("attack1", G, merge(G, R(140, 110, 160), lean=-2),
             merge(G, R(-15, -10, -20), lean=16, hip=(0.08, 0.78), footR=(0.4, 0.0)),
             merge(G, R(-55, -70, -90), lean=14, hip=(0.08, 0.78), footR=(0.4, 0.0)), trail="down"),
        Step("attack2", G, merge(CROUCH, R(-80, -110, -150), lean=20),
             merge(G, R(60, 80, 105), L(-120, -80), hip=(0.06, 1.0), lean=-6, footL=(-0.2, 0.12),
                   footR=(0.3, 0.1)),
             merge(G, R(100, 125, 150), hip=(0.06, 0.9), lean=-4), t_hit=0.18, dur=0.48, trail="up"),
        Step("attack3", G, merge(G, R(-150, -20, 0), L(-30, 40), hip=(-0.1, 0.78)),
             merge(LUNGE, R(0, 0, 0), L(-160, -170)), merge(LUNGE, R(2, 2, 2), L(-160, -170)),
             t_hit=0.17, dur=0.44),
        Step("attack4", G, merge(G, R(160, 140, 175), L(-50, 10), lean=-8, hip=(-0.1, 0.84)),
             merge(LUNGE, R(5, 10, 5), L(-150, -120), lean=20), merge(LUNGE, R(-20, -20, -25)),
             t_wind=0.1, t_hit=0.2, t_follow=0.3, dur=0.48, extra=(("attack 1", 0.2),), trail="down"),
    ]
    a5 = Anim("attack5")
    a5.key(0, "outQuad", **G)
    a5.key(0.12, "inQuad", **merge(CROUCH, R(170, 150, 170), L(-60, 0), **SQUASH))
    a5.key(0.3, "outCubic", **merge(G, R(100, 120, 140), hip=(0.1, 1.15), footL=(-0.2, 0.4), footR=(0.2, 0.45),
                                    lean=-8, **NORMAL))
    a5.key(0.42, "inCubic", **merge(G, R(110, 130, 165), hip=(0.14, 1.18), footL=(-0.2, 0.42), footR=(0.25, 0.45)))
    a5.key(0.52, "outBack", **merge(LUNGE_DEEP, R(-30, -35, -40), **SQUASH))
    a5.key(0.8, "linear", **merge(G, **NORMAL))
    a5.event("attack", 0.52).event("chuyen", 0.66)
    flash(a5, "trail", 0.52, "swoosh_down", 0.1)
    # skill 1: two flowing slashes, each sending a blade of cloud
    s1 = Anim("skill1")
    s1.key(0, "outQuad", **G)
    s1.key(0.2, "inQuad", **merge(G, R(150, 120, 170), L(-60, 0), lean=-6, hip=(-0.1, 0.84)))
    s1.key(0.36, "outCubic", **merge(LUNGE, R(-15, -10, -15), L(-140, -100)))
    s1.key(0.52, "inQuad", **merge(LUNGE, R(-80, -110, -150), lean=24))
    s1.key(0.68, "outCubic", **merge(G, R(60, 80, 100), hip=(0.06, 0.9), lean=-4))
    s1.key(1.0, "linear", **G)
    s1.event("attack", 0.36).event("attack", 0.68)
    flash(s1, "trail", 0.36, "swoosh_down")
    # skill 2: the sword driven into the ground raises rows of clouds (one event starts them)
    s2 = Anim("skill2")
    s2.key(0, "outQuad", **G)
    s2.key(0.25, "inOutSine", **merge(STAND, R(85, 88, 90), L(80, 85), hip=(0.0, 0.95), lean=-6))
    s2.key(0.45, "inCubic", **merge(STAND, R(88, 92, 94), L(84, 88), hip=(0.0, 1.0), lean=-8))
    s2.key(0.58, "outBack", **merge(CROUCH, R(-60, -80, -90), L(-70, -85), hip=(0.05, 0.5), lean=30, **SQUASH))
    s2.key(1.0, "inOutSine", **merge(CROUCH, R(-62, -82, -90), L(-72, -86), hip=(0.05, 0.52), **NORMAL))
    s2.key(1.3, "linear", **G)
    s2.event("attack", 0.58)
    w["carry"] = lambda ph: merge(R(-130 - 10 * ph, -150 - 10 * ph, -160), L(-90 + 50 * ph, -20 + 50 * ph))
    return w, [s.anim for s in steps] + [a5, s1, s2]


# ------------------------------------------------------------------ 6: crossbow
def crossbow():
    aim = merge(R(-70, 2, 0), GL(0.32, 1))
    guard = merge(R(-80, -20, 25), GL(0.32, 1))
    w = dict(guard=guard, breath=merge(R(-82, -22, 22), GL(0.32, 1)), recoil=merge(R(-60, 30, 60), GL(0.32, 1)),
             low=merge(R(-100, -40, 5), GL(0.32, 1)))
    G = merge(GUARD, guard)

    def shot(name, stance, t_hit=0.16, dur=0.42, kick=10, events=("attack",), extra=()):
        ready = merge(G)
        aimed = merge(stance, aim)
        recoil = merge(stance, R(-70, 8 + kick, kick), GL(0.32, 1),
                       hip=(stance["hip"][0] - 0.06, stance["hip"][1]), lean=stance["lean"] - 6)
        return Step(name, ready, aimed, recoil, merge(aimed, lean=stance["lean"] - 2), t_wind=t_hit - 0.06,
                    t_hit=t_hit, t_follow=t_hit + 0.1, dur=dur, events=events, extra=extra).anim

    a1 = shot("attack1", GUARD)
    a2 = shot("attack2", merge(LEAN_BACK, lean=2), t_hit=0.17)
    a3 = shot("attack3", merge(CROUCH, lean=6, hip=(-0.06, 0.58)), t_hit=0.17, dur=0.44)
    # 4: a bash with the stock (a plain close blow), then a snap shot
    a4 = Anim("attack4")
    a4.key(0, "outQuad", **G)
    a4.key(0.08, "inCubic", **merge(G, R(-120, -60, 60), GL(0.32, 1), hip=(-0.1, 0.8), lean=0))
    a4.key(0.16, "outCubic", **merge(LUNGE, R(-20, 20, 70), GL(0.32, 1)))
    a4.key(0.26, "inOutSine", **merge(GUARD, aim))
    a4.key(0.32, "outCubic", **merge(GUARD, R(-70, 16, 10), GL(0.32, 1), hip=(-0.08, 0.82), lean=2))
    a4.key(0.48, "linear", **G)
    a4.event("attack1", 0.16).event("attack", 0.3).event("chuyen", 0.38)
    # 5: a heavy bolt braced low, the recoil slides the feet back
    a5 = Anim("attack5")
    a5.key(0, "outQuad", **G)
    a5.key(0.18, "inOutSine", **merge(CROUCH, aim, lean=10, hip=(-0.02, 0.62)))
    a5.key(0.3, "outCubic", **merge(CROUCH, aim, lean=8, hip=(-0.02, 0.62)))
    a5.key(0.36, "outCubic", **merge(CROUCH, R(-60, 30, 30), GL(0.32, 1), hip=(-0.26, 0.66), lean=-6,
                                     footL=(-0.5, 0.0), footR=(0.1, 0.0), slide=True, **SQUASH))
    a5.key(0.55, "inOutSine", **merge(CROUCH, aim, hip=(-0.24, 0.64), footL=(-0.5, 0.0), footR=(0.1, 0.0),
                                      **NORMAL))
    a5.key(0.72, "linear", **G)
    a5.event("attack", 0.34).event("chuyen", 0.5)
    # skill 1: a charged bolt
    s1 = Anim("skill1")
    s1.key(0, "outQuad", **G)
    s1.key(0.3, "inOutSine", **merge(LUNGE, aim, lean=12))
    s1.key(0.6, "inQuad", **merge(LUNGE, R(-72, 0, -2), GL(0.32, 1), lean=14, hip=(0.16, 0.68)))
    s1.key(0.66, "outCubic", **merge(LUNGE, R(-60, 35, 35), GL(0.32, 1), lean=0, hip=(0.02, 0.74), **SQUASH))
    s1.key(0.9, "linear", **merge(G, **NORMAL))
    s1.event("attack", 0.64)
    # skill 2: leap and rain three bolts down ahead
    s2 = Anim("skill2")
    s2.key(0, "outQuad", **G)
    s2.key(0.15, "inQuad", **merge(CROUCH, guard, **SQUASH))
    down = merge(R(-110, -40, -40), GL(0.32, 1))
    s2.key(0.32, "outQuad", **merge(G, down, hip=(-0.05, 1.45), lean=10, footL=(-0.25, 0.7), footR=(0.15, 0.62),
                                    **NORMAL))
    for i, t in enumerate((0.4, 0.55, 0.7)):
        s2.key(t, "outCubic", **merge(down, R(-110, -40 + 12, -28), GL(0.32, 1), hip=(-0.1 - 0.04 * i, 1.5 - 0.04 * i)))
        s2.event("attack", t)
        s2.key(t + 0.08, "inOutSine", **merge(down, hip=(-0.12 - 0.04 * i, 1.46 - 0.06 * i)))
    s2.key(0.92, "inQuad", **merge(G, down, hip=(-0.25, 1.0), footL=(-0.45, 0.2), footR=(0.0, 0.25)))
    s2.key(1.02, "outBack", **merge(G, hip=(-0.25, 0.7), footL=(-0.52, 0.0), footR=(0.02, 0.0), **SQUASH))
    s2.key(1.2, "linear", **merge(G, **NORMAL))
    w["carry"] = lambda ph: merge(R(-85 + 6 * ph, -25 + 6 * ph, 20), GL(0.32, 1))
    return w, [a1, a2, a3, a4, a5, s1, s2]


# ------------------------------------------------------------------ 7: pike
def pike():
    guard = merge(R(-80, -10, 8), GL(-0.5))
    w = dict(guard=guard, breath=merge(R(-82, -12, 6), GL(-0.5)), recoil=merge(R(-50, 30, 50), GL(-0.5)),
             low=merge(R(-100, -40, 5), GL(-0.5)))
    G = merge(GUARD, guard, footL=(-0.3, 0.0), footR=(0.3, 0.0))
    back = merge(R(-150, -40, 4), GL(-0.45))
    steps = [
        Step("attack1", G, merge(G, back, hip=(-0.12, 0.8)), merge(LUNGE, R(-10, 0, 0), GL(-0.5)),
             merge(LUNGE, R(-8, 2, 2), GL(-0.5)), t_hit=0.15, t_follow=0.25, dur=0.42),
        Step("attack2", G, merge(G, R(-160, -60, -10), GL(-0.45), hip=(-0.12, 0.76)),
             merge(LUNGE, R(15, 20, 18), GL(-0.5), lean=12), merge(LUNGE, R(17, 22, 20), GL(-0.5), lean=12),
             t_hit=0.15, t_follow=0.25, dur=0.42),
        Step("attack3", G, merge(G, R(100, 80, 120), GL(-0.45), lean=-4),
             merge(LUNGE, R(-30, -40, -30), GL(-0.45)), merge(LUNGE, R(-40, -50, -40), GL(-0.45)),
             t_hit=0.18, dur=0.46, trail="down"),
        Step("attack4", G, merge(CROUCH, R(-150, -60, -8), GL(-0.45)),
             merge(CROUCH, R(-30, -20, -14), GL(-0.5), hip=(0.16, 0.5), lean=30, footR=(0.55, 0.0)),
             merge(CROUCH, R(-28, -18, -12), GL(-0.5), hip=(0.16, 0.5), lean=30, footR=(0.55, 0.0)),
             t_hit=0.17, dur=0.46),
    ]
    a5 = Anim("attack5")
    a5.key(0, "outQuad", **G)
    a5.key(0.14, "inQuad", **merge(CROUCH, back, **SQUASH))
    a5.key(0.3, "outQuad", **merge(G, R(-120, -30, 10), GL(-0.45), hip=(0.0, 1.25), lean=0, footL=(-0.25, 0.45),
                                   footR=(0.2, 0.5), **NORMAL))
    a5.key(0.42, "outCubic", **merge(G, R(-40, -40, -35), GL(-0.5), hip=(0.14, 1.2), lean=16,
                                     footL=(-0.3, 0.5), footR=(0.2, 0.4)))
    a5.key(0.54, "inQuad", **merge(G, R(-40, -40, -32), GL(-0.5), hip=(0.16, 0.95), footL=(-0.3, 0.2), footR=(0.3, 0.2)))
    a5.key(0.62, "outBack", **merge(LUNGE, R(-30, -30, -25), GL(-0.5), **SQUASH))
    a5.key(0.8, "linear", **merge(G, **NORMAL))
    a5.event("attack", 0.42).event("chuyen", 0.6)
    # skill 1: five rapid thrusts
    s1 = Anim("skill1")
    s1.key(0, "outQuad", **G)
    s1.key(0.14, "inQuad", **merge(G, back, hip=(-0.12, 0.78)))
    for i in range(5):
        t = 0.24 + 0.15 * i
        hi = (i % 2) * 14 - 7
        s1.key(t, "outCubic", **merge(LUNGE, R(-10 + hi, hi, hi), GL(-0.5), lean=18 + i))
        s1.event("attack", t)
        s1.key(t + 0.08, "inQuad", **merge(LUNGE, R(-140, -40, hi / 2), GL(-0.45), hip=(0.06, 0.72)))
    s1.key(1.2, "outBack", **merge(LUNGE_DEEP, R(0, 0, 0), GL(-0.5)))
    s1.key(1.4, "linear", **G)
    # skill 2: the pike driven into the ground raises spikes ahead (one event starts them)
    s2 = Anim("skill2")
    s2.key(0, "outQuad", **G)
    s2.key(0.25, "inOutSine", **merge(STAND, R(60, 80, 100), GL(-0.4), hip=(0.0, 1.0), lean=-8))
    s2.key(0.45, "inCubic", **merge(STAND, R(75, 95, 115), GL(-0.4), hip=(0.0, 1.05), lean=-10))
    s2.key(0.56, "outBack", **merge(CROUCH, R(-40, -60, -70), GL(-0.45), hip=(0.1, 0.52), lean=30, **SQUASH))
    s2.key(0.95, "inOutSine", **merge(CROUCH, R(-42, -62, -70), GL(-0.45), hip=(0.1, 0.54), **NORMAL))
    s2.key(1.2, "linear", **G)
    s2.event("attack", 0.56)
    w["carry"] = lambda ph: merge(R(-85 + 6 * ph, -15 + 6 * ph, 5), GL(-0.5))
    return w, [s.anim for s in steps] + [a5, s1, s2]


# ------------------------------------------------------------------ 8: axe
def axe():
    guard = merge(R(-60, 40, 70), L(-40, 20))
    w = dict(guard=guard, breath=merge(R(-62, 36, 66), L(-44, 16)), recoil=merge(R(-30, 70, 110), L(-30, 60)),
             low=merge(R(-150, -170, 180), L(-120, -60)))
    G = merge(GUARD, guard, hip=(-0.02, 0.78), lean=10, footL=(-0.3, 0.0), footR=(0.3, 0.0))
    steps = [
        Step("attack1", G, merge(G, R(130, 110, 150), L(-60, 0), lean=-6, hip=(-0.08, 0.84)),
             merge(LUNGE, R(-30, -40, -40), L(-120, -80)), merge(LUNGE, R(-50, -70, -80)), squash=True,
             t_wind=0.12, t_hit=0.22, t_follow=0.32, dur=0.5, trail="down"),
        Step("attack2", G, merge(G, R(-80, -120, -160), lean=18, hip=(0.02, 0.7)),
             merge(G, R(50, 70, 90), L(-120, -80), lean=-4, hip=(0.08, 0.86)), merge(G, R(80, 110, 130)),
             t_wind=0.12, t_hit=0.21, t_follow=0.31, dur=0.5, trail="up"),
        Step("attack3", G, merge(G, R(-170, -160, 175), L(-20, 20), hip=(-0.12, 0.76), lean=0),
             merge(LUNGE, R(-10, -10, -5), L(-150, -120)), merge(LUNGE, R(-30, -40, -45)),
             t_wind=0.12, t_hit=0.21, t_follow=0.31, dur=0.5, trail="down"),
        Step("attack4", G, merge(STAND, R(110, 130, 170), L(100, 120), hip=(-0.04, 0.94), lean=-10),
             merge(LUNGE_DEEP, R(-40, -50, -60), L(-60, -70)), merge(LUNGE_DEEP, R(-45, -55, -65), L(-60, -70)),
             squash=True, t_wind=0.14, t_hit=0.24, t_follow=0.36, dur=0.54, trail="down"),
    ]
    # 5: a lunging spin chop (the fighter's body is pushed forward at the blow)
    a5 = Anim("attack5")
    a5.key(0, "outQuad", **G)
    a5.key(0.16, "inQuad", **merge(CROUCH, R(-160, -170, 170), L(-40, 10), **SQUASH))
    a5.key(0.28, "linear", **merge(LUNGE, R(40, 60, 80), L(-100, -60), sx=-0.3, sy=1.0))
    a5.key(0.38, "outCubic", **merge(LUNGE_DEEP, R(-20, -30, -30), L(-150, -120), sx=1.0))
    a5.key(0.6, "inOutSine", **merge(LUNGE_DEEP, R(-40, -60, -70), L(-140, -110)))
    a5.key(0.8, "linear", **G)
    a5.event("attack", 0.38).event("chuyen", 0.6)
    flash(a5, "trail", 0.38, "swoosh_down", 0.1)
    # skill 1: four spinning chops rolling forward
    s1 = Anim("skill1")
    s1.key(0, "outQuad", **G)
    s1.key(0.14, "inQuad", **merge(CROUCH, R(160, 140, 175), L(-50, 0), **SQUASH))
    for i in range(4):
        t = 0.3 + 0.24 * i
        s1.key(t - 0.1, "linear", **merge(LUNGE, R(100, 110, 140), L(-90, -40), sx=-0.4 if i % 2 else 0.4, sy=1.0))
        s1.key(t, "outCubic", **merge(LUNGE, R(-30, -40, -45), L(-140, -110), sx=1.0 if i % 2 == 0 else -1.0))
        s1.event("attack", t)
    s1.key(1.3, "outBack", **merge(LUNGE_DEEP, R(-40, -50, -55), L(-130, -100), sx=1.06, sy=0.92))
    s1.key(1.5, "linear", **merge(G, **NORMAL))
    # skill 2: a huge leap and a ground-splitting slam
    s2 = Anim("skill2")
    s2.key(0, "outQuad", **G)
    s2.key(0.2, "inQuad", **merge(CROUCH, R(-120, -150, -170), L(-100, -60), **SQUASH))
    s2.key(0.42, "outQuad", **merge(G, R(100, 110, 130), L(100, 120), hip=(0.1, 1.5), lean=-10,
                                    footL=(-0.25, 0.7), footR=(0.2, 0.62), **NORMAL))
    s2.key(0.58, "inCubic", **merge(G, R(120, 140, 170), L(115, 135), hip=(0.14, 1.45), lean=-14,
                                    footL=(-0.2, 0.6), footR=(0.3, 0.55)))
    s2.key(0.7, "outBack", **merge(LUNGE_DEEP, R(-50, -60, -70), L(-60, -70), sx=1.1, sy=0.86))
    s2.key(1.1, "inOutSine", **merge(LUNGE_DEEP, R(-52, -62, -70), L(-62, -72), **NORMAL))
    s2.key(1.4, "linear", **G)
    s2.event("attack", 0.7)
    flash(s2, "trail", 0.7, "swoosh_down", 0.1)
    w["carry"] = lambda ph: merge(R(-40 + 8 * ph, 50 + 8 * ph, 80), L(-90 + 45 * ph, -20 + 45 * ph))
    return w, [s.anim for s in steps] + [a5, s1, s2]


# ------------------------------------------------------------------ 9: zed
def zed():
    guard = merge(R(-70, -10, -150), L(-30, 70, -110))  # reverse grip, blades along the forearms
    w = dict(guard=guard, breath=merge(R(-73, -13, -153), L(-33, 67, -113)), recoil=merge(R(-60, 80, 80), L(-50, 90, 90)),
             low=merge(R(-150, -170, -170), L(-160, -175, -175)))
    G = merge(GUARD, guard, hip=(-0.02, 0.76), lean=18)
    steps = [
        Step("attack1", G, merge(G, R(130, 150, 160), lean=8),
             merge(G, R(-20, -30, -40), lean=24, hip=(0.1, 0.72)), merge(G, R(-50, -70, -80), hip=(0.1, 0.72)),
             t_hit=0.13, t_follow=0.2, dur=0.36, trail="down"),
        Step("attack2", G, merge(G, L(140, 160, 170), lean=8),
             merge(G, L(-15, -25, -30), lean=24, hip=(0.12, 0.72)), merge(G, L(-50, -70, -80), hip=(0.12, 0.72)),
             t_hit=0.13, t_follow=0.2, dur=0.36),
    ]
    # 3: a spin cutting all around
    a3 = Anim("attack3")
    a3.key(0, "outQuad", **G)
    a3.key(0.1, "inQuad", **merge(CROUCH, R(-170, -175, -175), L(-20, 0, 0), **SQUASH))
    a3.key(0.2, "linear", **merge(CROUCH, R(0, 0, 0), L(180, 180, 180), sx=-1.0, sy=1.0))
    a3.key(0.3, "outCubic", **merge(CROUCH, R(-10, 0, 0), L(175, 180, 180), sx=1.0))
    a3.key(0.46, "linear", **merge(G, **NORMAL))
    a3.event("attack", 0.22).event("chuyen", 0.34)
    steps.append(Step("attack4", G, merge(G, R(-110, -150, -160), L(-120, -150, -160), lean=26, hip=(0.0, 0.64)),
                      merge(G, R(60, 80, 85), L(50, 75, 80), lean=-4, hip=(0.1, 0.9)),
                      merge(G, R(80, 100, 100), L(70, 95, 95), hip=(0.1, 0.9)), t_hit=0.16, dur=0.42, trail="up"))
    # 5: both blades thrust forward, sending a shadow blade
    a5 = Anim("attack5")
    a5.key(0, "outQuad", **G)
    a5.key(0.16, "inQuad", **merge(G, R(-150, -30, -20), L(-160, -40, -30), hip=(-0.14, 0.74), lean=4, **SQUASH))
    a5.key(0.3, "outExpo", **merge(LUNGE_DEEP, R(-2, 0, 0), L(2, 4, 4), **NORMAL))
    a5.key(0.55, "inOutSine", **merge(LUNGE_DEEP, R(0, 2, 2), L(4, 6, 6)))
    a5.key(0.7, "linear", **G)
    a5.event("attack", 0.3).event("chuyen", 0.5)
    # skill 1: a dashing cross-cut that flings a shadow shuriken
    s1 = Anim("skill1")
    s1.key(0, "outQuad", **G)
    s1.key(0.2, "inQuad", **merge(CROUCH, R(120, 150, 160), L(130, 160, 170), **SQUASH))
    s1.key(0.36, "outCubic", **merge(LUNGE_DEEP, R(-30, -20, -20), L(-10, 0, 0), **NORMAL))
    s1.key(0.6, "inOutSine", **merge(LUNGE_DEEP, R(-40, -40, -40), L(-30, -20, -20)))
    s1.key(0.9, "linear", **G)
    s1.event("attack", 0.36)
    flash(s1, "trail", 0.36, "swoosh_down")
    # skill 2: the summon of the shadow (one event: each event summons again)
    s2 = Anim("skill2")
    s2.key(0, "outQuad", **G)
    s2.key(0.25, "inOutSine", **merge(CROUCH, R(-20, 100, 120), L(-10, 110, 130), hip=(0.0, 0.6), lean=20))
    s2.key(0.5, "inCubic", **merge(CROUCH, R(-25, 105, 125), L(-15, 115, 135), hip=(0.0, 0.56), lean=24, **SQUASH))
    s2.key(0.6, "outBack", **merge(STAND, R(40, 30, 30), L(150, 160, 170), hip=(0.0, 1.0), lean=-10, **NORMAL))
    s2.key(0.95, "inOutSine", **merge(STAND, R(38, 28, 28), L(148, 158, 168), hip=(0.0, 0.98), lean=-8))
    s2.key(1.2, "linear", **G)
    s2.event("attack", 0.6)
    w["carry"] = lambda ph: merge(R(-150 - 10 * ph, -170, -170), L(-160 + 10 * ph, -175, -175))
    return w, [s.anim for s in steps[:2]] + [a3, steps[2].anim, a5, s1, s2]
