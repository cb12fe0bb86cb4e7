"""Shop level icons, the fighter's and the enemies' weapon skins, the skill buttons, the
speed button faces, the potions, the dog and the sword stuck in the ground."""
import math

from svg import INK, Svg, save
from weapons import ENEMY_TIERS, TIERS, WEAPONS, glow

# (shop stem, weapon, letters or digits) in weapon-index order
SHOP = [
    ("icon_nam dam ", "fist", "abcde"),
    ("items_stick", "staff", "12345"),
    ("items_claw", "claw", "12345"),
    ("items_dai dao", "guandao", "12345"),
    ("icon_kiem ", "sword", "abcde"),
    ("icon_dao ", "cloudsword", "abcde"),
    ("icon_cung ", "crossbow", "abcde"),
    ("items_kich", "pike", "12345"),
    ("items_axe", "axe", "12345"),
    ("items_zed", "zed", "12345"),
]
SKILL_KEYS = ["none", "gay", "vuot", "daoto", "kiem", "daonho", "cung", "kich", "axe", "zed"]

# world length scale of each weapon skin (canonical units -> SVG px, 100 px = 1 unit)
WORLD_SCALE = dict(fist=0.6, staff=1.0, claw=0.8, guandao=0.95, sword=0.9, cloudsword=0.9, crossbow=0.9,
                   pike=0.95, axe=0.95, zed=0.85, club=0.9, bow=0.9, arrow=0.7)
# where the hand holds each weapon, canonical units
GRIP = dict(fist=(0, 0), staff=(0, 0), claw=(-19, 0), guandao=(-40, 0), sword=(-35, 0), cloudsword=(-35, 0),
            crossbow=(-30, 8), pike=(-40, 0), axe=(-30, 0), zed=(-38, 0), club=(-35, 0), bow=(13, 0), arrow=(0, 0))


def fit(ext, angle, box, margin, thick=1.0):
    """Scale and translate that fit the rotated extent into a box x box square."""
    x0, y0, x1, y1 = ext
    y0, y1 = y0 * thick, y1 * thick
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)
    xs, ys = [], []
    for x, y in ((x0, y0), (x1, y0), (x0, y1), (x1, y1)):
        xs.append(x * ca - y * sa)
        ys.append(x * sa + y * ca)
    w, h = max(xs) - min(xs), max(ys) - min(ys)
    k = (box - 2 * margin) / max(w, h)
    cx, cy = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    return k, cx, cy


# long thin weapons are drawn fatter on icons so they read at phone size
THICK = dict(staff=2.2, guandao=1.7, pike=1.9, zed=1.3, sword=1.3, cloudsword=1.2, axe=1.15)


def place(d, weapon, tier, lv, cx, cy, size, angle, outline, margin=0):
    draw, ext = WEAPONS[weapon]
    th = THICK.get(weapon, 1.0)
    k, ox, oy = fit(ext, angle, size, margin, th)
    d.g("translate(%.2f %.2f) scale(%.4f) rotate(%.1f) scale(1 %.2f)" % (cx - ox * k, cy - oy * k, k, angle, th))
    draw(d, tier, outline / k / (th ** 0.5), lv)
    d.end()


def sparkle(d, x, y, r, colour="#fffbe0", op=1.0):
    d.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        x, y - r, x + r * 0.15, y - r * 0.15, x + r, y, x + r * 0.15, y + r * 0.15, x, y + r,
        x - r * 0.15, y + r * 0.15, x - r, y, x - r * 0.15, y - r * 0.15, x, y - r), fill=colour, opacity=op)


def rays(d, cx, cy, r0, r1, n, colour, op, phase=0):
    for i in range(n):
        a = 2 * math.pi * i / n + phase
        b = a + math.pi / n * 0.5
        c = a - math.pi / n * 0.5
        d.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (cx + r0 * math.cos(a), cy + r0 * math.sin(a),
                                                      cx + r1 * math.cos(b), cy + r1 * math.sin(b),
                                                      cx + r1 * math.cos(c), cy + r1 * math.sin(c)),
               fill=colour, opacity=op)


