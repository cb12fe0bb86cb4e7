"""Slots and attachments: the ink look of the fighter, its ten weapons, the enemies' parts."""

INK = "151515"
LIMB_ARM = 0.15
LIMB_LEG = 0.18
LIMB_BODY = 0.2
HEAD_R = 0.2


def limb(width, color=INK, x=None, length=None, rotation=None):
    a = {"width": width, "color": color}
    if x is not None:
        a["x"] = x
    if length is not None:
        a["length"] = length
    if rotation is not None:
        a["rotation"] = rotation
    return a


def region(sprite):
    """A sprite drawn at its natural size with its grip (pivot) on the bone's origin."""
    return {"type": "region", "sprite": sprite}


def circle(r, color=INK, x=0.0, y=0.0, stroke=0.0):
    a = {"type": "circle", "radius": r, "color": color}
    if x:
        a["x"] = x
    if y:
        a["y"] = y
    if stroke:
        a["stroke"] = stroke
    return a


def poly(points, color):
    return {"type": "polygon", "color": color, "points": [[round(x, 3), round(y, 3)] for x, y in points]}


# ---- weapons ---------------------------------------------------------------------------------
# Each weapon: bone lengths, attachments in the weapon bones' space (x along the weapon from the
# grip), and its named points. "weapon"/"weapon_fx" sit on the front hand, "weapon2"/"weapon2_fx"
# on the back hand.

def _blade(x0, x1, w0, w1, tip=0.12):
    return [(x0, -w0), (x1 - tip, -w1), (x1, 0.0), (x1 - tip * 0.6, w1), (x0, w0)]


WEAPONS = {
    0: {  # bare fists with red wraps
        "name": "fists", "accent": "E03030", "len": (0.1, 0.1), "sprite": "fist", "both": True,
        "weapon": circle(0.1, "E03030"), "weapon2": circle(0.1, "E03030"),
        "weapon_fx": poly([(-0.02, 0.03), (-0.2, 0.09), (-0.16, 0.0), (-0.02, -0.02)], "E03030"),
    },
    1: {  # staff, held in the middle
        "name": "staff", "accent": "E0A030", "len": (0.9, 0.1), "tip": 1.04, "sprite": "staff",
        "weapon": limb(0.075, "A0622A", x=-0.8, length=1.75),
        "weapon_fx": poly([(0.82, -0.05), (0.97, -0.05), (0.97, 0.05), (0.82, 0.05)], "F2C040"),
        "weapon2_fx": None,
    },
    2: {  # claws on both hands
        "name": "claw", "accent": "20C8A0", "len": (0.45, 0.45), "tip": 0.59, "sprite": "claw", "both": True,
        "weapon": poly([(0.0, -0.05), (0.25, -0.1), (0.48, -0.02), (0.3, -0.04), (0.5, 0.06),
                        (0.3, 0.03), (0.42, 0.13), (0.2, 0.06), (0.0, 0.06)], "20C8A0"),
        "weapon2": poly([(0.0, -0.05), (0.25, -0.1), (0.48, -0.02), (0.3, -0.04), (0.5, 0.06),
                         (0.3, 0.03), (0.42, 0.13), (0.2, 0.06), (0.0, 0.06)], "18A080"),
    },
    3: {  # guan dao: long pole with a crescent blade
        "name": "guandao", "accent": "D03020", "len": (1.25, 0.1), "tip": 1.63, "sprite": "guandao",
        "weapon": limb(0.07, "6A2A1A", x=-0.55, length=1.6),
        "weapon_fx": poly([(0.95, -0.04), (1.2, -0.12), (1.48, -0.06), (1.62, 0.12), (1.5, 0.2),
                           (1.35, 0.1), (1.05, 0.06)], "E8C040"),
        "weapon2_fx": None,
    },
    4: {  # sword
        "name": "sword", "accent": "3A6CE0", "len": (1.05, 0.1), "tip": 0.94, "sprite": "sword",
        "weapon": poly(_blade(0.1, 1.1, 0.035, 0.045, 0.16), "DCE2EC"),
        "weapon_fx": poly([(-0.1, -0.03), (0.06, -0.03), (0.06, -0.1), (0.1, -0.1), (0.1, 0.1),
                           (0.06, 0.1), (0.06, 0.03), (-0.1, 0.03)], "2A4FB0"),
    },
    5: {  # cloud sword: a broad white blade wrapped in a cyan cloud
        "name": "cloudsword", "accent": "30C8FF", "len": (1.15, 0.1), "tip": 0.94, "sprite": "cloudsword",
        "weapon": poly([(0.1, -0.08), (0.9, -0.12), (1.25, 0.0), (0.95, 0.13), (0.1, 0.08)], "C0EEFF"),
        "weapon_fx": poly([(0.0, -0.14), (0.1, -0.19), (0.2, -0.12), (0.3, -0.15), (0.38, -0.04), (0.3, 0.06),
                           (0.2, 0.02), (0.1, 0.12), (0.02, 0.05)], "20A8F0"),
    },
    6: {  # crossbow, held level with both hands
        "name": "crossbow", "accent": "E08A20", "len": (0.75, 0.1), "sprite": "crossbow",
        "weapon": poly([(-0.25, -0.05), (0.75, -0.03), (0.75, 0.03), (-0.1, 0.05), (-0.3, 0.0)],
                       "8A5A2A"),
        "weapon_fx": poly([(0.55, 0.0), (0.4, 0.36), (0.47, 0.37), (0.64, 0.02), (0.64, -0.02),
                           (0.47, -0.37), (0.4, -0.36)], "E08A20"),
        "points": [("attackOfCross", "weaponR", 0.8, 0.03), ("pointAtk", "weaponR", 0.8, 0.03)],
    },
    7: {  # pike with tassel
        "name": "pike", "accent": "E02040", "len": (1.6, 0.1), "tip": 1.62, "sprite": "pike",
        "weapon": limb(0.065, "7A5230", x=-0.85, length=2.35),
        "weapon_fx": poly([(1.45, -0.07), (1.6, -0.06), (1.9, 0.0), (1.6, 0.06), (1.45, 0.07),
                           (1.48, 0.0)], "D8DCE4"),
        "weapon2_fx": None,
    },
    8: {  # axe with a big head
        "name": "axe", "accent": "E04A20", "len": (0.95, 0.1), "tip": 0.89, "sprite": "axe",
        "weapon": limb(0.08, "6A4020", x=-0.15, length=1.1),
        "weapon_fx": poly([(0.62, 0.03), (0.72, 0.3), (0.98, 0.36), (1.04, 0.05), (1.0, -0.3),
                           (0.76, -0.28), (0.62, -0.04)], "8E98A8"),
    },
    9: {  # zed: wrist blades on both forearms
        "name": "zed", "accent": "8A40F0", "len": (0.6, 0.6), "tip": 0.92, "sprite": "zed", "both": True,
        "weapon": poly([(-0.08, -0.04), (0.45, -0.06), (0.68, 0.02), (0.45, 0.06), (-0.08, 0.05)],
                       "8A40F0"),
        "weapon2": poly([(-0.08, -0.04), (0.45, -0.06), (0.68, 0.02), (0.45, 0.06), (-0.08, 0.05)],
                        "6A30C0"),
        "points": [("AttackZed", "handR", 0.3, 0.0), ("pointAtk", "handR", 0.3, 0.0)],
    },
}


