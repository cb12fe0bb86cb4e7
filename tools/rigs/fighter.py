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
