"""The shared stick-figure rig, its pose model and the animation baker.

A pose is authored in the figure's own space (root at the feet, y up, facing right) with world
angles (0 = forward, 90 = up), foot and hand targets solved by two-bone IK. Key poses become bone
timelines: the leg chains and the hip translation are sampled at SAMPLE_FPS and solved exactly so
planted feet never slide; the upper body keeps one key per authored pose with its eased curve.
"""
import math

SAMPLE_FPS = 30

# Bone lengths in units. The fighter is about 2 units tall.
THIGH = 0.47
SHIN = 0.47
FOOT = 0.17
SPINE = 0.56
NECK = 0.1
HEAD = 0.4
UPPER_ARM = 0.34
LOWER_ARM = 0.32
HAND = 0.07
SHOULDER = 0.5  # along the spine

# --- eases: the same formulas the runtime uses -----------------------------------------------
BACK = 1.70158


def _in_pow(t, p):
    return t ** p


def _out_pow(t, p):
    return 1 - (1 - t) ** p


def _in_out_pow(t, p):
    return 0.5 * _in_pow(2 * t, p) if t < 0.5 else 0.5 + 0.5 * _out_pow(2 * t - 1, p)


def _in_expo(t):
    return 0 if t <= 0 else 2 ** (10 * t - 10)


def _out_expo(t):
    return 1 if t >= 1 else 1 - 2 ** (-10 * t)


def _in_back(t):
    return t * t * ((BACK + 1) * t - BACK)


def _out_back(t):
    return 1 - _in_back(1 - t)


EASES = {
    "linear": lambda t: t,
    "stepped": lambda t: 0.0,
    "inQuad": lambda t: _in_pow(t, 2), "outQuad": lambda t: _out_pow(t, 2),
    "inOutQuad": lambda t: _in_out_pow(t, 2),
    "inCubic": lambda t: _in_pow(t, 3), "outCubic": lambda t: _out_pow(t, 3),
    "inOutCubic": lambda t: _in_out_pow(t, 3),
    "inQuart": lambda t: _in_pow(t, 4), "outQuart": lambda t: _out_pow(t, 4),
    "inOutQuart": lambda t: _in_out_pow(t, 4),
    "inSine": lambda t: 1 - math.cos(t * math.pi / 2), "outSine": lambda t: math.sin(t * math.pi / 2),
    "inOutSine": lambda t: 0.5 * (1 - math.cos(t * math.pi)),
    "inExpo": _in_expo, "outExpo": _out_expo,
    "inOutExpo": lambda t: 0.5 * _in_expo(2 * t) if t < 0.5 else 0.5 + 0.5 * _out_expo(2 * t - 1),
    "inBack": _in_back, "outBack": _out_back,
    "inOutBack": lambda t: 0.5 * _in_back(2 * t) if t < 0.5 else 0.5 + 0.5 * _out_back(2 * t - 1),
}


def ease(name, t):
    return EASES[name](max(0.0, min(1.0, t)))


# --- the rig ------------------------------------------------------------------------------------

def bone(name, parent=None, x=0.0, y=0.0, rotation=0.0, length=0.0, width=None, limits=None):
    b = {"name": name}
    if parent:
        b["parent"] = parent
    if x:
        b["x"] = round(x, 4)
    if y:
        b["y"] = round(y, 4)
    if rotation:
        b["rotation"] = round(rotation, 3)
    if length:
        b["length"] = round(length, 4)
    if width is not None:
        b["width"] = width
    if limits is not None:
        b["limits"] = limits
    return b


# Setup (rest) pose in world angles; the bones' setup rotations are derived from it.
REST = {
    "spine": 90.0, "neck": 90.0, "head": 90.0,
    "upperArmL": -100.0, "lowerArmL": -80.0, "handL": -80.0, "weaponL": 0.0,
    "upperArmR": -80.0, "lowerArmR": -60.0, "handR": -60.0, "weaponR": 0.0,
    "thighL": -95.0, "shinL": -95.0, "footL": 0.0,
    "thighR": -85.0, "shinR": -85.0, "footR": 0.0,
}
REST_HIP = (0.0, THIGH + SHIN)

