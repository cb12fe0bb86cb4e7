"""The 25 regular enemies in nine families, one per animation-name group.

Every family has its own hat, weapon, build and gait. Attacks carry "attack" where the blow lands
(archers: where the arrow leaves the point "attack") and "chuyen" after it: in the combo families
the second attack cuts in at the first one's "chuyen". Enemies walk at the template speed of
1.5 units per second, so planted feet move back at exactly that speed.
"""
from looks import circle, enemy_slots, limb, poly, region
from moves import CROUCH, GUARD, LUNGE, LUNGE_DEEP, NORMAL, SQUASH, STAND, hit_reaction, merge, run_cycle
from fighter import GL, L, R, Step
from rig import Anim

WALK_SPEED = 1.5

# ---- hats (head-bone space: x up from the neck, -y forward) -------------------------------------
BANDANA = poly([(0.24, 0.21), (0.24, -0.21), (0.31, -0.2), (0.31, 0.2)], "D84040")
BANDANA_KNOT = poly([(0.26, 0.18), (0.18, 0.42), (0.26, 0.36), (0.3, 0.2), (0.36, 0.4), (0.32, 0.18)], "D84040")
SPIKES = poly([(0.3, 0.16), (0.52, 0.3), (0.38, 0.08), (0.56, 0.12), (0.4, -0.02), (0.52, -0.1),
               (0.36, -0.1), (0.3, -0.16), (0.36, 0.0)], "F0C040")
MASK = poly([(0.04, -0.21), (0.17, -0.21), (0.16, 0.12), (0.04, 0.1)], "D8D8D8")
CONE = poly([(0.33, -0.2), (0.58, -0.02), (0.33, 0.2)], "E0C078")
BRIM = poly([(0.3, -0.44), (0.36, -0.42), (0.36, 0.42), (0.3, 0.44)], "D0B068")
DOME = poly([(0.22, -0.23), (0.3, -0.22), (0.37, -0.15), (0.41, -0.04), (0.42, 0.06), (0.38, 0.16),
             (0.3, 0.23), (0.22, 0.24)], "B8BEC8")
HORNS = poly([(0.34, -0.14), (0.5, -0.3), (0.6, -0.28), (0.48, -0.24), (0.38, -0.06), (0.38, 0.08),
              (0.48, 0.24), (0.6, 0.3), (0.5, 0.32), (0.34, 0.16)], "F0E8D0")
HOOD = poly([(0.05, 0.23), (0.3, 0.26), (0.44, 0.1), (0.42, -0.08), (0.3, -0.2), (0.26, -0.12),
             (0.32, 0.04), (0.2, 0.12), (0.05, 0.1)], "4A7A40")
NINJA_HOOD = poly([(0.0, 0.22), (0.3, 0.24), (0.41, 0.08), (0.4, -0.1), (0.3, -0.21), (0.27, -0.06),
                   (0.2, -0.21), (0.1, -0.21), (0.12, -0.06), (0.0, -0.08)], "707080")
NINJA_KNOT = poly([(0.25, 0.2), (0.12, 0.45), (0.22, 0.42), (0.28, 0.24), (0.34, 0.48), (0.34, 0.22)], "C83030")
FEATHER = poly([(0.38, 0.12), (0.66, 0.34), (0.62, 0.26), (0.44, 0.1)], "F0F0F0")
HELMET = poly([(0.22, -0.22), (0.38, -0.16), (0.43, 0.0), (0.38, 0.18), (0.22, 0.23)], "B8BEC8")
PLUME = poly([(0.4, 0.0), (0.56, 0.1), (0.6, 0.3), (0.5, 0.45), (0.52, 0.26), (0.42, 0.14)], "D03030")
BUN = circle(0.08, "3A3A3A", x=0.42, y=0.06)
BEADS = poly([(0.0, -0.2), (0.05, -0.22), (0.05, 0.2), (0.0, 0.22)], "C89048")
VIKING = poly([(0.2, -0.24), (0.34, -0.2), (0.42, -0.05), (0.42, 0.08), (0.34, 0.22), (0.2, 0.25)], "B0B6C0")
NASAL = poly([(0.06, -0.2), (0.24, -0.22), (0.24, -0.16), (0.08, -0.16)], "B0B6C0")

