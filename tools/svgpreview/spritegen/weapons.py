"""The ten weapons (and the enemies' weapons) drawn in one canonical frame: horizontal,
pointing to +x, centred on the origin. Callers place them with a transform. `sw` is the
outline width in canonical units, so callers that scale can keep outlines constant."""
from svg import INK

# Five looks: iron, steel, jade, crimson, gold. Levels 0 and 1 share the first.
TIERS = [
    dict(metal=("#f1f3f4", "#9aa3aa", "#5d666d"), wood=("#a8784a", "#6b4423"), trim=("#c9b48a", "#7c6a48"),
         cloth="#b8452f", glow="#c8c3b8", gem=None),
    dict(metal=("#f2f9ff", "#8fb9d8", "#3f6f96"), wood=("#8a5632", "#4e2e18"), trim=("#b9d6ea", "#4a7ea6"),
         cloth="#2f7fc0", glow="#6fb8ff", gem="#5fc3ff"),
    dict(metal=("#f0fff3", "#7fd39a", "#2d8a4e"), wood=("#6b4a2f", "#3d2716"), trim=("#b8f0c8", "#2f9a54"),
         cloth="#1f9a5a", glow="#6cf09a", gem="#8effc0"),
    dict(metal=("#fff0ec", "#ec7d6e", "#a3262a"), wood=("#4a2a22", "#2a1512"), trim=("#ffb0a0", "#b01e2e"),
         cloth="#c2185b", glow="#ff6f7d", gem="#ff4f6a"),
    dict(metal=("#fffbe6", "#f6c945", "#b9780f"), wood=("#5a2f1a", "#2e160b"), trim=("#fff1a8", "#d08a12"),
         cloth="#e0301e", glow="#ffd54a", gem="#ff3030"),
]

# Region looks of the enemies' weapons: rusty iron, bronze, blued steel, blood iron, obsidian.
ENEMY_TIERS = [
    dict(metal=("#d8d2c8", "#8f857a", "#5a5048"), wood=("#8a6a4a", "#55402a"), trim=("#a89a84", "#6a5a44"),
         cloth="#8a6a40", glow="#b0a890", gem=None),
    dict(metal=("#f6dcb0", "#c98f4a", "#7a4f1e"), wood=("#7a5030", "#4a2e18"), trim=("#e8c070", "#8a5a18"),
         cloth="#a0522d", glow="#e0a050", gem=None),
    dict(metal=("#e6eef6", "#7f97b0", "#3a4c66"), wood=("#5a4030", "#33241a"), trim=("#a0b4c8", "#3a4c66"),
         cloth="#34506e", glow="#8fb0d0", gem="#8fd0ff"),
    dict(metal=("#f0d0cc", "#a4504a", "#5a1a1a"), wood=("#3e2620", "#20120e"), trim=("#c06058", "#601818"),
         cloth="#7a1010", glow="#d04040", gem="#ff3030"),
    dict(metal=("#c8b8e0", "#5a4a78", "#231a33"), wood=("#2a2030", "#120c18"), trim=("#9a70d0", "#3a2060"),
         cloth="#5a1a8a", glow="#b060ff", gem="#e040ff"),
]


def metal_fill(d, t, vertical=True):
    m = t["metal"]
    if vertical:
        return d.lin([(0, m[0]), (0.45, m[1]), (1, m[2])])
    return d.lin([(0, m[0]), (0.45, m[1]), (1, m[2])], 0, 0, 1, 0)


def wood_fill(d, t):
    return d.lin([(0, t["wood"][0]), (1, t["wood"][1])])


def trim_fill(d, t):
    return d.lin([(0, t["trim"][0]), (1, t["trim"][1])])


def glow(d, x, y, r, colour, op=0.55):
    d.circle(x, y, r, fill=d.rad([(0, colour, op), (0.6, colour, op * 0.35), (1, colour, 0)]))


def _tassel(d, x, y, t, sw, length=26):
    d.path("M%s %s C%s %s %s %s %s %s" % (x, y, x - 4, y + length * 0.4, x + 4, y + length * 0.7, x - 2, y + length),
           fill="none", stroke=INK, stroke_width=sw * 2.6, stroke_linecap="round")
    d.path("M%s %s C%s %s %s %s %s %s" % (x, y, x - 4, y + length * 0.4, x + 4, y + length * 0.7, x - 2, y + length),
           fill="none", stroke=t["cloth"], stroke_width=sw * 1.3, stroke_linecap="round")