PARENT = {
    "hip": "root", "spine": "hip", "neck": "spine", "head": "neck",
    "upperArmL": "spine", "lowerArmL": "upperArmL", "handL": "lowerArmL", "weaponL": "handL",
    "upperArmR": "spine", "lowerArmR": "upperArmR", "handR": "lowerArmR", "weaponR": "handR",
    "thighL": "hip", "shinL": "thighL", "footL": "shinL",
    "thighR": "hip", "shinR": "thighR", "footR": "shinR",
}
ORDER = ["root", "hip", "spine", "neck", "head",
         "upperArmL", "lowerArmL", "handL", "weaponL",
         "thighL", "shinL", "footL", "thighR", "shinR", "footR",
         "upperArmR", "lowerArmR", "handR", "weaponR"]
LEG_BONES = ["thighL", "shinL", "footL", "thighR", "shinR", "footR"]
ROT_BONES = [b for b in ORDER if b not in ("root", "hip")]


def world_of_parent(name, w):
    p = PARENT[name]
    return 90.0 if p == "hip" else w[p]


def build_bones(weapon_len_r=0.9, weapon_len_l=0.9, scale=1.0):
    """The shared bone list, parents first."""
    lengths = {"spine": SPINE, "neck": NECK, "head": HEAD,
               "upperArmL": UPPER_ARM, "lowerArmL": LOWER_ARM, "handL": HAND, "weaponL": weapon_len_l,
               "upperArmR": UPPER_ARM, "lowerArmR": LOWER_ARM, "handR": HAND, "weaponR": weapon_len_r,
               "thighL": THIGH, "shinL": SHIN, "footL": FOOT, "thighR": THIGH, "shinR": SHIN, "footR": FOOT}
    offsets = {"neck": SPINE, "head": NECK, "upperArmL": SHOULDER, "upperArmR": SHOULDER,
               "lowerArmL": UPPER_ARM, "lowerArmR": UPPER_ARM, "handL": LOWER_ARM, "handR": LOWER_ARM,
               "weaponL": HAND * 0.5, "weaponR": HAND * 0.5, "shinL": THIGH, "shinR": THIGH,
               "footL": SHIN, "footR": SHIN}
    limits = {"spine": [-30, 30], "neck": [-20, 20], "head": [-25, 25],
              "upperArmL": [-150, 150], "upperArmR": [-150, 150], "lowerArmL": [0, 140],
              "lowerArmR": [0, 140], "handL": [-30, 30], "handR": [-30, 30],
              "weaponL": [-10, 10], "weaponR": [-10, 10],
              "thighL": [-60, 80], "thighR": [-60, 80], "shinL": [-140, 0], "shinR": [-140, 0],
              "footL": [-30, 30], "footR": [-30, 30]}
    widths = {"spine": 0.22, "head": 0.4, "thighL": 0.17, "thighR": 0.17, "shinL": 0.16, "shinR": 0.16}
    out = [bone("root"), bone("hip", "root", y=REST_HIP[1], rotation=90, length=0.08, width=0.2,
                               limits=[-20, 20])]
    for name in ORDER[2:]:
        setup = REST[name] - world_of_parent(name, REST)
        out.append(bone(name, PARENT[name], x=offsets.get(name, 0.0) * 1.0, rotation=setup,
                        length=lengths[name], width=widths.get(name, 0.12 if "weapon" not in name else 0.08),
                        limits=limits[name]))
    return out


# --- poses --------------------------------------------------------------------------------------

BASE_POSE = {
    "hip": (0.0, 0.88), "lean": 4.0, "neck": 0.0, "head": 0.0,
    "footL": (-0.14, 0.0), "footR": (0.16, 0.0), "toeL": 0.0, "toeR": 0.0,
    "kneeL": 1, "kneeR": 1,
    "armL": (-105.0, -75.0), "armR": (-75.0, -50.0),
    "wristL": 0.0, "wristR": 0.0,
    "wpL": None, "wpR": None,
    "sx": 1.0, "sy": 1.0, "rootX": 0.0, "rootY": 0.0, "rootRot": 0.0,
}