# ---- weapons (weapon-bone space) ----------------------------------------------------------------
# Weapons with a sprite family show it (the game swaps the look by map region in these slots);
# the others are flat shapes.
SWORD_SPRITE = region("weapons/enemy/sword_1")
CLUB_SPRITE = region("weapons/enemy/club_1")
PIKE_SPRITE = region("weapons/enemy/pike_1")
AXE_SPRITE = region("weapons/enemy/axe_1")
BOW_SPRITE = region("weapons/enemy/bow_1")
ARROW_SPRITE = region("weapons/enemy/arrow_1")

KNIFE = poly([(0.02, -0.03), (0.4, -0.02), (0.48, 0.02), (0.02, 0.04)], "C8CCD4")
DAGGER = poly([(0.0, -0.03), (0.34, -0.03), (0.42, 0.0), (0.34, 0.03), (0.0, 0.03)], "C8CCD4")
JIAN_GUARD = poly([(0.04, -0.09), (0.09, -0.09), (0.09, 0.09), (0.04, 0.09)], "C09020")
MACE = limb(0.09, "6A4020", x=-0.1, length=0.85)
MACE_HEAD = poly([(0.62, -0.14), (0.72, -0.24), (0.78, -0.14), (0.92, -0.16), (0.86, -0.04), (0.98, 0.02),
                  (0.86, 0.08), (0.92, 0.2), (0.78, 0.16), (0.72, 0.26), (0.64, 0.16), (0.6, 0.02)], "707884")
NINJATO = poly([(0.06, -0.025), (0.78, -0.035), (0.86, 0.01), (0.78, 0.03), (0.06, 0.025)], "B0B8C8")
MONK_STAFF = limb(0.07, "9A6A30", x=-0.8, length=1.7)
GREAT_AXE = limb(0.09, "5A3A1A", x=-0.3, length=1.35)
GREAT_AXE_HEAD = poly([(0.86, 0.05), (1.02, 0.05), (1.06, -0.12), (1.28, -0.42), (1.16, -0.52), (0.98, -0.56),
                       (0.8, -0.52), (0.66, -0.4), (0.82, -0.12)], "7A8494")


def gait(arms, period=0.9, stance=0.6, lift=0.12, hip_y=0.86, bob=0.02, lean=6, scale=1.0, speed=WALK_SPEED):
    return run_cycle("walk", arms, period=period, speed=speed / scale, stance_frac=stance, lift=lift,
                     hip_y=hip_y, bob=bob, lean=lean)


def fall(name, arms_up):
    a = Anim(name)
    a.key(0, "outQuad", **merge(GUARD, hip=(-0.1, 0.8), lean=-10))
    a.key(0.18, "outCubic", hip=(-0.25, 0.55), lean=-55, neck=-15, footL=(0.15, 0.25), footR=(0.3, 0.35),
          armL=(150, 120), armR=(170, 140), **arms_up)
    a.key(0.45, "outBack", hip=(-0.35, 0.18), lean=-80, neck=-5, footL=(0.42, 0.06), footR=(0.56, 0.03),
          toeL=60, toeR=70, armL=(180, 185), armR=(165, 175), **SQUASH)
    a.key(0.6, "linear", **NORMAL)
    return a


def stand_up(name, ready):
    a = Anim(name)
    a.key(0, "outQuad", hip=(-0.35, 0.18), lean=-80, footL=(0.42, 0.06), footR=(0.56, 0.03), toeL=60, toeR=70,
          armL=(180, 185), armR=(165, 175))
    a.key(0.2, "inOutSine", hip=(-0.2, 0.3), lean=-20, neck=10, footL=(0.05, 0.0), footR=(0.3, 0.0), toeL=0,
          toeR=0, armL=(-120, -100), armR=(-110, -95))
    a.key(0.42, "outQuad", **merge(CROUCH, lean=30, hip=(-0.02, 0.5), neck=0, armL=(-100, -60), armR=(-90, -50)))
    a.key(0.7, "linear", **ready)
    return a