def swoosh(tip, sweep, color, inner=0.45, n=8):
    """A smear behind a swung blade: the band it swept through over the last `sweep` degrees."""
    import math
    outer = [(tip * math.cos(math.radians(sweep * i / n)), tip * math.sin(math.radians(sweep * i / n)))
             for i in range(n + 1)]
    inn = [(tip * inner * math.cos(math.radians(sweep * i / n * 0.7)),
            tip * inner * math.sin(math.radians(sweep * i / n * 0.7))) for i in range(n, -1, -1)]
    return poly(outer + inn, color + "70")


def player_slots(wid, ghost=False):
    """Back-to-front slots and the default skin of a fighter with weapon wid."""
    wdef = WEAPONS[wid]
    accent = wdef["accent"]
    ink = INK
    slots, skin, ink_skin = [], {}, {}

    def add(name, bone_name, att_name, att):
        if att is None:
            return
        slots.append({"name": name, "bone": bone_name, "attachment": att_name})
        skin[name] = {att_name: att}

    def weapon_slot(name, bone_name, ink_look, ink_fx, sprite_here):
        # The game swaps the sprite by upgrade level in this slot; the "ink" skin draws the
        # weapon as flat shapes instead (the accent part lives only in that skin).
        if sprite_here:
            slots.append({"name": name, "bone": bone_name, "attachment": "weapon"})
            skin[name] = {"weapon": region("weapons/player/%s_1" % wdef["sprite"])}
            if ink_look is not None:
                ink_skin[name] = {"weapon": ink_look}
        if ink_fx is not None:
            slots.append({"name": name + "_fx", "bone": bone_name, "attachment": "fx"})
            ink_skin[name + "_fx"] = {"fx": ink_fx}

    add("upperArmL", "upperArmL", "limb", limb(LIMB_ARM, ink))
    add("lowerArmL", "lowerArmL", "limb", limb(LIMB_ARM, ink))
    weapon_slot("weapon2", "weaponL", wdef.get("weapon2"), wdef.get("weapon2_fx"), wdef.get("both"))
    add("handL", "handL", "fist", circle(0.085, ink))
    add("thighL", "thighL", "limb", limb(LIMB_LEG, ink))
    add("shinL", "shinL", "limb", limb(LIMB_LEG, ink))
    add("footL", "footL", "limb", limb(0.15, ink, x=-0.03, length=0.2))
    add("body", "spine", "torso", limb(LIMB_BODY, ink, x=-0.06, length=0.62))
    add("neck", "neck", "limb", limb(0.12, ink))
    add("scarf", "neck", "scarf", poly([(-0.02, 0.03), (-0.12, 0.34), (-0.05, 0.3), (0.0, 0.12),
                                         (0.06, -0.03)], accent))
    add("head", "head", "head", circle(HEAD_R, ink, x=0.19))
    add("band", "head", "band", poly([(0.17, -0.2), (0.23, -0.2), (0.23, 0.2), (0.17, 0.2)], accent))
    add("thighR", "thighR", "limb", limb(LIMB_LEG, ink))
    add("shinR", "shinR", "limb", limb(LIMB_LEG, ink))
    add("footR", "footR", "limb", limb(0.15, ink, x=-0.03, length=0.2))
    tip = wdef.get("tip")
    if tip:
        slots.append({"name": "trail", "bone": "weaponR"})
        skin["trail"] = {"swoosh_down": swoosh(tip, 55, accent), "swoosh_up": swoosh(tip, -55, accent)}
    weapon_slot("weapon", "weaponR", wdef.get("weapon"), wdef.get("weapon_fx"), True)
    add("upperArmR", "upperArmR", "limb", limb(LIMB_ARM, ink))
    add("lowerArmR", "lowerArmR", "limb", limb(LIMB_ARM, ink))
    add("handR", "handR", "fist", circle(0.085, ink))
    if ghost:
        # The shadow: every part in one translucent dark violet.
        for sl in slots:
            sl["color"] = "3A2A5AC8"
    return slots, {"default": skin, "ink": ink_skin}