def solve2(root, target, l1, l2, bend):
    """Two-bone IK: world angles (a1, a2) in degrees reaching from root toward target.
    bend = +1 puts the joint on the clockwise side of the root-target line (knees forward when
    the chain points down), -1 the other side."""
    dx, dy = target[0] - root[0], target[1] - root[1]
    d = math.hypot(dx, dy)
    d = max(1e-4, min(d, l1 + l2 - 1e-4))
    base = math.atan2(dy, dx)
    cos_a = (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)
    a = math.acos(max(-1.0, min(1.0, cos_a)))
    a1 = base + a * bend
    jx = root[0] + l1 * math.cos(a1)
    jy = root[1] + l1 * math.sin(a1)
    a2 = math.atan2(target[1] - jy, target[0] - jx)
    return math.degrees(a1), math.degrees(a2)


def unwrap_near(angle, ref):
    while angle - ref > 180:
        angle -= 360
    while angle - ref < -180:
        angle += 360
    return angle


def pose_world(p):
    """World angles of every rotating bone for a full pose, plus the hip position."""
    w = {}
    hip = p["hip"]
    w["spine"] = 90.0 - p["lean"]
    w["neck"] = w["spine"] - p["neck"]
    w["head"] = w["neck"] - p["head"]
    sa = math.radians(w["spine"])
    shoulder = (hip[0] + SHOULDER * math.cos(sa), hip[1] + SHOULDER * math.sin(sa))
    for side in "LR":
        if ("hand" + side) in p and p["hand" + side] is not None:
            tx, ty = p["hand" + side]
            bend = p.get("elbow" + side, -1)
            up, lo = solve2(shoulder, (tx, ty), UPPER_ARM, LOWER_ARM, bend)
        else:
            up, lo = p["arm" + side]
        w["upperArm" + side] = up
        w["lowerArm" + side] = lo
        w["hand" + side] = lo + p["wrist" + side]
        wp = p["wp" + side]
        w["weapon" + side] = w["hand" + side] if wp is None else wp
        ankle = p["foot" + side]
        t, s = solve2(hip, ankle, THIGH, SHIN, p["knee" + side])
        w["thigh" + side] = t
        w["shin" + side] = s
        w["foot" + side] = p["toe" + side]
    return w, shoulder


def weapon_grip(p, side, dist):
    """World position `dist` units along the weapon bone of `side` for a full pose."""
    w, shoulder = pose_world(p)
    u = math.radians(w["upperArm" + side])
    lo = math.radians(w["lowerArm" + side])
    hd = math.radians(w["hand" + side])
    wp = math.radians(w["weapon" + side])
    x = shoulder[0] + UPPER_ARM * math.cos(u) + LOWER_ARM * math.cos(lo) + HAND * 0.5 * math.cos(hd)
    y = shoulder[1] + UPPER_ARM * math.sin(u) + LOWER_ARM * math.sin(lo) + HAND * 0.5 * math.sin(hd)
    return (x + dist * math.cos(wp), y + dist * math.sin(wp))


def lerp(a, b, t):
    return a + (b - a) * t


def lerp_pose(a, b, t):
    out = {}
    for k, va in a.items():
        vb = b.get(k, va)
        if isinstance(va, tuple) and isinstance(vb, tuple):
            out[k] = tuple(lerp(x, y, t) for x, y in zip(va, vb))
        elif isinstance(va, (int, float)) and isinstance(vb, (int, float)) and not isinstance(va, bool) \
                and k not in ("kneeL", "kneeR", "elbowL", "elbowR"):
            out[k] = lerp(va, vb, t)
        elif va is None or vb is None:
            out[k] = vb if t >= 0.5 else va
        else:
            out[k] = vb if t >= 1.0 else va
    for k, vb in b.items():
        if k not in out:
            out[k] = vb
    return out


