"""The interface skin: buttons (normal / pressed / disabled), panels, tabs, dialogs, bars,
counters, toast, icons, badges. UI space: the screen is 1280 x 720 px-units, so every sprite
here has its natural on-screen size."""
from glyphs import CREAM, GLYPHS, g_arrow, star_path, word
from items import coin, potion, sparkle
from svg import INK, Svg, save

COLOURS = {
    "green": ("#b4f27e", "#52bf3c", "#2a7f22", "#1c5416"),
    "orange": ("#ffe07a", "#f6a323", "#c4670a", "#7e3f06"),
    "red": ("#ff9a80", "#e5452f", "#a11f17", "#5e0d0a"),
    "blue": ("#9fe0ff", "#3c9fe2", "#1f5f9e", "#123a66"),
    "parchment": ("#fff8e2", "#f2dca6", "#cfa864", "#7e5a28"),
    "disabled": ("#e0ddd8", "#aeaaa4", "#85817b", "#55524e"),
}
LIP = 8


def rrect(d, x, y, w, h, r, **kw):
    d.rect(x, y, w, h, rx=r, ry=r, **kw)


def button_body(d, x, y, w, h, r, colour, state, glyph=None):
    """A chunky button: dark outline, gradient body, gloss, and a lip that the press hides."""
    c = COLOURS["disabled" if state == "disabled" else colour]
    press = LIP - 2 if state == "pressed" else 0
    bh = h - LIP
    # drop shadow and lip
    rrect(d, x + 2, y + press + 6, w - 4, bh, r, fill="#000000", opacity=0.22)
    rrect(d, x, y + LIP, w, bh, r, fill=INK)
    rrect(d, x + 4, y + LIP - 2, w - 8, bh - 2, r - 3, fill=c[3])
    by = y + press
    rrect(d, x, by, w, bh, r, fill=INK)
    top, mid, bot = c[0], c[1], c[2]
    if state == "pressed":
        top, mid = c[1], c[2]
    rrect(d, x + 5, by + 5, w - 10, bh - 10, r - 4, fill=d.lin([(0, top), (0.55, mid), (1, bot)]))
    gl_h = (bh - 10) * 0.42
    rrect(d, x + 12, by + 9, w - 24, gl_h, min(r - 6, gl_h / 2), fill="#ffffff",
          opacity=0.10 if state == "pressed" else 0.28)
    if glyph:
        gs = min(w, bh) * 0.62 / 64.0
        gx, gy = x + w / 2 - 32 * gs, by + bh / 2 - 32 * gs
        d.g("translate(%.1f %.1f) scale(%.3f)" % (gx, gy, gs), opacity=0.55 if state == "disabled" else None)
        GLYPHS[glyph](d)
        d.end()


def round_body(d, size, colour, state, glyph=None, rim=True, glyph_scale=1.15):
    c = COLOURS["disabled" if state == "disabled" else colour]
    r = size / 2 - 4
    cx = size / 2
    press = 4 if state == "pressed" else 0
    cy = size / 2 - 2 + press
    d.circle(cx, size / 2 + 4, r, fill="#000000", opacity=0.22)
    d.circle(cx, cy, r, fill=INK)
    if rim:
        d.circle(cx, cy, r - 4, fill=d.lin([(0, "#fff1a0"), (0.5, "#f5b82a"), (1, "#a8680a")]))
        inner = r - 10
        d.circle(cx, cy, inner, fill=INK)
        inner -= 3
    else:
        inner = r - 5
    top, mid, bot = c[0], c[1], c[2]
    if state == "pressed":
        top, mid = c[1], c[2]
    d.circle(cx, cy, inner, fill=d.rad([(0, top), (0.6, mid), (1, bot)], 0.5, 0.35, 0.7))
    d.ellipse(cx, cy - inner * 0.48, inner * 0.68, inner * 0.36, fill="#ffffff",
              opacity=0.1 if state == "pressed" else 0.25)
    if glyph:
        gs = inner * glyph_scale / 64.0
        d.g("translate(%.1f %.1f) scale(%.3f)" % (cx - 32 * gs, cy - 32 * gs, gs),
            opacity=0.55 if state == "disabled" else None)
        GLYPHS[glyph](d)
        d.end()