class Family:
    def __init__(self, key, names, combo, look, ready, carry, attacks, scale=1.0, gait_kw=None, points=(),
                 head_slot="Creep_head"):
        self.key, self.names, self.combo = key, names, combo
        self.look, self.ready, self.carry, self.attacks = look, ready, carry, attacks
        self.scale, self.gait_kw, self.points, self.head_slot = scale, gait_kw or {}, points, head_slot

    def animations(self, variant_attacks=None):
        r = self.ready
        atk = (variant_attacks or self.attacks)(r)
        walk = gait(self.carry, scale=self.scale, **self.gait_kw)
        walk.name = self.names[0]
        out = [walk, hit_reaction(self.names[1], r, {}, dict(armL=(150, 110), armR=(-40, 90)), dur=0.4),
               fall(self.names[2], {})]
        names = self.names[3:5] if self.combo else self.names[3:4]
        for n, a in zip(names, atk):
            a.name = n
            out.append(a)
        out.append(stand_up(self.names[-1], r))
        return out


def step(ready, wind, strike, follow, t_hit=0.3, dur=0.7, chuyen=None, trail=None, **kw):
    """An enemy blow: slower and more telegraphed than the fighter's."""
    return Step("x", ready, wind, strike, follow, t_wind=t_hit * 0.55, t_hit=t_hit, t_follow=t_hit + 0.14,
                dur=dur, chuyen=chuyen if chuyen is not None else t_hit + 0.12, **kw).anim


# ---- families -----------------------------------------------------------------------------------
def brawler_fists(r):
    return [step(r, merge(r, R(-70, 100), lean=2), merge(r, R(2, 0), lean=16, hip=(0.08, 0.8)), merge(r, R(-5, 5))),
            step(r, merge(r, L(-80, 110), lean=0), merge(r, L(2, 2), lean=18, hip=(0.1, 0.78)), merge(r, L(-5, 5)),
                 t_hit=0.26, dur=0.6)]


def brawler_club(r):
    return [step(r, merge(r, R(130, 110, 150), lean=-6), merge(r, R(-20, -30, -30), lean=18, hip=(0.08, 0.78)),
                 merge(r, R(-50, -70, -80))),
            step(r, merge(r, R(-70, -100, -150), lean=16), merge(r, R(40, 60, 80), lean=-2), merge(r, R(70, 100, 120)),
                 t_hit=0.28, dur=0.62)]


def brawler_knife(r):
    return [step(r, merge(r, R(-140, -20, 0), hip=(-0.1, 0.8)), merge(LUNGE, R(0, 0, 0)), merge(LUNGE, R(-5, 0, 0)),
                 t_hit=0.28),
            step(r, merge(r, R(120, 100, 120), lean=-4), merge(r, R(-30, -40, -50), lean=18, hip=(0.08, 0.78)),
                 merge(r, R(-50, -70, -80)), t_hit=0.26, dur=0.6)]


def runner_attacks(r):
    return [step(r, merge(r, R(140, 160, 170), L(-60, 40), lean=10),
                 merge(LUNGE, R(-20, -30, -40), L(-120, -60), lean=26), merge(LUNGE, R(-50, -70, -80)),
                 t_hit=0.22, dur=0.52),
            step(r, merge(r, L(140, 160, 170), R(-60, 40), lean=10),
                 merge(LUNGE, L(-20, -30, -40), R(-120, -60), lean=26), merge(LUNGE, L(-50, -70, -80)),
                 t_hit=0.2, dur=0.5)]


