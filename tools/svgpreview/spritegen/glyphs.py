"""Icon glyphs (cream shapes with a dark outline) and a few stroke letters for the logo and
badges (the sprites carry no text: words are drawn as shapes)."""
import math

from svg import INK

CREAM = "#fff6e0"

# stroke letters in a 60 x 100 box
LETTERS = {
    "I": "M30 0 L30 100",
    "N": "M6 100 L6 0 L54 100 L54 0",
    "K": "M8 0 L8 100 M56 0 L8 60 M24 44 L58 100",
    "B": "M8 0 L8 100 M8 0 L30 0 C58 0 58 48 30 48 L8 48 M30 48 C62 48 62 100 30 100 L8 100",
    "L": "M8 0 L8 100 L56 100",
    "A": "M2 100 L30 0 L58 100 M14 66 L46 66",
    "D": "M8 0 L8 100 L24 100 C66 100 66 0 24 0 Z",
    "E": "M56 0 L8 0 L8 100 L56 100 M8 50 L46 50",
    "M": "M4 100 L4 0 L30 62 L56 0 L56 100",
    "X": "M4 0 L56 100 M56 0 L4 100",
    "V": "M2 0 L30 100 L58 0",
    "W": "M2 0 L16 100 L30 36 L44 100 L58 0",
    "S": "M54 8 C44 -4 8 -2 8 24 C8 50 54 44 54 74 C54 104 12 104 4 88",
}


def word(d, text, x, y, h, colour, outline=INK, width=0.2, spacing=0.78, fill_stroke=None):
    """Letters h tall starting at x (left) and y (top). Returns the total width."""
    s = h / 100.0
    cx = x
    for pass_ in (0, 1):
        cx = x
        for ch in text:
            p = LETTERS[ch]
            d.g("translate(%.1f %.1f) scale(%.3f)" % (cx, y, s))
            if pass_ == 0:
                d.path(p, fill="none", stroke=outline, stroke_width=100 * width * 1.9, stroke_linecap="round",
                       stroke_linejoin="round")
            else:
                d.path(p, fill="none", stroke=fill_stroke or colour, stroke_width=100 * width,
                       stroke_linecap="round", stroke_linejoin="round")
            d.end()
            cx += h * spacing
    return cx - x


def gear(cx, cy, r_out, r_in, teeth=8):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        r = r_out if (i % 4) in (1, 2) else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join("%.1f %.1f" % p for p in pts) + " Z"


def star_path(cx, cy, r, inner=0.45, n=5):
    pts = []
    for i in range(n * 2):
        a = -math.pi / 2 + math.pi * i / n
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return "M" + " L".join("%.1f %.1f" % p for p in pts) + " Z"


def outlined(d, path, fill=CREAM, sw=6, extra=None):
    d.path(path, fill=fill, stroke=INK, stroke_width=sw, stroke_linejoin="round", stroke_linecap="round",
           **(extra or {}))


def stroked(d, path, colour=CREAM, w=9, sw=6):
    d.path(path, fill="none", stroke=INK, stroke_width=w + sw, stroke_linecap="round", stroke_linejoin="round")
    d.path(path, fill="none", stroke=colour, stroke_width=w, stroke_linecap="round", stroke_linejoin="round")


# each glyph draws into a 64 x 64 box centred at (32, 32)
def g_pause(d, c=CREAM):
    outlined(d, "M16 12 h11 v40 h-11 Z", c)
    outlined(d, "M37 12 h11 v40 h-11 Z", c)


def g_play(d, c=CREAM):
    outlined(d, "M20 10 L52 32 L20 54 Z", c)


def g_setting(d, c=CREAM):
    outlined(d, gear(32, 32, 27, 20, 8), c)
    d.circle(32, 32, 8, fill="#8a6a3a", stroke=INK, stroke_width=5)


def g_speaker(d, c):
    outlined(d, "M8 24 h10 l14 -12 v40 l-14 -12 h-10 Z", c)


