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


def scattered_bones():
    """A heap of old bones for the drifting effect: each piece on its own bone under the root."""
    from looks import poly
    pieces = [(-0.5, 0.1, 20), (-0.2, 0.3, -40), (0.1, 0.05, 70), (0.35, 0.25, 10), (0.6, 0.1, -60),
              (-0.35, 0.5, 90), (0.2, 0.55, -15), (0.5, 0.45, 45)]
    shape = poly([(-0.16, -0.05), (-0.2, -0.08), (-0.22, 0.0), (-0.2, 0.08), (-0.16, 0.05), (0.16, 0.05),
                  (0.2, 0.08), (0.22, 0.0), (0.2, -0.08), (0.16, -0.05)], "E8E0CC")
    bones = [bone("root")]
    slots, skin = [], {}
    for i, (x, y, r) in enumerate(pieces):
        name = "bone%d" % i
        bones.append(bone(name, "root", x=x, y=y, rotation=r))
        slots.append({"name": name, "bone": name, "attachment": "piece"})
        skin[name] = {"piece": shape}
    anim = {"duration": 1.0, "bones": {}}
    return bones, slots, {"default": skin}, {"animation": anim}