def _bands(d, t, sw, xs, half):
    for x in xs:
        d.rect(x - 3, -half - 1.5, 6, 2 * half + 3, rx=1.5, fill=trim_fill(d, t), stroke=INK, stroke_width=sw)


def sword(d, t, sw, lv):
    d.path("M-22 -5.5 L47 -5.5 L62 0 L47 5.5 L-22 5.5 Z", fill=metal_fill(d, t), stroke=INK, stroke_width=sw,
           stroke_linejoin="round")
    d.path("M-20 0 L54 0", stroke=t["metal"][0], stroke_width=1.6, stroke_linecap="round", opacity=0.9)
    if lv >= 3:
        d.path("M-14 -2.5 L30 -2.5", stroke=t["trim"][1], stroke_width=1.2, opacity=0.7)
    d.path("M-28 -14 Q-22 -9 -21 0 Q-22 9 -28 14 L-24 14 Q-17 7 -17 0 Q-17 -7 -24 -14 Z",
           fill=trim_fill(d, t), stroke=INK, stroke_width=sw, stroke_linejoin="round")
    d.rect(-49, -3.8, 28, 7.6, rx=2, fill=wood_fill(d, t), stroke=INK, stroke_width=sw)
    for x in (-44, -38, -32, -26):
        d.line(x, -3.6, x + 3, 3.6, stroke=INK, stroke_width=sw * 0.5, opacity=0.6)
    d.circle(-53, 0, 5.2, fill=trim_fill(d, t), stroke=INK, stroke_width=sw)
    if t["gem"]:
        d.circle(-24, 0, 2.6, fill=t["gem"], stroke=INK, stroke_width=sw * 0.5)
    if lv >= 2:
        _tassel(d, -56, 3, t, sw)


def cloud_sword(d, t, sw, lv):
    d.path("M-20 -5 C5 -6 30 -9 50 -18 C58 -21 63 -19 62 -14 C56 -2 30 6 -20 6 Z",
           fill=metal_fill(d, t), stroke=INK, stroke_width=sw, stroke_linejoin="round")
    d.path("M-16 -1.5 C10 -2 34 -6 54 -15", fill="none", stroke=t["metal"][0], stroke_width=1.6,
           stroke_linecap="round")
    if lv >= 3:
        d.path("M6 1 c3 -5 9 -5 10 0 c2 -4 8 -3 8 1", fill="none", stroke=t["trim"][1], stroke_width=1.4,
               stroke_linecap="round")
    # cloud-shaped guard
    d.path("M-20 -13 C-28 -14 -30 -6 -25 -4 C-31 -2 -30 6 -24 5 C-28 10 -22 15 -18 11 C-16 6 -16 -6 -18 -10 "
           "C-17 -13 -18 -13 -20 -13 Z", fill=trim_fill(d, t), stroke=INK, stroke_width=sw, stroke_linejoin="round")
    d.rect(-48, -3.8, 25, 7.6, rx=2, fill=wood_fill(d, t), stroke=INK, stroke_width=sw)
    for x in (-43, -37, -31):
        d.line(x, -3.6, x + 3, 3.6, stroke=INK, stroke_width=sw * 0.5, opacity=0.6)
    d.circle(-53, 0, 6, fill="none", stroke=INK, stroke_width=sw * 2.8)
    d.circle(-53, 0, 6, fill="none", stroke=t["trim"][0], stroke_width=sw * 1.2)
    if t["gem"]:
        d.circle(-21, 0, 2.4, fill=t["gem"], stroke=INK, stroke_width=sw * 0.5)
    if lv >= 2:
        _tassel(d, -57, 4, t, sw)


def staff(d, t, sw, lv):
    d.rect(-96, -4, 192, 8, rx=4, fill=wood_fill(d, t), stroke=INK, stroke_width=sw)
    d.line(-90, -1.5, 90, -1.5, stroke=t["wood"][0], stroke_width=1.2, opacity=0.7)
    caps = [-84, 84] + ([-70, 70] if lv >= 3 else [])
    _bands(d, t, sw, caps, 4)
    d.rect(-99, -5.5, 10, 11, rx=4, fill=metal_fill(d, t), stroke=INK, stroke_width=sw)
    d.rect(89, -5.5, 10, 11, rx=4, fill=metal_fill(d, t), stroke=INK, stroke_width=sw)
    if lv >= 2:
        d.rect(-10, -4.6, 20, 9.2, rx=2, fill=t["cloth"], stroke=INK, stroke_width=sw)
    if t["gem"] and lv >= 4:
        d.circle(94, 0, 2.2, fill=t["gem"])
        d.circle(-94, 0, 2.2, fill=t["gem"])


