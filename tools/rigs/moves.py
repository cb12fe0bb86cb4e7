"""Shared motion building blocks: stances, gait cycles, reactions and falls."""
import math

from rig import Anim

GUARD = dict(hip=(-0.02, 0.82), lean=8, footL=(-0.26, 0.0), footR=(0.26, 0.0), toeL=0, toeR=0)
STAND = dict(hip=(0.0, 0.88), lean=4, footL=(-0.14, 0.0), footR=(0.16, 0.0), toeL=0, toeR=0)
LUNGE = dict(hip=(0.18, 0.7), lean=20, footL=(-0.34, 0.0), footR=(0.58, 0.0))
LUNGE_DEEP = dict(hip=(0.3, 0.6), lean=26, footL=(-0.36, 0.0), footR=(0.75, 0.0))
CROUCH = dict(hip=(-0.04, 0.62), lean=22, footL=(-0.3, 0.0), footR=(0.3, 0.0))
LEAN_BACK = dict(hip=(-0.1, 0.8), lean=-6, footL=(-0.32, 0.0), footR=(0.22, 0.0))
SQUASH = dict(sx=1.06, sy=0.92)
NORMAL = dict(sx=1.0, sy=1.0)


def merge(*dicts, **kw):
    out = {}
    for d in dicts:
        out.update(d)
    out.update(kw)
    return out


def idle(name, stance, arms, arms_breath, dur=1.2):
    """A breathing loop: the hip sinks a little and the arms follow half a beat later."""
    a = Anim(name, loop=True)
    low = dict(stance)
    low["hip"] = (stance["hip"][0], stance["hip"][1] - 0.03)
    low["lean"] = stance["lean"] + 2.5
    a.key(0, "inOutSine", **merge(stance, arms))
    a.key(dur * 0.5, "inOutSine", **merge(low, arms_breath))
    a.key(dur, "linear", **merge(stance, arms))
    return a


def run_cycle(name, arms_fn, period=0.5, speed=3.2, stance_frac=0.45, lift=0.26, hip_y=0.84,
              bob=0.035, lean=14, step=1.0 / 30):
    """A loop where each foot, while down, moves back at exactly `speed` so it stays planted
    on ground that scrolls under the moving figure."""
    a = Anim(name, loop=True)
    half = speed * period * stance_frac / 2

    def foot(u):
        u %= 1.0
        if u < stance_frac:
            s = u / stance_frac
            x = half - 2 * half * s
            return (x, 0.0), 0.0
        s = (u - stance_frac) / (1 - stance_frac)
        e = 0.5 * (1 - math.cos(math.pi * s))
        x = -half + 2 * half * e
        y = lift * math.sin(math.pi * s) ** 0.8
        toe = -35 * (1 - s) ** 2 + 8 * s
        # The toe points down after push-off, but never into the ground.
        toe = max(toe, math.degrees(math.asin(max(-1.0, -y / 0.2))))
        return (x, y), toe

    n = int(round(period / step))
    for i in range(n + 1):
        t = period * i / n
        u = t / period
        fl, tl = foot(u)
        fr, tr = foot(u + 0.5)
        y = hip_y + bob * math.cos(4 * math.pi * (u - stance_frac / 2))
        ph = math.sin(2 * math.pi * u)
        pose = dict(hip=(0.06, y), lean=lean, footL=fl, footR=fr, toeL=tl, toeR=tr, kneeL=1, kneeR=1)
        pose.update(arms_fn(ph))
        a.key(t, "linear", **pose)
    return a


def swing_arms(amount=50, bend=75):
    def f(ph):
        return dict(armL=(-90 + amount * ph, -90 + amount * ph + bend),
                    armR=(-90 - amount * ph, -90 - amount * ph + bend), wpL=None, wpR=None)
    return f


def hit_reaction(name, stance, arms, recoil_arms, dur=0.4):
    a = Anim(name)
    a.key(0, "outCubic", **merge(stance, arms))
    back = dict(stance)
    back["hip"] = (stance["hip"][0] - 0.12, stance["hip"][1] - 0.04)
    a.key(0.08, "inOutSine", **merge(back, recoil_arms, lean=stance["lean"] - 18, neck=-15, head=-10))
    a.key(dur, "linear", **merge(stance, arms, neck=0, head=0))
    return a


def die(name, stance, arms, dur=1.1):
    """Stagger back, knees give, fall flat on the back with a small bounce."""
    a = Anim(name)
    a.key(0, "outQuad", **merge(stance, arms))
    a.key(0.15, "inOutSine", **merge(LEAN_BACK, lean=-22, neck=-20, head=-15,
                                      armL=(160, 120), armR=(120, 150), wpR=None))
    a.key(0.35, "inQuad", hip=(-0.15, 0.55), lean=-35, footL=(-0.05, 0.0), footR=(0.35, 0.0),
          armL=(150, 170), armR=(110, 160), neck=-10)
    a.key(0.62, "outQuad", hip=(-0.35, 0.16), lean=-78, neck=-6, head=-4,
          footL=(0.4, 0.05), footR=(0.55, 0.02), toeL=60, toeR=70, armL=(185, 190), armR=(160, 175),
          **SQUASH)
    a.key(0.74, "inOutSine", hip=(-0.35, 0.2), lean=-74, footL=(0.42, 0.09), footR=(0.58, 0.05), **NORMAL)
    a.key(0.9, "linear", hip=(-0.36, 0.14), lean=-80, footL=(0.42, 0.05), footR=(0.6, 0.02),
          armL=(182, 186), armR=(170, 178))
    a.end(dur)
    return a


def slide(name, stance, arms, low_arms, dur=0.5):
    """A low dash: drop, glide on the front heel and the back knee, rise."""
    a = Anim(name)
    a.key(0, "outQuad", **merge(stance, arms))
    a.key(0.06, "outCubic", **merge(CROUCH, low_arms, **SQUASH))
    a.key(0.12, "linear", hip=(-0.1, 0.42), lean=-18, footL=(-0.5, 0.0), footR=(0.45, 0.02), toeR=40,
          kneeL=1, slide=True, **NORMAL)
    a.key(0.36, "inOutSine", hip=(-0.08, 0.44), lean=-14, footL=(-0.5, 0.0), footR=(0.47, 0.02), toeR=40,
          slide=True)
    a.key(dur, "linear", **merge(stance, arms, toeR=0, slide=True))
    return a
