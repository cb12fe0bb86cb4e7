"""The fighter's ten weapon arts: twelve animations each with the events the fighter reacts to.

Event rules the game relies on: every combo step carries "attack" where its blow lands and
"chuyen" after it, when the next press may chain; skills carry one "attack" per blow; the cloud
sword's fourth step throws its blade with "attack 1"; the crossbow's stock bash is a plain close
blow "attack1". Skills that start a timed routine (sword and cloud sword skill 2, pike skill 2,
the zed's summon) and the sword's skills, which drive the tutorial, carry exactly one "attack".
"""
from weapons_a import claw, fists, guandao, staff, sword
from weapons_b import axe, cloudsword, crossbow, pike, zed

PLAYERS = {0: fists, 1: staff, 2: claw, 3: guandao, 4: sword, 5: cloudsword, 6: crossbow, 7: pike,
           8: axe, 9: zed}