def g_sound_on(d, c=CREAM):
    g_speaker(d, c)
    stroked(d, "M40 22 Q46 32 40 42", c, 5, 5)
    stroked(d, "M47 15 Q58 32 47 49", c, 5, 5)


def g_sound_off(d, c=CREAM):
    g_speaker(d, c)
    stroked(d, "M40 22 L56 42 M56 22 L40 42", "#ff6a5a", 6, 5)


def g_music_on(d, c=CREAM):
    outlined(d, "M24 44 V12 L52 6 V38", "none", 6)
    d.path("M24 44 V12 L52 6 V38", fill="none", stroke=c, stroke_width=3)
    outlined(d, "M24 44 m-10 0 a10 8 0 1 0 20 0 a10 8 0 1 0 -20 0", c)
    outlined(d, "M52 38 m-10 0 a10 8 0 1 0 20 0 a10 8 0 1 0 -20 0", c)


def g_music_off(d, c=CREAM):
    g_music_on(d, c)
    stroked(d, "M8 8 L56 56", "#ff6a5a", 6, 5)


def g_home(d, c=CREAM):
    outlined(d, "M6 32 L32 8 L58 32 L50 32 L50 56 L38 56 L38 40 L26 40 L26 56 L14 56 L14 32 Z", c)


def g_map(d, c=CREAM):
    outlined(d, "M6 14 L22 8 L42 14 L58 8 L58 50 L42 56 L22 50 L6 56 Z", c)
    d.path("M22 8 V50 M42 14 V56", stroke=INK, stroke_width=4)
    d.path("M12 40 Q22 26 30 34 T50 22", fill="none", stroke="#c0392b", stroke_width=3.5, stroke_linecap="round")


def g_replay(d, c=CREAM):
    stroked(d, "M50 36 A19 19 0 1 1 42 17", c, 9, 6)
    outlined(d, "M36 6 L54 14 L40 28 Z", c)


def g_next(d, c=CREAM):
    outlined(d, "M8 12 L30 32 L8 52 Z", c)
    outlined(d, "M30 12 L52 32 L30 52 Z", c)
    outlined(d, "M52 12 h6 v40 h-6 Z", c)


def g_shop(d, c=CREAM):
    outlined(d, "M10 22 H54 L50 56 H14 Z", c)
    stroked(d, "M22 26 V18 A10 10 0 0 1 42 18 V26", c, 5, 5)


def g_back(d, c=CREAM):
    outlined(d, "M6 32 L28 10 V22 H56 V42 H28 V54 Z", c)


def g_close(d, c=CREAM):
    stroked(d, "M14 14 L50 50 M50 14 L14 50", c, 11, 6)


def g_rank(d, c=CREAM):
    outlined(d, "M18 8 H46 V22 A14 14 0 0 1 18 22 Z", "#ffd54a")
    stroked(d, "M18 14 H10 Q10 28 20 30 M46 14 H54 Q54 28 44 30", "#ffd54a", 4, 5)
    outlined(d, "M28 36 H36 V46 H28 Z", "#ffd54a")
    outlined(d, "M16 46 H48 V56 H16 Z", c)


def g_rate(d, c="#ffd54a"):
    outlined(d, star_path(32, 34, 28), c)


def g_social(d, c=CREAM):
    d.path("M18 32 L46 16 M18 32 L46 48", stroke=INK, stroke_width=11, stroke_linecap="round")
    d.path("M18 32 L46 16 M18 32 L46 48", stroke=c, stroke_width=4, stroke_linecap="round")
    for x, y in ((18, 32), (46, 16), (46, 48)):
        d.circle(x, y, 9, fill=c, stroke=INK, stroke_width=5)


def g_video(d, c=CREAM):
    outlined(d, "M6 14 H50 V50 H6 Z", c)
    outlined(d, "M50 26 L60 20 V44 L50 38 Z", c)
    d.path("M22 22 L38 32 L22 42 Z", fill="#e2402e")


