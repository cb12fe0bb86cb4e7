"""Building blocks of the fighter's moves: arm shorthands, the blow step, the shared
animations every weapon art has."""
from moves import (GUARD, NORMAL, SQUASH, die, hit_reaction, idle, merge, run_cycle, slide,
                   swing_arms)
from rig import Anim


def R(u, lo, w=None):
    return dict(armR=(u, lo), wpR=w)


def L(u, lo, w=None):
    return dict(armL=(u, lo), wpL=w)


def GL(d, elbow=-1):
    return dict(gripL=d, elbowL=elbow)


class Step:
    """One blow: ready -> wind-up -> strike (event) -> follow-through -> ready."""

    def __init__(self, name, ready, wind, strike, follow, t_wind=0.08, t_hit=0.17, t_follow=0.27,
                 dur=0.44, chuyen=None, events=("attack",), extra=(), squash=False, trail=None):
        a = Anim(name)
        if trail:
            flash(a, "trail", t_hit, "swoosh_" + trail)
        a.key(0, "outQuad", **ready)
        a.key(t_wind, "inCubic", **wind)
        a.key(t_hit, "outCubic", **merge(strike, **(SQUASH if squash else {})))
        a.key(t_follow, "inOutSine", **merge(follow, **(NORMAL if squash else {})))
        a.key(dur, "linear", **ready)
        for e in events:
            a.event(e, t_hit)
        for e, t in extra:
            a.event(e, t)
        a.event("chuyen", chuyen if chuyen is not None else min(dur - 0.06, t_follow + 0.03))
        self.anim = a


def common(w):
    """idle, hit, walk, die and slide for a weapon definition."""
    g = w["guard"]
    out = [idle("idle", GUARD, g, w.get("breath", g)),
           hit_reaction("hit", GUARD, g, w.get("recoil", g)),
           run_cycle("walk", w.get("carry", swing_arms())),
           die("die", GUARD, g),
           slide("slide", GUARD, g, w.get("low", g))]
    return out


def flash(a, slot, t, kind="swoosh", show=0.07):
    """A slash smear on the weapon for a moment around a blow."""
    a.slot_attachment(slot, 0.0, None)
    a.slot_attachment(slot, max(0.0, t - 0.04), kind)
    a.slot_attachment(slot, t + show, None)


COMBO_STEPS = ("attack1", "attack2", "attack3", "attack4")


def open_window(a, lead=0.05, window=0.28):
    """Opens a combo step's chaining window just after its last blow and keeps it open for
    `window` seconds: the recovery after the blow is stretched to fill it. A player tapping
    four or five times a second then chains every step; a press before the window is lost."""
    blows = [t for n, t in a.events if n in ("attack", "attack1", "attack 1")]
    tb = max(blows)
    chuyen = round(tb + lead, 4)
    old_end = a.duration if a.duration is not None else a.keys[-1][0]
    new_end = round(max(old_end, chuyen + window), 4)
    f = (new_end - tb) / (old_end - tb)
    a.keys = [(round(tb + (t - tb) * f, 4) if t > tb else t, p, c) for t, p, c in a.keys]
    a.events = [(n, chuyen if n == "chuyen" else t) for n, t in a.events]
    if a.duration is not None:
        a.duration = new_end
    return a