STATES = (("", "normal"), ("_pressed", "pressed"), ("_disabled", "disabled"))


def buttons():
    for colour in ("green", "orange", "red", "blue"):
        for suffix, st in STATES:
            d = Svg(260, 100)
            button_body(d, 0, 0, 260, 100, 32, colour, st)
            save("ui/button_%s%s" % (colour, suffix), d)
            d = Svg(180, 84)
            button_body(d, 0, 0, 180, 84, 26, colour, st)
            save("ui/button_small_%s%s" % (colour, suffix), d)
    for suffix, st in STATES:
        d = Svg(120, 120)
        round_body(d, 120, "red", st)
        save("ui/button_round%s" % suffix, d)
        d = Svg(100, 100)
        button_body(d, 0, 0, 100, 100, 24, "parchment", st)
        save("ui/button_square%s" % suffix, d)
    # complete icon buttons (parchment squares) and HUD round buttons
    for name in ("pause", "play", "setting", "sound_on", "sound_off", "music_on", "music_off", "home", "map",
                 "replay", "next", "shop", "back", "close", "rank", "rate", "social", "video", "gift", "plus", "revive"):
        for suffix, st in STATES[:2]:
            d = Svg(100, 100)
            button_body(d, 0, 0, 100, 100, 24, "parchment", st, glyph=name)
            save("ui/btn_%s%s" % (name, suffix), d)
    for name, size, colour, glyph, gk in (("attack", 200, "red", "swords", 1.6), ("slide", 130, "blue", "dash", 1.15)):
        for suffix, st in STATES:
            d = Svg(size, size)
            round_body(d, size, colour, st, glyph, glyph_scale=gk)
            save("ui/btn_%s%s" % (name, suffix), d)
    for name, big in (("potion", False), ("bigpotion", True)):
        for suffix, st in STATES:
            d = Svg(110, 110)
            round_body(d, 110, "parchment" if not big else "orange", st)
            d.g(opacity=0.5 if st == "disabled" else None)
            potion(d, 55, 53 + (4 if st == "pressed" else 0), 0.62 if not big else 0.56, big)
            d.end()
            save("ui/btn_%s%s" % (name, suffix), d)
    for direction in ("left", "right"):
        for suffix, st in STATES[:2]:
            d = Svg(150, 150)
            round_body(d, 150, "parchment", st, rim=False)
            d.g("translate(%d %d) scale(1.4)" % (75 - 45, 75 - 45 + (4 if st == "pressed" else -2)))
            g_arrow(d, CREAM, direction)
            d.end()
            save("ui/btn_%s%s" % (direction, suffix), d)


def icons():
    for name, fn in GLYPHS.items():
        d = Svg(64, 64)
        fn(d)
        save("ui/icon_%s" % name, d)
    for direction in ("left", "right", "up", "down"):
        d = Svg(64, 64)
        g_arrow(d, "#ffd54a", direction)
        save("ui/arrow_%s" % direction, d)
    d = Svg(64, 64)
    d.path(star_path(32, 34, 29), fill=d.lin([(0, "#fff3a0"), (0.5, "#ffc928"), (1, "#d07a0a")]), stroke=INK,
           stroke_width=5, stroke_linejoin="round")
    d.path(star_path(30, 30, 12), fill="#ffffff", opacity=0.35)
    save("ui/star", d)
    d = Svg(64, 64)
    d.path(star_path(32, 34, 29), fill="#6a625a", stroke=INK, stroke_width=5, stroke_linejoin="round")
    save("ui/star_empty", d)
    for name in ("lock", "hand", "check"):
        d = Svg(120, 120) if name == "hand" else Svg(64, 64)
        if name == "hand":
            d.g("scale(1.875)")
        GLYPHS[name](d)
        if name == "hand":
            d.end()
        save("ui/%s" % name, d)