def guan_dao(d, t, sw, lv):
    d.rect(-112, -3.5, 175, 7, rx=3.5, fill=wood_fill(d, t), stroke=INK, stroke_width=sw)
    d.path("M-112 -3.5 L-124 0 L-112 3.5 Z", fill=metal_fill(d, t), stroke=INK, stroke_width=sw,
           stroke_linejoin="round")
    if lv >= 2:
        _bands(d, t, sw, [-60, -20], 3.5)
    # the broad curved blade, edge up
    d.path("M58 -6 C72 -10 92 -22 118 -30 C124 -30 126 -24 120 -16 C108 -2 92 6 58 6 Z",
           fill=metal_fill(d, t), stroke=INK, stroke_width=sw, stroke_linejoin="round")
    d.path("M62 -2 C80 -6 98 -16 116 -24", fill="none", stroke=t["metal"][0], stroke_width=1.5,
           stroke_linecap="round")
    d.path("M76 4 L82 12 L90 3 Z", fill=metal_fill(d, t), stroke=INK, stroke_width=sw, stroke_linejoin="round")
    d.path("M52 -9 Q60 -11 64 -8 L64 8 Q60 11 52 9 Z", fill=trim_fill(d, t), stroke=INK, stroke_width=sw,
           stroke_linejoin="round")
    if t["gem"]:
        d.circle(58, 0, 2.6, fill=t["gem"], stroke=INK, stroke_width=sw * 0.5)
    _tassel(d, 54, 8, t, sw, 22)


def pike(d, t, sw, lv):
    d.rect(-118, -3.2, 190, 6.4, rx=3.2, fill=wood_fill(d, t), stroke=INK, stroke_width=sw)
    d.rect(-122, -4, 8, 8, rx=2, fill=metal_fill(d, t), stroke=INK, stroke_width=sw)
    if lv >= 2:
        _bands(d, t, sw, [-70, -30], 3.2)
    d.path("M72 -5 L86 -5 C96 -9 108 -6 124 0 C108 6 96 9 86 5 L72 5 Z", fill=metal_fill(d, t), stroke=INK,
           stroke_width=sw, stroke_linejoin="round")
    d.path("M80 0 L118 0", stroke=t["metal"][0], stroke_width=1.4, stroke_linecap="round")
    # crescent side blade
    d.path("M78 -4 C76 -14 82 -24 94 -28 C88 -22 86 -14 90 -4 Z", fill=metal_fill(d, t), stroke=INK,
           stroke_width=sw, stroke_linejoin="round")
    d.rect(68, -6, 8, 12, rx=2, fill=trim_fill(d, t), stroke=INK, stroke_width=sw)
    _tassel(d, 70, 6, t, sw, 20)
    if t["gem"]:
        d.circle(72, 0, 2.2, fill=t["gem"])


def axe(d, t, sw, lv):
    d.rect(-52, -4, 96, 8, rx=4, fill=wood_fill(d, t), stroke=INK, stroke_width=sw)
    d.rect(-56, -5, 8, 10, rx=3, fill=trim_fill(d, t), stroke=INK, stroke_width=sw)
    for x in (-40, -34, -28):
        d.line(x, -3.8, x + 3, 3.8, stroke=INK, stroke_width=sw * 0.5, opacity=0.6)
    # head: blade above, spike below
    d.path("M24 -5 C22 -16 14 -26 6 -34 C22 -40 48 -38 58 -32 C52 -24 48 -14 46 -5 Z",
           fill=metal_fill(d, t, False), stroke=INK, stroke_width=sw, stroke_linejoin="round")
    d.path("M8 -33 C24 -38 46 -36 56 -31", fill="none", stroke=t["metal"][0], stroke_width=1.8,
           stroke_linecap="round")
    d.path("M28 5 L32 18 L40 5 Z", fill=metal_fill(d, t), stroke=INK, stroke_width=sw, stroke_linejoin="round")
    d.rect(22, -7, 26, 14, rx=3, fill=trim_fill(d, t), stroke=INK, stroke_width=sw)
    if t["gem"]:
        d.circle(35, 0, 3, fill=t["gem"], stroke=INK, stroke_width=sw * 0.5)
    if lv >= 3:
        d.path("M18 -20 q8 -4 16 0", fill="none", stroke=t["trim"][1], stroke_width=1.4)