def swordsman_attacks(r):
    return [step(r, merge(r, R(150, 120, 165), lean=-4), merge(r, R(-15, -10, -20), L(-120, -80), lean=16,
                                                                hip=(0.1, 0.78), footR=(0.42, 0.0)),
                 merge(r, R(-55, -70, -95), hip=(0.1, 0.78), footR=(0.42, 0.0)), trail=None),
            step(r, merge(r, R(-150, -20, 0), hip=(-0.1, 0.78)), merge(LUNGE_DEEP, R(0, 0, 0), L(-160, -170)),
                 merge(LUNGE_DEEP, R(2, 2, 2), L(-160, -170)), t_hit=0.3, dur=0.68)]


def brute_attacks(r):
    return [step(r, merge(STAND, R(110, 130, 160), L(100, 120), hip=(-0.04, 0.92), lean=-10),
                 merge(LUNGE, R(-40, -50, -60), L(-60, -70)), merge(LUNGE, R(-45, -55, -65), L(-60, -70)),
                 t_hit=0.4, dur=0.85, squash=True),
            step(r, merge(r, R(-120, -150, -170), lean=16), merge(r, R(10, 20, 30), L(-120, -60), lean=-4),
                 merge(r, R(60, 80, 100)), t_hit=0.36, dur=0.78)]


def ninja_attacks(r):
    return [step(r, merge(r, R(-100, -150, -175), lean=20, hip=(-0.04, 0.7)),
                 merge(LUNGE, R(30, 60, 70), L(-130, -90), lean=6), merge(LUNGE, R(70, 100, 110)),
                 t_hit=0.22, dur=0.5),
            step(r, merge(r, R(140, 110, 160), lean=-6),
                 merge(LUNGE_DEEP, R(-20, -20, -30), L(-160, -170)), merge(LUNGE_DEEP, R(-50, -70, -90)),
                 t_hit=0.24, dur=0.52)]


def archer_attacks(r):
    """Draw, aim, loose from the point "attack" at the bow hand, then nock again (a loop)."""
    a = Anim("x")
    aim_l = L(0, 2, 0)
    a.key(0, "inOutSine", **merge(r))
    a.key(0.3, "inOutSine", **merge(r, aim_l, R(-30, 20, 0), lean=-2))
    a.key(0.45, "inOutSine", **merge(r, aim_l, R(-120, 10, 0), lean=-2))
    a.key(0.7, "inQuad", **merge(r, aim_l, R(-182, -2, 0), lean=-4, hip=(-0.04, 0.84)))
    a.key(0.76, "outCubic", **merge(r, L(2, 4, 2), R(-170, -150, 0), lean=-8, hip=(-0.06, 0.84)))
    a.key(1.0, "inOutSine", **merge(r, aim_l, R(-120, -100, 0)))
    a.key(1.2, "linear", **merge(r))
    a.slot_attachment("weapon", 0.0, "weapon").slot_attachment("weapon", 0.74, None)
    a.slot_attachment("weapon", 1.0, "weapon")
    a.event("attack", 0.74).event("chuyen", 0.9)
    return [a]


def spearman_attacks(r):
    """A two-beat thrust played in a loop."""
    a = Anim("x")
    a.key(0, "outQuad", **r)
    a.key(0.3, "inCubic", **merge(r, R(-150, -40, 4), GL(-0.45), hip=(-0.14, 0.8), lean=2))
    a.key(0.42, "outCubic", **merge(LUNGE, R(-10, 0, 0), GL(-0.5)))
    a.key(0.62, "inOutSine", **merge(LUNGE, R(-8, 2, 2), GL(-0.5)))
    a.key(0.9, "linear", **r)
    a.event("attack", 0.42).event("chuyen", 0.6)
    return [a]