def panel(d, w, h, style="lacquer"):
    """Dialog frame: dark outline, lacquer band, gold line and a parchment (or ink) field."""
    rrect(d, 6, 12, w - 12, h - 12, 30, fill="#000000", opacity=0.3)
    rrect(d, 0, 0, w, h - 6, 30, fill=INK)
    band = [(0, "#c2412f"), (0.5, "#8e2018"), (1, "#5a120e")] if style == "lacquer" else \
        [(0, "#4a5470"), (0.5, "#2e3550"), (1, "#1c2036")]
    rrect(d, 6, 6, w - 12, h - 18, 26, fill=d.lin(band))
    rrect(d, 20, 20, w - 40, h - 46, 16, fill="#f5c542")
    rrect(d, 24, 24, w - 48, h - 54, 14, fill=INK)
    field = [(0, "#fff9e8"), (0.75, "#f3e2b8"), (1, "#e2c88e")] if style == "lacquer" else \
        [(0, "#3c4564"), (1, "#232943")]
    rrect(d, 28, 28, w - 56, h - 62, 12, fill=d.rad(field, 0.5, 0.4, 0.75))
    # faint cloud scrolls in the field's corners
    curl = "#d9bd84" if style == "lacquer" else "#4a5478"
    for sx, sy, fx, fy in ((44, 44, 1, 1), (w - 44, 44, -1, 1), (44, h - 50, 1, -1), (w - 44, h - 50, -1, -1)):
        d.g("translate(%d %d) scale(%d %d)" % (sx, sy, fx, fy), opacity=0.8)
        d.path("M0 34 C0 10 10 0 34 0 M12 34 C12 20 20 12 34 12 C44 12 48 22 40 28 C34 32 28 26 32 22",
               fill="none", stroke=curl, stroke_width=5, stroke_linecap="round")
        d.end()
    for cx, cy in ((20, 20), (w - 20, 20), (20, h - 26), (w - 20, h - 26)):
        d.path("M%d %d l12 -12 l12 12 l-12 12 Z" % (cx - 12, cy), fill="#f5c542", stroke=INK, stroke_width=3)


def panels():
    for name, w, h in (("panel_large", 920, 600), ("panel_medium", 700, 460), ("panel_small", 520, 340)):
        d = Svg(w, h)
        panel(d, w, h)
        save("ui/%s" % name, d)
    d = Svg(700, 460)
    panel(d, 700, 460, "ink")
    save("ui/dialog_frame", d)
    # title ribbon with folded tails
    d = Svg(560, 120)
    d.path("M0 40 H80 V108 H0 L26 74 Z", fill="#7a1a12", stroke=INK, stroke_width=5, stroke_linejoin="round")
    d.path("M560 40 H480 V108 H560 L534 74 Z", fill="#7a1a12", stroke=INK, stroke_width=5, stroke_linejoin="round")
    d.path("M60 20 H500 L490 56 L500 96 H60 L70 56 Z", fill=d.lin([(0, "#ff6a4a"), (0.5, "#d2301e"), (1, "#8a1810")]),
           stroke=INK, stroke_width=6, stroke_linejoin="round")
    d.path("M72 30 H488", stroke="#ffd0a0", stroke_width=3, opacity=0.7)
    save("ui/panel_header", d)
    # the result panel's centre tab
    d = Svg(640, 110)
    rrect(d, 0, 0, 640, 104, 24, fill=INK)
    rrect(d, 6, 6, 628, 92, 20, fill=d.lin([(0, "#ffe48a"), (0.5, "#f5b82a"), (1, "#b8740c")]))
    rrect(d, 16, 14, 608, 36, 16, fill="#ffffff", opacity=0.25)
    save("ui/tab_center", d)
    for name, on in (("tab_on", True), ("tab_off", False)):
        d = Svg(220, 90)
        d.path("M0 88 V30 Q0 6 24 6 H196 Q220 6 220 30 V88 Z", fill=INK)
        fill = [(0, "#fff8e2"), (1, "#f2dca6")] if on else [(0, "#a87a5a"), (1, "#6a4a34")]
        d.path("M6 88 V32 Q6 12 26 12 H194 Q214 12 214 32 V88 Z", fill=d.lin(fill))
        if on:
            d.rect(6, 80, 208, 10, fill="#f3e2b8")
        save("ui/%s" % name, d)
    d = Svg(64, 64)
    d.rect(0, 0, 64, 64, fill="#0c0a08", opacity=0.62)
    save("ui/overlay_dim", d)
    d = Svg(600, 84)
    rrect(d, 0, 0, 600, 84, 42, fill="#14100c", opacity=0.86)
    rrect(d, 4, 4, 592, 76, 38, fill="none", stroke="#f5c542", stroke_width=3, opacity=0.8)
    save("ui/toast_bg", d)
    # shop rows and slots
    for name, on in (("row_on", True), ("row_off", False)):
        d = Svg(560, 100)
        rrect(d, 0, 0, 560, 96, 18, fill=INK)
        f = [(0, "#fff3c0"), (1, "#f5c542")] if on else [(0, "#f6ead0"), (1, "#dcc598")]
        rrect(d, 5, 5, 550, 86, 14, fill=d.lin(f))
        rrect(d, 12, 12, 96, 72, 10, fill="#ffffff", opacity=0.45 if on else 0.3)
        if on:
            rrect(d, 5, 5, 550, 86, 14, fill="none", stroke="#fffbe0", stroke_width=3)
        save("ui/%s" % name, d)
    d = Svg(130, 130)
    rrect(d, 0, 0, 130, 126, 20, fill=INK)
    rrect(d, 5, 5, 120, 116, 16, fill=d.rad([(0, "#fff9e8"), (1, "#e2c88e")]))
    save("ui/slot", d)