def claw(d, t, sw, lv):
    for i, y in enumerate((-11, 0, 11)):
        d.path("M2 %s C20 %s 36 %s 48 %s C40 %s 22 %s 2 %s Z" % (y - 3, y - 4, y - 8, y - 14, y - 4, y + 2, y + 3),
               fill=metal_fill(d, t), stroke=INK, stroke_width=sw, stroke_linejoin="round")
    d.rect(-14, -18, 20, 36, rx=6, fill=trim_fill(d, t), stroke=INK, stroke_width=sw)
    d.rect(-26, -6, 14, 12, rx=3, fill=wood_fill(d, t), stroke=INK, stroke_width=sw)
    for y in (-11, 0, 11):
        d.circle(-4, y, 2.2, fill=t["gem"] or t["metal"][1], stroke=INK, stroke_width=sw * 0.5)


def crossbow(d, t, sw, lv):
    # string first, so the stock covers it
    d.path("M22 -40 L-8 0 L22 40", fill="none", stroke="#efe6d0", stroke_width=1.6)
    d.path("M-46 -5 L30 -5 L34 0 L30 5 L-20 5 L-30 12 L-44 12 L-46 5 Z", fill=wood_fill(d, t), stroke=INK,
           stroke_width=sw, stroke_linejoin="round")
    d.path("M22 -42 C34 -30 36 -12 30 0 C36 12 34 30 22 42 L18 40 C28 28 28 12 24 0 C28 -12 28 -28 18 -40 Z",
           fill=metal_fill(d, t, False), stroke=INK, stroke_width=sw, stroke_linejoin="round")
    d.path("M-6 -1.6 L44 -1.6 L50 0 L44 1.6 L-6 1.6 Z", fill=t["metal"][1], stroke=INK, stroke_width=sw * 0.6)
    d.path("M-10 5 L-14 14 L-8 14 L-4 5 Z", fill=trim_fill(d, t), stroke=INK, stroke_width=sw * 0.8)
    d.rect(18, -7, 14, 14, rx=3, fill=trim_fill(d, t), stroke=INK, stroke_width=sw)
    if t["gem"]:
        d.circle(25, 0, 2.4, fill=t["gem"])


def zed(d, t, sw, lv):
    # shadow wisps behind the blade
    d.path("M-10 -10 C10 -22 40 -20 64 -12 C40 -12 20 -8 -10 -2 Z", fill="#3a1a5a", opacity=0.35)
    d.path("M-10 10 C14 20 40 18 60 10 C40 10 20 8 -10 3 Z", fill="#3a1a5a", opacity=0.25)
    d.path("M-18 -5 L44 -5 L60 -1 L52 5 L-18 5 Z", fill=d.lin([(0, "#3b3344"), (0.5, "#231c2b"), (1, "#120e16")]),
           stroke=INK, stroke_width=sw, stroke_linejoin="round")
    d.path("M-16 -4.2 L44 -4.2 L58 -1", fill="none", stroke=t["glow"], stroke_width=2, stroke_linecap="round")
    # jagged back teeth
    d.path("M6 5 L10 9 L14 5 L18 9 L22 5", fill="none", stroke=INK, stroke_width=sw, stroke_linejoin="round")
    d.rect(-26, -9, 8, 18, rx=2, fill=trim_fill(d, t), stroke=INK, stroke_width=sw)
    d.rect(-50, -3.6, 25, 7.2, rx=2, fill="#2a2030", stroke=INK, stroke_width=sw)
    for x in (-45, -39, -33):
        d.path("M%s -3.4 L%s 3.4" % (x, x + 3), stroke=t["cloth"], stroke_width=1.6)
    d.path("M-50 0 L-58 -5 L-58 5 Z", fill=trim_fill(d, t), stroke=INK, stroke_width=sw, stroke_linejoin="round")
    if t["gem"]:
        d.circle(-22, 0, 2.4, fill=t["gem"])