def shop_icons():
    for stem, weapon, marks in SHOP:
        for i, m in enumerate(marks):
            t = TIERS[i]
            d = Svg(128, 128)
            glow(d, 64, 64, 62, t["glow"], 0.7 + 0.06 * i)
            if i == 4:
                rays(d, 64, 64, 18, 64, 12, "#fff2b0", 0.35)
            angle = -45 if weapon not in ("fist", "claw", "crossbow") else (-20 if weapon != "crossbow" else -35)
            place(d, weapon, t, i + 1, 64, 64, 128, angle, 4.2, margin=9)
            if i >= 2:
                sparkle(d, 100, 26, 7 + i)
            if i >= 3:
                sparkle(d, 26, 100, 5 + i, op=0.9)
            save(stem + m, d)


def weapon_skins():
    notes = []
    for _, weapon, _ in SHOP:
        for i in range(5):
            notes.append(skin("weapons/player/%s_%d" % (weapon, i + 1), weapon, TIERS[i], i + 1))
    for weapon in ("sword", "club", "pike", "axe", "bow", "arrow"):
        for i in range(5):
            notes.append(skin("weapons/enemy/%s_%d" % (weapon, i + 1), weapon, ENEMY_TIERS[i], i + 1))
    return notes


# in the world the thin weapons are drawn a little fatter than true, so they read next to the
# bold limbs of the figures
SKIN_THICK = dict(staff=1.4, guandao=1.3, pike=1.35, sword=1.25, cloudsword=1.2, zed=1.2, axe=1.1, club=1.2,
                  arrow=1.3)


def skin(name, weapon, tier, lv):
    draw, (x0, y0, x1, y1) = WEAPONS[weapon]
    k = WORLD_SCALE[weapon]
    ky = k * SKIN_THICK.get(weapon, 1.0)
    pad = 4
    w, h = (x1 - x0) * k + 2 * pad, (y1 - y0) * ky + 2 * pad
    d = Svg(round(w), round(h))
    d.g("translate(%.2f %.2f) scale(%.3f %.3f)" % (pad - x0 * k, pad - y0 * ky, k, ky))
    draw(d, tier, 3.0 / ((k * ky) ** 0.5), lv)
    d.end()
    save(name, d)
    gx, gy = GRIP[weapon]
    return (name, round(w), round(h), (pad + (gx - x0) * k) / round(w), (pad + (gy - y0) * ky) / round(h))


def round_button_base(d, r_out, inner_stops, rim=("#fff1a0", "#f5b82a", "#b8740c")):
    c = d.w / 2
    d.circle(c, c + 4, r_out, fill="#000000", opacity=0.28)
    d.circle(c, c, r_out, fill=INK)
    d.circle(c, c, r_out - 4, fill=d.lin([(0, rim[0]), (0.5, rim[1]), (1, rim[2])]))
    d.circle(c, c, r_out - 11, fill=INK)
    d.circle(c, c, r_out - 13, fill=d.rad(inner_stops, 0.5, 0.38, 0.62))
    d.ellipse(c, c - (r_out - 13) * 0.55, (r_out - 13) * 0.7, (r_out - 13) * 0.32, fill="#ffffff", opacity=0.14)


def skill_buttons():
    for slot in (1, 2):
        for wi, key in enumerate(SKILL_KEYS):
            weapon = SHOP[wi][1]
            d = Svg(140, 140)
            if slot == 1:
                round_button_base(d, 68, [(0, "#5fb0e0"), (0.6, "#1f5f96"), (1, "#0f2a48")])
                # a crescent swoosh behind the weapon
                d.path("M30 88 C34 46 70 24 108 30 C78 38 52 58 44 96 Z", fill="#e8f6ff", opacity=0.55)
                d.path("M40 100 C46 72 66 54 94 48 C72 60 58 76 52 104 Z", fill="#ffffff", opacity=0.35)
            else:
                round_button_base(d, 68, [(0, "#ff8a5a"), (0.55, "#b3203a"), (1, "#4a0c24")])
                rays(d, 70, 70, 10, 56, 10, "#ffe08a", 0.22)
                d.path("M28 50 L112 34 L108 42 L30 56 Z", fill="#fff6d0", opacity=0.75)
                d.path("M34 106 L116 84 L112 92 L36 112 Z", fill="#fff6d0", opacity=0.55)
            tier = dict(TIERS[1] if slot == 1 else TIERS[4])
            tier["wood"] = ("#e0aa70", "#98602c")  # light wood reads on the dark button
            angle = -45 if weapon not in ("fist", "claw", "crossbow") else -25
            if slot == 2 and weapon == "zed":
                # the shadow clone: a dark copy of the blade behind
                d.g("translate(-9 7)", opacity=0.6)
                place(d, weapon, TIERS[3], 5, 70, 70, 140, angle, 3.4, margin=30)
                d.end()
            if weapon == "crossbow":
                for j, off in enumerate((-14, 0, 14) if slot == 2 else (0,)):
                    d.path("M%d %d l30 -30" % (60 + off, 96 + off), stroke="#fff6d0", stroke_width=3,
                           stroke_linecap="round", opacity=0.8)
            if weapon == "fist":
                place(d, weapon, TIERS[0] if slot == 1 else TIERS[4], 3, 74, 70, 140, angle, 3.6, margin=34)
                for y in (50, 70, 90):
                    d.line(20, y, 40, y, stroke="#ffffff", stroke_width=5, stroke_linecap="round", opacity=0.7)
            else:
                place(d, weapon, tier, 3, 70, 70, 140, angle, 3.6, margin=24)
            if slot == 2:
                sparkle(d, 104, 36, 10)
            save("BT_skill%d_%s" % (slot, key), d)