class Anim:
    """Key poses with times and curves, events and slot keys; baked into the file format."""

    def __init__(self, name, base=None, loop=False):
        self.name = name
        self.keys = []  # (time, full pose, curve to next)
        self.events = []
        self.slots = {}
        self.base = dict(BASE_POSE if base is None else base)
        self.loop = loop
        self.duration = None

    def key(self, t, curve="inOutSine", **changes):
        prev = self.keys[-1][1] if self.keys else self.base
        p = dict(prev)
        p.update(changes)
        # A hand target overrides authored arm angles until cleared, and the reverse.
        for side in "LR":
            if ("arm" + side) in changes:
                if ("hand" + side) not in changes:
                    p["hand" + side] = None
                if ("grip" + side) not in changes:
                    p["grip" + side] = None
        # Flags that shape only the way into this key are not inherited.
        if "slide" not in changes:
            p.pop("slide", None)
        self.keys.append((t, p, curve))
        return self

    def event(self, name, t):
        self.events.append((name, t))
        return self

    def slot_attachment(self, slot, t, name):
        self.slots.setdefault(slot, {}).setdefault("attachment", []).append((t, name))
        return self

    def slot_color(self, slot, t, color, curve="linear"):
        self.slots.setdefault(slot, {}).setdefault("color", []).append((t, color, curve))
        return self

    def end(self, t):
        self.duration = t
        return self

    # ---- evaluation ----
    def pose_at(self, t):
        keys = self.keys
        if t <= keys[0][0]:
            return keys[0][1]
        for i in range(len(keys) - 1):
            t0, p0, c = keys[i]
            t1, p1, _ = keys[i + 1]
            if t0 <= t <= t1:
                f = 0.0 if t1 == t0 else ease(c, (t - t0) / (t1 - t0))
                p = lerp_pose(p0, p1, f)
                # A foot that moves along the ground between two planted keys steps: it lifts.
                for side in "LR":
                    a, b = p0["foot" + side], p1["foot" + side]
                    dx = abs(b[0] - a[0])
                    if dx > 0.04 and a[1] < 0.01 and b[1] < 0.01 and not p1.get("slide"):
                        h = min(0.2, 0.4 * dx)
                        fx, fy = p["foot" + side]
                        p["foot" + side] = (fx, fy + max(0.0, 4 * h * f * (1 - f)))
                return p
        return keys[-1][1]

    def bake(self, setup_local):
        """Bone timelines (dict bone -> {rotate, translate, scale}) for this animation."""
        dur = self.duration if self.duration is not None else self.keys[-1][0]
        out = {}
        # sampled parts: legs, hip translation, IK arms
        n = max(1, int(round(dur * SAMPLE_FPS)))
        times = sorted(set([round(dur * i / n, 4) for i in range(n + 1)] + [k[0] for k in self.keys]))
        times = [t for t in times if t <= dur + 1e-6]
        ik_sides = [s for s in "LR" if any(k[1].get("hand" + s) is not None or k[1].get("grip" + s)
                                           for k in self.keys)]
        sampled = list(LEG_BONES)
        for s in ik_sides:
            sampled += ["upperArm" + s, "lowerArm" + s, "hand" + s]
        rot = {b: [] for b in ROT_BONES}
        hip_tr = []
        for t in times:
            p = self.pose_at(t)
            p = self._grip(p)
            w, _ = pose_world(p)
            for b in sampled:
                rot[b].append((t, w[b] - world_of_parent(b, w) - setup_local[b], "linear"))
            hip_tr.append((t, p["hip"][0] - REST_HIP[0], p["hip"][1] - REST_HIP[1], "linear"))
        # key-posed parts: spine, head, arms by angle, weapons
        for (t, p, c) in self.keys:
            p = self._grip(p)
            w, _ = pose_world(p)
            for b in ROT_BONES:
                if b in sampled:
                    continue
                rot[b].append((t, w[b] - world_of_parent(b, w) - setup_local[b], c))
        spin_free = any(k[1].get("spin") for k in self.keys)
        for b, ks in rot.items():
            ks2 = []
            for (t, v, c) in ks:
                if ks2 and not (spin_free and b.startswith("weapon")):
                    v = unwrap_near(v, ks2[-1][1])
                elif not ks2:
                    v = unwrap_near(v, 0.0)
                ks2.append((t, v, c))
            ks2 = reduce_keys(ks2)
            if all(abs(v) < 0.05 for _, v, _ in ks2):
                continue
            out.setdefault(b, {})["rotate"] = [key_obj(t, c, angle=v) for t, v, c in ks2]
        hk = reduce_keys2(hip_tr)
        if not all(abs(x) < 1e-4 and abs(y) < 1e-4 for _, x, y, _ in hk):
            out["hip"] = {"translate": [key_obj(t, c, x=x, y=y) for t, x, y, c in hk]}
        # root: squash and whole-body offsets, authored curves
        rs, rt, rr = [], [], []
        for (t, p, c) in self.keys:
            rs.append((t, p["sx"], p["sy"], c))
            rt.append((t, p["rootX"], p["rootY"], c))
            rr.append((t, p["rootRot"], c))
        if any(abs(sx - 1) > 1e-4 or abs(sy - 1) > 1e-4 for _, sx, sy, _ in rs):
            out.setdefault("root", {})["scale"] = [key_obj(t, c, x=sx, y=sy, one=True) for t, sx, sy, c in rs]
        if any(abs(x) > 1e-4 or abs(y) > 1e-4 for _, x, y, _ in rt):
            out.setdefault("root", {})["translate"] = [key_obj(t, c, x=x, y=y) for t, x, y, c in rt]
        if any(abs(r) > 1e-4 for _, r, _ in rr):
            out.setdefault("root", {})["rotate"] = [key_obj(t, c, angle=r) for t, r, c in rr]
        return out, dur

    def _grip(self, p):
        """Resolve an off-hand grip on the other hand's weapon into a hand target."""
        for side, other in (("L", "R"), ("R", "L")):
            g = p.get("grip" + side)
            if g:
                p = dict(p)
                p["hand" + side] = weapon_grip(p, other, g)
        return p

    def to_json(self, setup_local):
        bones, dur = self.bake(setup_local)
        a = {"duration": round(dur, 4), "bones": bones}
        if self.slots:
            sl = {}
            for s, tl in self.slots.items():
                o = {}
                if "attachment" in tl:
                    o["attachment"] = [{"time": round(t, 4), "name": n} for t, n in sorted(tl["attachment"], key=lambda k: k[0])]
                if "color" in tl:
                    o["color"] = [dict({"time": round(t, 4), "color": col}, **({} if c == "linear" else {"curve": c}))
                                  for t, col, c in sorted(tl["color"], key=lambda k: k[0])]
                sl[s] = o
            a["slots"] = sl
        if self.events:
            a["events"] = [{"name": n, "time": round(t, 4)} for n, t in sorted(self.events, key=lambda e: e[1])]
        return a