def monk_attacks(r):
    return [step(r, merge(r, R(115, 95, 140), GL(-0.4), lean=-4), merge(LUNGE, R(-25, -30, -30), GL(-0.45)),
                 merge(LUNGE, R(-40, -50, -55), GL(-0.45)), t_hit=0.28, dur=0.62),
            step(r, merge(CROUCH, R(-140, -160, 170), GL(-0.4)),
                 merge(CROUCH, R(-45, -25, -12), GL(-0.4), hip=(0.1, 0.5), lean=30, footR=(0.5, 0.0)),
                 merge(CROUCH, R(-40, -20, -6), GL(-0.4), hip=(0.1, 0.5), lean=30, footR=(0.5, 0.0)),
                 t_hit=0.3, dur=0.66)]


def giant_attacks(r):
    a = Anim("x")
    a.key(0, "outQuad", **r)
    a.key(0.45, "inCubic", **merge(STAND, R(110, 125, 160), L(100, 115), hip=(-0.06, 0.9), lean=-12))
    a.key(0.6, "outBack", **merge(LUNGE_DEEP, R(-45, -55, -60), L(-60, -70), **SQUASH))
    a.key(0.85, "inOutSine", **merge(LUNGE_DEEP, R(-48, -58, -62), L(-62, -72), **NORMAL))
    a.key(1.2, "linear", **r)
    a.event("attack", 0.6).event("chuyen", 0.8)
    return [a]


def swing(amount=40, bend=60):
    def f(ph):
        return dict(armL=(-90 + amount * ph, -90 + amount * ph + bend),
                    armR=(-90 - amount * ph, -90 - amount * ph + bend), wpL=None, wpR=None)
    return f