def speed_faces():
    for n in (1, 2):
        d = Svg(100, 100)
        stops = [(0, "#8fd6ff"), (1, "#1c5f8f")] if n == 1 else [(0, "#ffe27a"), (1, "#d07a10")]
        d.circle(50, 53, 46, fill="#000000", opacity=0.25)
        d.circle(50, 50, 46, fill=INK)
        d.circle(50, 50, 40, fill=d.lin(stops))
        d.ellipse(50, 32, 28, 14, fill="#ffffff", opacity=0.22)
        xs = (40,) if n == 1 else (30, 52)
        for x in xs:
            d.path("M%d 32 L%d 50 L%d 68 Z" % (x, x + 22, x), fill="#fffaf0", stroke=INK, stroke_width=4,
                   stroke_linejoin="round")
        save("x%d" % n, d)


def potion(d, cx, cy, s, big):
    """Round flask (small) or tall bottle (big) with red liquid, centred at cx, cy, scale s."""
    d.g("translate(%s %s) scale(%s)" % (cx, cy, s))
    if not big:
        d.rect(-9, -44, 18, 14, rx=3, fill=d.lin([(0, "#c48a4a"), (1, "#7a4f22")]), stroke=INK, stroke_width=4)
        d.path("M-12 -32 L12 -32 L12 -22 C28 -16 36 -2 36 12 C36 32 20 44 0 44 C-20 44 -36 32 -36 12 "
               "C-36 -2 -28 -16 -12 -22 Z", fill="#dff2f6", stroke=INK, stroke_width=5, stroke_linejoin="round")
        d.path("M-31 8 C-20 2 20 2 31 8 C31 28 18 39 0 39 C-18 39 -31 28 -31 8 Z",
               fill=d.lin([(0, "#ff5a4a"), (1, "#a3101e")]))
        d.ellipse(-14, 18, 6, 9, fill="#ffffff", opacity=0.35)
        d.ellipse(-16, -8, 5, 9, fill="#ffffff", opacity=0.7)
    else:
        d.rect(-12, -56, 24, 14, rx=3, fill=d.lin([(0, "#ffe27a"), (1, "#c07a10")]), stroke=INK, stroke_width=4)
        d.path("M-13 -44 L13 -44 L13 -30 C30 -26 36 -14 36 0 L36 30 C36 44 26 52 0 52 C-26 52 -36 44 -36 30 "
               "L-36 0 C-36 -14 -30 -26 -13 -30 Z", fill="#e8eef8", stroke=INK, stroke_width=5,
               stroke_linejoin="round")
        d.path("M-31 -4 C-16 -10 16 -10 31 -4 L31 30 C31 40 22 47 0 47 C-22 47 -31 40 -31 30 Z",
               fill=d.lin([(0, "#ff6aa0"), (0.5, "#d81b3c"), (1, "#6a0a26")]))
        d.rect(-36, 8, 72, 12, fill=d.lin([(0, "#ffe27a"), (1, "#c07a10")]), stroke=INK, stroke_width=3)
        d.path("M0 4 L5 14 L0 24 L-5 14 Z", fill="#ff3050", stroke=INK, stroke_width=2)
        d.ellipse(-18, 30, 5, 9, fill="#ffffff", opacity=0.35)
        d.ellipse(-19, -14, 5, 10, fill="#ffffff", opacity=0.7)
    d.end()