def g_gift(d, c=CREAM):
    outlined(d, "M8 26 H56 V36 H8 Z", "#ff7a5a")
    outlined(d, "M12 36 H52 V58 H12 Z", "#e2402e")
    d.rect(28, 26, 8, 32, fill="#ffd54a", stroke=INK, stroke_width=3)
    stroked(d, "M32 26 C20 8 8 18 22 26 M32 26 C44 8 56 18 42 26", "#ffd54a", 5, 5)


def g_plus(d, c=CREAM):
    stroked(d, "M32 12 V52 M12 32 H52", c, 12, 6)


def g_check(d, c=CREAM):
    stroked(d, "M10 34 L26 50 L54 16", c, 11, 6)


def g_lock(d, c="#ffd54a"):
    stroked(d, "M20 30 V20 A12 12 0 0 1 44 20 V30", "#c9ced6", 6, 5)
    outlined(d, "M12 28 H52 V58 H12 Z", c)
    d.circle(32, 40, 5, fill=INK)
    d.rect(30, 42, 4, 9, fill=INK)


def g_info(d, c=CREAM):
    d.circle(32, 32, 26, fill=c, stroke=INK, stroke_width=6)
    d.rect(28, 28, 8, 20, fill=INK)
    d.circle(32, 19, 5, fill=INK)


def g_arrow(d, c=CREAM, direction="right"):
    rot = dict(right=0, down=90, left=180, up=270)[direction]
    d.g("rotate(%d 32 32)" % rot)
    outlined(d, "M10 22 H34 V10 L56 32 L34 54 V42 H10 Z", c)
    d.end()


def g_hand(d, c="#ffe0c2"):
    """Pointing hand, index finger up (the map turns it)."""
    outlined(d, "M26 6 C26 2 34 2 34 6 V30 C34 28 42 27 42 31 C43 28 50 28 50 33 C51 30 58 31 58 36 V46 "
                "C58 56 50 62 40 62 H30 C22 62 16 56 12 48 L6 36 C4 32 10 28 14 32 L26 44 Z", c, 5)
    d.path("M34 30 V38 M42 31 V39 M50 33 V40", stroke=INK, stroke_width=3, stroke_linecap="round")
    d.rect(22, 58, 30, 6, fill="#3a7ac0", stroke=INK, stroke_width=3)


def g_swords(d, c=CREAM):
    """Crossed blades for the attack button."""
    for flip in (1, -1):
        d.g("translate(32 32) scale(%d 1) rotate(-45) translate(-32 -32)" % flip)
        outlined(d, "M30 4 L34 4 L36 40 L28 40 Z", "#e8eef4", 4)
        outlined(d, "M20 40 H44 V45 H20 Z", "#ffd54a", 4)
        outlined(d, "M29 45 H35 V58 H29 Z", "#8a5a32", 4)
        d.end()


def g_dash(d, c=CREAM):
    for i, y in enumerate((20, 32, 44)):
        stroked(d, "M%d %d H%d" % (6 + i * 4, y, 26 + i * 4), c, 5, 5)
    outlined(d, "M30 14 L56 32 L30 50 Z", c)


def g_heart(d, c="#ff5a5a"):
    outlined(d, "M32 56 C10 42 4 30 6 20 C8 8 24 4 32 18 C40 4 56 8 58 20 C60 30 54 42 32 56 Z", c)
    d.path("M16 20 C18 14 24 13 26 17", fill="none", stroke="#ffffff", stroke_width=4, stroke_linecap="round",
           opacity=0.7)


def g_revive(d, c="#ff5a5a"):
    g_heart(d, c)
    stroked(d, "M32 24 V42 M23 33 H41", CREAM, 6, 5)


GLYPHS = dict(heart=g_heart, revive=g_revive, pause=g_pause, play=g_play, setting=g_setting, sound_on=g_sound_on, sound_off=g_sound_off,
              music_on=g_music_on, music_off=g_music_off, home=g_home, map=g_map, replay=g_replay, next=g_next,
              shop=g_shop, back=g_back, close=g_close, rank=g_rank, rate=g_rate, social=g_social, video=g_video,
              gift=g_gift, plus=g_plus, check=g_check, lock=g_lock, info=g_info, hand=g_hand, swords=g_swords,
              dash=g_dash)