def key_obj(t, curve, angle=None, x=None, y=None, one=False):
    o = {"time": round(t, 4)}
    if angle is not None:
        o["angle"] = round(angle, 2)
    if x is not None:
        o["x"] = round(x, 4)
    if y is not None:
        o["y"] = round(y, 4)
    if curve != "linear":
        o["curve"] = curve
    return o


def reduce_keys(ks, tol=0.25):
    """Drops linear keys that their neighbours already interpolate within tol degrees."""
    if len(ks) <= 2:
        return ks
    out = [ks[0]]
    for i in range(1, len(ks) - 1):
        t0, v0, c0 = out[-1]
        t1, v1, c1 = ks[i]
        t2, v2, _ = ks[i + 1]
        if c0 == "linear" and c1 == "linear" and t2 > t0:
            guess = v0 + (v2 - v0) * (t1 - t0) / (t2 - t0)
            if abs(guess - v1) < tol and t1 != t0 and t2 != t1:
                continue
        out.append(ks[i])
    out.append(ks[-1])
    return out


def reduce_keys2(ks, tol=0.003):
    if len(ks) <= 2:
        return ks
    out = [ks[0]]
    for i in range(1, len(ks) - 1):
        t0, x0, y0, _ = out[-1]
        t1, x1, y1, _ = ks[i]
        t2, x2, y2, _ = ks[i + 1]
        if t2 > t0 and t1 != t0 and t2 != t1:
            f = (t1 - t0) / (t2 - t0)
            if abs(x0 + (x2 - x0) * f - x1) < tol and abs(y0 + (y2 - y0) * f - y1) < tol:
                continue
        out.append(ks[i])
    out.append(ks[-1])
    return out


def setup_locals():
    return {b: REST[b] - world_of_parent(b, REST) for b in ROT_BONES}