A = ["Cr_Walk", "Cr_hit", "CR_nga", "Cr_attack", "Cr_attack_2", "CR_dung len"]
FAMILIES = {
    "brawler": Family("brawler", A, True, dict(hat=BANDANA, hat2=BANDANA_KNOT, weapon_r=None),
                      merge(GUARD, R(-35, 75), L(-20, 80)), swing(), brawler_fists),
    "runner": Family("runner", ["Chay_Walk", "Chay_hit", "Chay_nga", "Chay_attack", "Chay_attack2", "Chay_dung len"],
                     True, dict(hat=SPIKES, hat2=MASK, weapon_r=DAGGER, weapon_l=DAGGER),
                     merge(GUARD, R(-60, -20, -30), L(-40, -10, -20), hip=(0.0, 0.74), lean=22),
                     lambda ph: dict(armL=(-150 + 20 * ph, -170), armR=(-160 - 20 * ph, -175), wpL=None, wpR=None),
                     runner_attacks, gait_kw=dict(period=0.6, stance=0.5, lift=0.2, hip_y=0.8, lean=20)),
    "swordsman": Family("swordsman", ["Cr_Walk", "Cr_hit", "Cr_nga", "Cr_attack_1", "Cr_attack_2", "Cr_dung len"],
                        True, dict(hat=CONE, hat2=BRIM, weapon_r=SWORD_SPRITE),
                        merge(GUARD, R(-70, 10, 40), L(-40, 10)),
                        lambda ph: merge(R(-80 - 8 * ph, -60, -20), L(-90 + 35 * ph, -30 + 35 * ph)),
                        swordsman_attacks),
    "brute": Family("brute", ["Cr_walk", "CR_hit", "Cr_nga", "Cr_attack_1", "Cr_attack_2", "Cr_dung day"], True,
                    dict(hat=DOME, hat2=HORNS, weapon_r=MACE, weapon_r_fx=MACE_HEAD, limb_scale=1.35, body_width=0.32),
                    merge(GUARD, R(-60, 40, 70), L(-40, 20), lean=12),
                    lambda ph: merge(R(-50 + 6 * ph, 50 + 6 * ph, 80), L(-90 + 30 * ph, -40 + 30 * ph)),
                    brute_attacks, scale=1.15, gait_kw=dict(period=1.1, stance=0.62, lift=0.1, bob=0.035, lean=10)),
    "ninja": Family("ninja", ["Cr_Walk", "Cr_hit", "CR_nga", "Cr_attack", "Cr_attack2", "CR_dung len"], True,
                    dict(hat=NINJA_HOOD, hat2=NINJA_KNOT, weapon_r=NINJATO, head_color="E8E8F0"),
                    merge(GUARD, R(-100, -150, -175), L(-30, 50), hip=(-0.02, 0.72), lean=22),
                    lambda ph: merge(R(-120, -160, -175), L(-90 + 40 * ph, -30 + 40 * ph)),
                    ninja_attacks, head_slot="en", gait_kw=dict(period=0.7, stance=0.55, lift=0.16, hip_y=0.78, lean=18)),
    "archer": Family("archer", ["Cr_Walk", "Cr_hit", "CR_nga", "Cr_attack", "CR_dung len"], False,
                     dict(hat=HOOD, hat2=FEATHER, weapon_r=ARROW_SPRITE, weapon_l=BOW_SPRITE),
                     merge(GUARD, R(-80, -40, 0), L(-70, -40, 0), lean=4),
                     lambda ph: merge(R(-90 - 30 * ph, -40 - 30 * ph, 0), L(-80 + 10 * ph, -60, 0)),
                     archer_attacks, points=(("attack", "handL", 0.12, 0.0),)),
    "spearman": Family("spearman", ["Cr_walk", "CR_hit", "Cr_nga", "Cr_attack_3", "Cr_dung day"], False,
                       dict(hat=HELMET, hat2=PLUME, weapon_r=PIKE_SPRITE),
                       merge(GUARD, R(-80, -10, 8), GL(-0.5), footL=(-0.3, 0.0), footR=(0.3, 0.0)),
                       lambda ph: merge(R(-85 + 6 * ph, -15 + 6 * ph, 60), GL(-0.45)),
                       spearman_attacks),
    "monk": Family("monk", ["walk", "hit", "down", "attack1", "attack2", "up"], True,
                   dict(hat=BUN, hat2=BEADS, weapon_r=MONK_STAFF),
                   merge(GUARD, R(-55, 5, 20), GL(-0.42)),
                   lambda ph: merge(R(-60 + 8 * ph, 0 + 8 * ph, 15), GL(-0.42)), monk_attacks),
    "giant": Family("giant", ["walk", "hit", "down", "attack1", "up"], False,
                    dict(hat=VIKING, hat2=NASAL, weapon_r=AXE_SPRITE, limb_scale=1.4,
                         body_width=0.34),
                    merge(GUARD, R(-60, 30, 60), L(-40, 20), lean=10),
                    lambda ph: merge(R(-50 + 6 * ph, 40 + 6 * ph, 70), L(-90 + 30 * ph, -40 + 30 * ph)),
                    giant_attacks, scale=1.3, gait_kw=dict(period=1.2, stance=0.62, lift=0.1, bob=0.04, lean=10)),
}

# type id -> (family, variant weapon for the brawlers)
TYPES = {}
for t in range(0, 3):
    TYPES[t] = "brawler"
for fam, ids in (("runner", (3, 4, 5)), ("swordsman", (6, 7, 8)), ("brute", (9, 10, 11)), ("ninja", (12, 13, 14)),
                 ("archer", (15, 16, 17)), ("spearman", (18,)), ("monk", (19, 20, 21)), ("giant", (22, 23, 24))):
    for t in ids:
        TYPES[t] = fam

BRAWLER_VARIANTS = {0: (None, brawler_fists), 1: (CLUB_SPRITE, brawler_club), 2: (KNIFE, brawler_knife)}


def enemy(type_id):
    """(slots, skins, animations, points, scale) of regular enemy `type_id`."""
    fam = FAMILIES[TYPES[type_id]]
    look = dict(fam.look)
    attacks = None
    if fam.key == "brawler":
        weapon, attacks = BRAWLER_VARIANTS[type_id]
        look["weapon_r"] = weapon
    slots, skins = enemy_slots(fam.head_slot, **look)
    return slots, skins, fam.animations(attacks), fam.points, fam.scale