# ---- enemies -----------------------------------------------------------------------------------
PALE = "EDEDED"

TINTED = ["Creep_leg", "Creep_leg2", "Creep_leg3", "Creep_leg4", "Creep_mu", "Creep_mu2",
          "Creep_hand", "Creep_hand2", "Creep_hand3", "Creep_hand4", "Creep_hand5", "Creep_hand6"]


def enemy_slots(head_slot, hat, hat2, weapon_r, weapon_l=None, weapon_r_fx=None, head_color=PALE,
                limb_scale=1.0, body_width=LIMB_BODY, fist_color=PALE, weapon_l_fx=None):
    """Back-to-front slots of an enemy: the 13 tinted slots (head, four legs, two hat parts, six
    arm parts) keep these exact names because the game tints them blue or orange by name."""
    slots, skin = [], {}

    def add(name, bone_name, att_name, att):
        if att is None and not name.startswith("Creep_") and name != head_slot:
            return
        slots.append({"name": name, "bone": bone_name, "attachment": att_name if att is not None else None})
        if att is not None:
            skin[name] = {att_name: att}
        if att is None:
            del slots[-1]["attachment"]

    arm = LIMB_ARM * limb_scale
    leg = LIMB_LEG * limb_scale
    add("Creep_hand", "upperArmL", "limb", limb(arm))
    add("Creep_hand2", "lowerArmL", "limb", limb(arm))
    add("weapon2", "weaponL", "weapon2", weapon_l)
    add("weapon2_fx", "weaponL", "weapon2_fx", weapon_l_fx)
    add("Creep_hand5", "handL", "fist", circle(0.09 * limb_scale, fist_color))
    add("Creep_hand5_line", "handL", "ring", circle(0.09 * limb_scale, INK, stroke=0.035))
    add("Creep_leg", "thighL", "limb", limb(leg))
    add("Creep_leg2", "shinL", "limb", limb(leg))
    add("footL", "footL", "limb", limb(0.15 * limb_scale, x=-0.03, length=0.2))
    add("body", "spine", "torso", limb(body_width, x=-0.06, length=0.62))
    add("neck", "neck", "limb", limb(0.12))
    add(head_slot, "head", "head", circle(HEAD_R, head_color, x=0.19))
    add("head_line", "head", "ring", circle(HEAD_R, INK, x=0.19, stroke=0.05))
    add("eye", "head", "eye", poly([(0.25, -0.08), (0.28, -0.19), (0.21, -0.18), (0.2, -0.09)], INK))
    add("Creep_mu", "head", "hat", hat)
    add("Creep_mu2", "head", "hat2", hat2)
    add("Creep_leg3", "thighR", "limb", limb(leg))
    add("Creep_leg4", "shinR", "limb", limb(leg))
    add("footR", "footR", "limb", limb(0.15 * limb_scale, x=-0.03, length=0.2))
    add("weapon", "weaponR", "weapon", weapon_r)
    add("weapon_fx", "weaponR", "weapon_fx", weapon_r_fx)
    add("Creep_hand3", "upperArmR", "limb", limb(arm))
    add("Creep_hand4", "lowerArmR", "limb", limb(arm))
    add("Creep_hand6", "handR", "fist", circle(0.09 * limb_scale, fist_color))
    add("Creep_hand6_line", "handR", "ring", circle(0.09 * limb_scale, INK, stroke=0.035))
    return slots, {"default": skin}
