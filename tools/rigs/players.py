"""The fighter's ten weapon arts: twelve animations each with the events the fighter reacts to.

Event rules the game relies on: every combo step carries "attack" where its blow lands and
"chuyen" after it, when the next press may chain; skills carry one "attack" per blow; the cloud
sword's fourth step throws its blade with "attack 1"; the crossbow's stock bash is a plain close
blow "attack1". Skills that start a timed routine (sword and cloud sword skill 2, pike skill 2,
the zed's summon) and the sword's skills, which drive the tutorial, carry exactly one "attack".
Steps 1-4 open their chaining window just after the blow and keep it open long enough for a
tapping player (fighter.open_window).
"""
from fighter import COMBO_STEPS, open_window
from weapons_a import claw, fists, guandao, staff, sword
from weapons_b import axe, cloudsword, crossbow, pike, zed


def _with_windows(build):
    def built():
        w, anims = build()
        return w, [open_window(a) if a.name in COMBO_STEPS else a for a in anims]
    return built


PLAYERS = {i: _with_windows(b) for i, b in
           {0: fists, 1: staff, 2: claw, 3: guandao, 4: sword, 5: cloudsword, 6: crossbow, 7: pike,
            8: axe, 9: zed}.items()}