def bars():
    def bar(name, w, h, fill_stops, glow=None):
        d = Svg(w, h)
        rrect(d, 0, 0, w, h, h / 2, fill=INK)
        rrect(d, 4, 4, w - 8, h - 8, (h - 8) / 2, fill="#3a2e26")
        rrect(d, 6, 6, w - 12, (h - 12) * 0.45, (h - 12) / 4, fill="#000000", opacity=0.25)
        save("ui/%s_frame" % name, d)
        fw, fh = w - 12, h - 12
        d = Svg(fw, fh)
        d.rect(0, 0, fw, fh, rx=min(fh / 2, 10), fill=d.lin(fill_stops))
        d.rect(3, 2, fw - 6, fh * 0.35, rx=min(fh / 5, 6), fill="#ffffff", opacity=0.35)
        save("ui/%s_fill" % name, d)

    bar("bar_health", 420, 44, [(0, "#ff8a6a"), (0.5, "#e5302a"), (1, "#8a1010")])
    bar("bar_exp", 420, 28, [(0, "#a8f0ff"), (0.5, "#38b8f0"), (1, "#1a6ab0")])
    bar("bar_boss", 640, 40, [(0, "#ff9ad0"), (0.5, "#b42a8a"), (1, "#5a0c46")])
    bar("bar_cooldown", 140, 20, [(0, "#fff3a0"), (0.5, "#ffc928"), (1, "#c97a0a")])
    # the health bar over an enemy is drawn in the world (100 px = 1 unit)
    bar("bar_enemy", 120, 18, [(0, "#ff9a7a"), (0.5, "#e5302a"), (1, "#8a1010")])
    d = Svg(140, 140)
    d.circle(70, 70, 56, fill="#0c0a08", opacity=0.55)
    save("ui/cooldown_overlay", d)
    # HUD portrait with a level badge
    d = Svg(120, 120)
    d.circle(60, 60, 54, fill=INK)
    d.circle(60, 60, 49, fill=d.lin([(0, "#fff1a0"), (0.5, "#f5b82a"), (1, "#a8680a")]))
    d.circle(60, 60, 42, fill=d.rad([(0, "#fff9e8"), (1, "#e2c88e")]))
    d.circle(60, 48, 16, fill=INK)
    d.path("M60 64 V92 M60 70 L40 86 M60 70 L82 80", stroke=INK, stroke_width=9, stroke_linecap="round")
    save("ui/hud_portrait", d)
    d = Svg(60, 60)
    d.path(star_path(30, 31, 28, 0.7, 8), fill=d.lin([(0, "#9fe0ff"), (1, "#1f5f9e")]), stroke=INK,
           stroke_width=4, stroke_linejoin="round")
    save("ui/level_badge", d)


