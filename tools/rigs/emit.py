"""Assembles skeleton files and writes them in a compact, diff-friendly layout."""
import json
import os

from rig import build_bones, setup_locals


def skeleton(name, slots, skins, anims, points=(), weapon_len=(0.9, 0.9), mix=0.1, scale=1.0,
             comment=None, face_left=False):
    bones = build_bones(weapon_len_r=weapon_len[0], weapon_len_l=weapon_len[1])
    if face_left:
        bones[0]["scaleX"] = -1  # authored facing right, mirrored at the root
    locals_ = setup_locals()
    out = {}
    if comment:
        out["_comment"] = comment
    out["skeleton"] = {"name": name, "version": 1, "scale": scale, "mix": mix}
    out["bones"] = bones
    out["slots"] = slots
    out["skins"] = skins
    if points:
        out["points"] = [dict({"name": n, "bone": b, "x": x, "y": y}) for n, b, x, y in points]
    out["animations"] = {a.name: a.to_json(locals_) for a in anims}
    return out


def raw(name, bones, slots, skins, anims, comment=None, mix=0.1):
    """A hand-built skeleton (props and figures that do not use the fighter rig)."""
    out = {}
    if comment:
        out["_comment"] = comment
    out["skeleton"] = {"name": name, "version": 1, "scale": 1, "mix": mix}
    out["bones"], out["slots"], out["skins"], out["animations"] = bones, slots, skins, anims
    return out


def _dump(v, depth):
    flat = json.dumps(v, separators=(", ", ": "))
    if depth >= 5 or not isinstance(v, (dict, list)) or not v or len(flat) <= 110:
        return flat
    pad = "  " * (depth + 1)
    end = "  " * depth
    if isinstance(v, dict):
        items = [pad + json.dumps(k) + ": " + _dump(x, depth + 1) for k, x in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + end + "}"
    items = [pad + _dump(x, depth + 1) for x in v]
    return "[\n" + ",\n".join(items) + "\n" + end + "]"


def write(root, rel, data):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(_dump(data, 0) + "\n")
    return path