def potions_and_dog():
    d = Svg(128, 128)
    glow(d, 64, 64, 60, "#ff7a6a", 0.35)
    potion(d, 64, 66, 1.15, False)
    save("items_blood a", d)
    d = Svg(128, 128)
    glow(d, 64, 64, 62, "#ff5aa0", 0.45)
    potion(d, 64, 62, 1.05, True)
    sparkle(d, 100, 28, 10)
    save("items_blood b", d)
    d = Svg(128, 128)
    glow(d, 64, 64, 62, "#ffd54a", 0.45)
    dog(d, 64, 70, 1.0)
    save("item_dog", d)


def dog(d, cx, cy, s):
    """A sitting shiba with a coin pouch."""
    d.g("translate(%s %s) scale(%s)" % (cx, cy, s))
    fur = d.lin([(0, "#f3b25a"), (1, "#c06a22")])
    d.path("M24 40 C44 40 50 26 42 16", fill="none", stroke=INK, stroke_width=12, stroke_linecap="round")
    d.path("M24 40 C44 40 50 26 42 16", fill="none", stroke="#e89a48", stroke_width=6, stroke_linecap="round")
    d.path("M-26 44 C-30 20 -22 0 0 -2 C22 0 30 20 26 44 Z", fill=fur, stroke=INK, stroke_width=5,
           stroke_linejoin="round")
    d.path("M-12 44 C-14 24 -6 12 0 12 C6 12 14 24 12 44 Z", fill="#fff2dc")
    d.path("M-30 -30 L-36 -58 L-12 -42 Z", fill=fur, stroke=INK, stroke_width=5, stroke_linejoin="round")
    d.path("M30 -30 L36 -58 L12 -42 Z", fill=fur, stroke=INK, stroke_width=5, stroke_linejoin="round")
    d.path("M-31 -36 L-33 -50 L-20 -41 Z", fill="#ffd6c8")
    d.path("M31 -36 L33 -50 L20 -41 Z", fill="#ffd6c8")
    d.ellipse(0, -24, 34, 28, fill=fur, stroke=INK, stroke_width=5)
    d.path("M-22 -12 C-16 -2 16 -2 22 -12 C18 2 8 6 0 6 C-8 6 -18 2 -22 -12 Z", fill="#fff2dc")
    d.circle(-12, -28, 4.5, fill=INK)
    d.circle(12, -28, 4.5, fill=INK)
    d.circle(-10.5, -29.5, 1.5, fill="#ffffff")
    d.circle(13.5, -29.5, 1.5, fill="#ffffff")
    d.ellipse(0, -16, 6, 4.5, fill=INK)
    d.path("M-6 -9 Q0 -4 6 -9", fill="none", stroke=INK, stroke_width=3, stroke_linecap="round")
    d.ellipse(-20, -16, 5, 3, fill="#ff8a8a", opacity=0.6)
    d.ellipse(20, -16, 5, 3, fill="#ff8a8a", opacity=0.6)
    d.path("M-20 4 Q0 14 20 4", fill="none", stroke="#c62828", stroke_width=6, stroke_linecap="round")
    coin(d, 0, 14, 9)
    d.end()


def coin(d, cx, cy, r, sw=None):
    sw = sw if sw is not None else max(2, r * 0.18)
    d.circle(cx, cy, r, fill=d.lin([(0, "#fff3a0"), (0.5, "#ffc928"), (1, "#c97a0a")]), stroke=INK, stroke_width=sw)
    d.circle(cx, cy, r * 0.68, fill="none", stroke="#a86208", stroke_width=max(1, r * 0.1), opacity=0.8)
    d.rect(cx - r * 0.22, cy - r * 0.22, r * 0.44, r * 0.44, fill="#a86208", opacity=0.85)
    d.ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.22, r * 0.14, fill="#ffffff", opacity=0.7)


def stuck_sword():
    d = Svg(80, 150)
    d.ellipse(40, 136, 30, 7, fill="#3a2a1e", opacity=0.35)
    d.path("M14 138 C20 128 30 126 40 127 C52 126 62 130 66 138 Z", fill="#8a6a48", stroke=INK, stroke_width=3,
           stroke_linejoin="round")
    d.g("translate(44 130) rotate(-78) scale(0.95)")
    WEAPONS["sword"][0](d, TIERS[1], 3.2, 2)
    d.end()
    d.path("M22 134 l-8 -6 M58 133 l8 -5 M40 128 l0 -8", stroke=INK, stroke_width=2.5, stroke_linecap="round")
    save("muyeshengfeng01", d)


def build():
    shop_icons()
    notes = weapon_skins()
    skill_buttons()
    speed_faces()
    potions_and_dog()
    stuck_sword()
    return notes