def counters():
    d = Svg(64, 64)
    coin(d, 32, 32, 27, 5)
    save("ui/coin_icon", d)
    for name, big in (("potion_small_icon", False), ("potion_big_icon", True)):
        d = Svg(64, 64)
        potion(d, 32, 33, 0.56 if not big else 0.52, big)
        save("ui/%s" % name, d)
    d = Svg(220, 64)
    rrect(d, 0, 0, 220, 60, 30, fill=INK)
    rrect(d, 4, 4, 212, 52, 26, fill="#2c241e", opacity=0.92)
    rrect(d, 8, 7, 204, 18, 9, fill="#ffffff", opacity=0.08)
    save("ui/counter_bg", d)
    d = Svg(52, 52)
    d.circle(26, 26, 24, fill=INK)
    d.circle(26, 26, 20, fill=d.lin([(0, "#b4f27e"), (1, "#2a7f22")]))
    d.path("M26 14 V38 M14 26 H38", stroke=CREAM, stroke_width=7, stroke_linecap="round")
    save("ui/plus_small", d)


def badges():
    d = Svg(120, 64)
    rrect(d, 0, 0, 120, 60, 14, fill=INK)
    rrect(d, 4, 4, 112, 52, 11, fill=d.lin([(0, "#ff8a6a"), (0.5, "#e2302a"), (1, "#8a1010")]))
    word(d, "MAX", 17, 15, 30, CREAM, width=0.16, spacing=0.9)
    save("ui/badge_max", d)
    d = Svg(160, 60)
    rrect(d, 0, 0, 160, 56, 28, fill=INK)
    rrect(d, 4, 4, 152, 48, 24, fill=d.lin([(0, "#fff8e2"), (1, "#e2c88e")]))
    coin(d, 30, 28, 18, 4)
    save("ui/price_tag", d)
    d = Svg(64, 64)
    d.path("M32 4 L58 32 H44 V60 H20 V32 H6 Z", fill=d.lin([(0, "#b4f27e"), (1, "#2a7f22")]), stroke=INK,
           stroke_width=5, stroke_linejoin="round")
    d.path("M32 12 L48 30", stroke="#ffffff", stroke_width=4, stroke_linecap="round", opacity=0.5)
    save("ui/upgrade_arrow", d)
    d = Svg(72, 72)
    d.circle(36, 36, 33, fill=INK)
    d.circle(36, 36, 28, fill=d.lin([(0, "#b4f27e"), (1, "#2a7f22")]))
    d.g("translate(8 8) scale(0.875)")
    GLYPHS["check"](d)
    d.end()
    save("ui/equipped", d)
    d = Svg(72, 72)
    d.circle(36, 36, 33, fill=INK)
    d.circle(36, 36, 28, fill=d.lin([(0, "#9fe0ff"), (1, "#1f5f9e")]))
    d.g("translate(12 12) scale(0.75)")
    GLYPHS["video"](d)
    d.end()
    save("ui/badge_video", d)
    d = Svg(90, 40)
    rrect(d, 0, 0, 90, 38, 19, fill=INK)
    rrect(d, 3, 3, 84, 32, 16, fill="#e2302a")
    word(d, "NEW", 19, 10, 18, CREAM, width=0.17, spacing=1.05)
    save("ui/badge_new", d)


def chest():
    d = Svg(200, 170)
    d.ellipse(100, 160, 86, 10, fill="#000000", opacity=0.25)
    for i, x in enumerate((52, 80, 110, 140)):
        coin(d, x, 30 - (i % 2) * 8, 20, 4)
    d.path("M18 76 H182 V150 Q182 158 174 158 H26 Q18 158 18 150 Z", fill=d.lin([(0, "#b8763a"), (1, "#6a3a18")]),
           stroke=INK, stroke_width=6, stroke_linejoin="round")
    d.path("M12 58 Q100 20 188 58 L188 80 H12 Z", fill=d.lin([(0, "#d08a44"), (1, "#8a4a20")]), stroke=INK,
           stroke_width=6, stroke_linejoin="round")
    for x in (40, 160):
        d.rect(x - 8, 56, 16, 102, fill="#f5c542", stroke=INK, stroke_width=4)
    d.rect(84, 80, 32, 36, rx=6, fill="#f5c542", stroke=INK, stroke_width=4)
    d.circle(100, 94, 5, fill=INK)
    sparkle(d, 160, 34, 14)
    sparkle(d, 34, 40, 9)
    save("ui/gold_chest", d)


def build():
    chest()
    buttons()
    icons()
    panels()
    bars()
    counters()
    badges()