def fist(d, t, sw, lv):
    """A clenched fist in a wrapped glove, seen from the side, knuckles to +x."""
    d.path("M-30 -12 L-6 -14 L-6 14 L-30 12 Z", fill=wood_fill(d, t) if lv >= 2 else "#e9dcc0", stroke=INK,
           stroke_width=sw, stroke_linejoin="round")
    for x in (-26, -20, -14):
        d.line(x, -13, x + 4, 13, stroke=INK, stroke_width=sw * 0.5, opacity=0.5)
    d.path("M-8 -17 L14 -18 C20 -18 22 -14 22 -10 L22 12 C22 17 18 19 12 19 L-8 17 Z", fill=metal_fill(d, t),
           stroke=INK, stroke_width=sw, stroke_linejoin="round")
    for i in range(4):
        y = -18 + i * 9.2
        d.rect(10, y, 20, 9.6, rx=4.5, fill=metal_fill(d, t), stroke=INK, stroke_width=sw * 0.8)
    d.path("M-6 6 C4 2 16 4 22 10 C18 16 6 16 -6 14 Z", fill=t["metal"][0], stroke=INK, stroke_width=sw * 0.8,
           stroke_linejoin="round")
    if lv >= 3:
        for i in range(4):
            d.circle(27, -13.2 + i * 9.2, 2, fill=t["trim"][0], stroke=INK, stroke_width=sw * 0.4)
    if t["gem"]:
        d.circle(2, -6, 3, fill=t["gem"], stroke=INK, stroke_width=sw * 0.5)


# enemy-only weapons ---------------------------------------------------------
def club(d, t, sw, lv):
    d.path("M-50 -4 L10 -6 C30 -10 48 -12 56 -8 C60 -4 60 4 56 8 C48 12 30 10 10 6 L-50 4 Z",
           fill=wood_fill(d, t), stroke=INK, stroke_width=sw, stroke_linejoin="round")
    for x, y in ((24, -8), (36, -10), (48, -9), (30, 9), (44, 9)):
        d.path("M%s %s l3 %s l3 %s Z" % (x - 3, y, -6 if y < 0 else 6, 6 if y < 0 else -6), fill=metal_fill(d, t),
               stroke=INK, stroke_width=sw * 0.6)
    _bands(d, t, sw, [-38, 4], 4.5)


def bow(d, t, sw, lv):
    d.path("M0 -48 C20 -36 24 -14 16 0 C24 14 20 36 0 48 L-3 45 C14 34 16 14 10 0 C16 -14 14 -34 -3 -45 Z",
           fill=wood_fill(d, t), stroke=INK, stroke_width=sw, stroke_linejoin="round")
    d.line(-2, -46, -2, 46, stroke="#efe6d0", stroke_width=1.4)
    d.rect(8, -7, 10, 14, rx=3, fill=trim_fill(d, t), stroke=INK, stroke_width=sw)
    if t["gem"]:
        d.circle(13, 0, 2.2, fill=t["gem"])


def arrow(d, t, sw, lv):
    d.rect(-44, -1.6, 80, 3.2, fill=wood_fill(d, t), stroke=INK, stroke_width=sw * 0.6)
    d.path("M34 -5 L48 0 L34 5 Z", fill=metal_fill(d, t), stroke=INK, stroke_width=sw * 0.8, stroke_linejoin="round")
    d.path("M-46 -1 L-36 -1 L-30 -8 L-40 -8 Z", fill=t["cloth"], stroke=INK, stroke_width=sw * 0.6)
    d.path("M-46 1 L-36 1 L-30 8 L-40 8 Z", fill=t["cloth"], stroke=INK, stroke_width=sw * 0.6)


# name, draw, canonical extent (x0, y0, x1, y1)
WEAPONS = {
    "fist": (fist, (-32, -21, 33, 22)),
    "staff": (staff, (-100, -8, 100, 8)),
    "claw": (claw, (-28, -26, 50, 20)),
    "guandao": (guan_dao, (-126, -34, 128, 32)),
    "sword": (sword, (-60, -16, 64, 34)),
    "cloudsword": (cloud_sword, (-62, -23, 65, 34)),
    "crossbow": (crossbow, (-48, -44, 52, 44)),
    "pike": (pike, (-124, -30, 126, 28)),
    "axe": (axe, (-58, -41, 60, 20)),
    "zed": (zed, (-60, -24, 66, 22)),
    "club": (club, (-52, -16, 62, 16)),
    "bow": (bow, (-6, -50, 26, 50)),
    "arrow": (arrow, (-48, -9, 50, 9)),
}
