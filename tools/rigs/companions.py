"""The coin dog and the background frog: their drawn frames (assets/sprites/companions/) swapped on
one body bone, with a bob so the frames do not read as a slideshow. Both face left like the fairy;
the game mirrors them when they move right."""
from rig import bone


def _frames(slot, names, step, bob=0.0, bob_every=1):
    """A looping attachment timeline over `names`, `step` seconds each, and a body bob."""
    dur = round(step * len(names), 3)
    att = [{"time": round(step * i, 3), "name": n} for i, n in enumerate(names)]
    anim = {"duration": dur, "slots": {slot: {"attachment": att}}}
    if bob:
        keys = []
        for i in range(0, len(names), bob_every):
            keys.append({"time": round(step * i, 3), "curve": "outQuad"})
            keys.append({"time": round(step * (i + bob_every / 2), 3), "y": bob, "curve": "inQuad"})
        keys.append({"time": dur})
        anim["bones"] = {"body": {"translate": keys}}
    return anim


def _region(sprite, w, h):
    return {"type": "region", "sprite": "companions/" + sprite, "y": h / 2, "width": w, "height": h}


def dog():
    """"walk" paces beside the fighter, "walk2" trots to catch up, "run" gallops after a coin."""
    bones = [bone("root"), bone("body", "root")]
    walk = ["dog_walk_%d" % i for i in range(1, 5)]
    run = ["dog_run_%d" % i for i in range(1, 5)]
    slots = [{"name": "body", "bone": "body", "attachment": walk[0]}]
    skin = {"body": {n: _region(n, 1.1, 0.8) for n in walk + run}}
    anims = {"walk": _frames("body", walk, 0.16, bob=0.02, bob_every=2),
             "walk2": _frames("body", walk, 0.09, bob=0.03, bob_every=2),
             "run": _frames("body", run, 0.07, bob=0.06, bob_every=2)}
    return bones, slots, {"default": skin}, anims


def frog():
    """One looping "animation": it sits, then hops."""
    bones = [bone("root"), bone("body", "root")]
    slots = [{"name": "body", "bone": "body", "attachment": "frog_1"}]
    skin = {"body": {n: _region(n, 0.6, 0.4) for n in ("frog_1", "frog_2")}}
    anim = {"duration": 0.9, "slots": {"body": {"attachment": [{"time": 0, "name": "frog_1"},
                                                                {"time": 0.5, "name": "frog_2"},
                                                                {"time": 0.8, "name": "frog_1"}]}},
            "bones": {"body": {"translate": [{"time": 0}, {"time": 0.5, "curve": "outQuad"},
                                             {"time": 0.65, "y": 0.25, "curve": "inQuad"}, {"time": 0.8}]}}}
    return bones, slots, {"default": skin}, {"animation": anim}


# Rock shards: (x, y, rest rotation, shape, size, turns per loop of the tumble).
_SHARDS = [(-0.32, 0.12, 15, 0, 1.0, 1), (0.08, 0.38, -30, 1, 0.8, -1), (0.36, 0.06, 60, 2, 0.9, 2),
           (-0.06, -0.08, -75, 3, 0.55, -2), (0.3, 0.42, 40, 3, 0.45, 1)]
# Outlines of four broken rocks: a wedge, a pointed slab, a sliver, a chip (counter-clockwise).
_SHAPES = [[(-0.22, -0.07), (0.03, -0.14), (0.23, -0.02), (0.07, 0.12), (-0.13, 0.1)],
           [(-0.12, -0.17), (0.14, -0.08), (0.05, 0.21), (-0.15, 0.03)],
           [(-0.26, -0.04), (0.19, -0.11), (0.12, 0.08)],
           [(-0.1, -0.1), (0.13, -0.05), (0.0, 0.15)]]
_STONE, _FACET, _CRACK = "6E645B", "A39885", "3A332E"
_OUTLINE = 0.045  # units of ink around each shard


def _grow(points, by):
    """The outline pushed out by `by` from the shard's middle (the shapes are convex)."""
    cx = sum(p[0] for p in points) / len(points)
    cy = sum(p[1] for p in points) / len(points)
    out = []
    for x, y in points:
        d = max(1e-6, ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5)
        out.append((x + (x - cx) / d * by, y + (y - cy) / d * by))
    return out


def _scaled(points, k):
    return [(x * k, y * k) for x, y in points]


def scattered_bones():
    """A clump of rock shards knocked loose from above: each shard on its own bone under the root,
    in ink with a lit facet and a crack, tumbling as it falls (the game's bone drift moves them)."""
    from looks import INK, poly
    bones = [bone("root")]
    slots, skin, rotate = [], {}, {}
    loop = 2.0
    for i, (x, y, r, shape, size, turns) in enumerate(_SHARDS):
        name = "shard%d" % i
        bones.append(bone(name, "root", x=x, y=y, rotation=r))
        rock = _scaled(_SHAPES[shape], size)
        facet = [rock[0], rock[1], (0.0, 0.0)]  # the lit face towards the lower edge
        crack = [(rock[2][0] * 0.7, rock[2][1] * 0.7), (rock[2][0] * 0.1, rock[2][1] * 0.1 + 0.01),
                 (rock[2][0] * 0.15, rock[2][1] * 0.1 - 0.012)]
        for part, shape_points, color in (("ink", _grow(rock, _OUTLINE), INK), ("stone", rock, _STONE),
                                          ("facet", facet, _FACET), ("crack", crack, _CRACK)):
            slot = "%s_%s" % (name, part)
            slots.append({"name": slot, "bone": name, "attachment": part})
            skin[slot] = {part: poly(shape_points, color)}
        rotate[name] = {"rotate": [{"time": 0}, {"time": loop, "angle": 360 * turns}]}
    anim = {"duration": loop, "bones": rotate}
    return bones, slots, {"default": skin}, {"animation": anim}
