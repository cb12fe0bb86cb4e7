/*
 * Turns skeleton JSON into SkeletonData, or into one message that says which element is wrong. The
 * readers run in a fixed order over one shared object: the header gives the scale for lengths,
 * bones come before the slots that name them, and slots before the skins that are indexed by slot.
 * A reader reports a fault through fail, which has to leave by an exception, as the code after it
 * goes on as if the check had passed. parseSkeleton catches it and gives back no partial data.
 */
#include "engine/anim/SkeletonLoader.h"

#include <fstream>
#include <sstream>

#include "engine/anim/AnimationLoader.h"
#include "engine/anim/JsonReader.h"

namespace ink::anim {
namespace {

using namespace json_read;

// Element 4 with the name leg gives: enemy/3.json: bones[4] "leg". With an empty name the text
// ends at the bracket, for errors found before the name is read.
std::string elementName(const std::string& src, const char* list, size_t i, const std::string& name) {
  return src + ": " + list + "[" + std::to_string(i) + "]" + (name.empty() ? "" : " " + inQuotes(name));
}

void readHeader(const Json& root, SkeletonData& d, const std::string& src) {
  d.name = src;
  const Json* h = member(root, "skeleton");
  if (!h) return;
  std::string where = src + ": skeleton";
  requireObject(*h, where);
  d.name = text(*h, "name", src, where);
  float version = number(*h, "version", 1, where);
  if (version != 1) fail(where, "unsupported version " + std::to_string(static_cast<int>(version)));
  d.scale = number(*h, "scale", 1, where);
  if (d.scale <= 0) fail(where, "\"scale\" must be positive");
  d.defaultMix = number(*h, "mix", 0.1f, where);
  if (d.defaultMix < 0) fail(where, "\"mix\" must not be negative");
  // Whether this skin exists is checked in readSkins, once the skins are known.
  d.defaultSkin = text(*h, "skin", "default", where);
}

void readBones(const Json& root, SkeletonData& d, const std::string& src) {
  const Json* bones = member(root, "bones");
  if (!bones) fail(src, "missing \"bones\"");
  requireArray(*bones, src + ": bones");
  if (bones->empty()) fail(src + ": bones", "at least one bone is needed");
  const float s = d.scale;
  for (size_t i = 0; i < bones->size(); ++i) {
    const Json& b = (*bones)[i];
    std::string where = elementName(src, "bones", i, "");
    requireObject(b, where);
    BoneData bd;
    bd.name = requiredText(b, "name", where);
    where = elementName(src, "bones", i, bd.name);
    // d.bones holds just the bones before this one, so the search finds duplicates here and,
    // further down, accepts a parent only if it comes earlier. That order lets a pass from first
    // to last bone meet each parent before its children.
    if (d.findBone(bd.name) >= 0) fail(where, "a bone of that name already exists");
    std::string parent = text(b, "parent", "", where);
    if (i == 0 && !parent.empty()) fail(where, "the first bone is the root and has no parent");
    if (i > 0) {
      if (parent.empty()) fail(where, "only the first bone may have no parent");
      bd.parent = d.findBone(parent);
      if (bd.parent < 0) fail(where, "parent " + inQuotes(parent) + " is not an earlier bone");
    }
    // Lengths are scaled once, here at load, while angles and scale factors stay as written: x 50
    // with a file scale of 0.01 becomes 0.5 units.
    bd.x = number(b, "x", 0, where) * s;
    bd.y = number(b, "y", 0, where) * s;
    bd.rotation = number(b, "rotation", 0, where);
    bd.scaleX = number(b, "scaleX", 1, where);
    bd.scaleY = number(b, "scaleY", 1, where);
    bd.length = number(b, "length", 0, where) * s;
    if (bd.length < 0) fail(where, "\"length\" must not be negative");
    // The default is scaled as well: at scale 0.5 a bone without a width gets 0.06.
    bd.width = number(b, "width", 0.12f, where) * s;
    // Without limits the joint range stays at BoneData's -45 to 45 degrees.
    if (const Json* lim = member(b, "limits")) {
      Vec2 l = point(*lim, where + " \"limits\"");
      if (l.x > l.y) fail(where, "\"limits\" must be [min, max] with min <= max");
      bd.limitMin = l.x;
      bd.limitMax = l.y;
    }
    d.bones.push_back(std::move(bd));
  }
}

void readSlots(const Json& root, SkeletonData& d, const std::string& src) {
  const Json* slots = member(root, "slots");
  if (!slots) return;
  requireArray(*slots, src + ": slots");
  for (size_t i = 0; i < slots->size(); ++i) {
    const Json& j = (*slots)[i];
    std::string where = elementName(src, "slots", i, "");
    requireObject(j, where);
    SlotData sd;
    sd.name = requiredText(j, "name", where);
    where = elementName(src, "slots", i, sd.name);
    if (d.findSlot(sd.name) >= 0) fail(where, "a slot of that name already exists");
    std::string bone = requiredText(j, "bone", where);
    // The slot keeps the bone's index, so bones must not be reordered after this.
    sd.bone = d.findBone(bone);
    if (sd.bone < 0) fail(where, "bone " + inQuotes(bone) + " does not exist");
    sd.color = color(j, "color", Color::white(), where);
    sd.attachment = text(j, "attachment", "", where);
    d.slots.push_back(std::move(sd));
  }
}

AttachmentPtr readAttachment(const Json& j, const std::string& name, const BoneData& bone, float s,
                             const std::string& where) {
  requireObject(j, where);
  auto a = std::make_shared<Attachment>();
  a->name = name;
  std::string type = text(j, "type", "limb", where);
  a->offset = {number(j, "x", 0, where) * s, number(j, "y", 0, where) * s};
  a->rotation = number(j, "rotation", 0, where);
  if (type == "limb") {
    a->type = AttachmentType::Limb;
    // bone.length was already scaled in readBones, so the fallback must not be multiplied by s
    // again.
    a->length = member(j, "length") ? number(j, "length", 0, where) * s : bone.length;
    a->width = number(j, "width", 0.12f, where) * s;
    a->color = color(j, "color", Color::black(), where);
  } else if (type == "circle") {
    a->type = AttachmentType::Circle;
    a->radius = number(j, "radius", 0.2f, where) * s;
    a->stroke = number(j, "stroke", 0, where) * s;
    a->color = color(j, "color", Color::black(), where);
    if (a->radius <= 0) fail(where, "\"radius\" must be positive");
  } else if (type == "polygon") {
    a->type = AttachmentType::Polygon;
    a->color = color(j, "color", Color::black(), where);
    const Json* pts = member(j, "points");
    if (!pts || !pts->is_array() || pts->size() < 3) fail(where, "\"points\" needs at least 3 [x, y] points");
    for (size_t i = 0; i < pts->size(); ++i)
      a->points.push_back(point((*pts)[i], where + " points[" + std::to_string(i) + "]") * s);
  } else if (type == "region") {
    a->type = AttachmentType::Region;
    a->sprite = text(j, "sprite", name, where);
    a->scale = {number(j, "scaleX", 1, where), number(j, "scaleY", 1, where)};
    // 0 stands for not given: drawAttachment then takes the sprite's own size times sizeScale.
    a->width = number(j, "width", 0, where) * s;
    a->height = number(j, "height", 0, where) * s;
    a->sizeScale = s;
    a->color = color(j, "color", Color::white(), where);
  } else {
    fail(where, "unknown attachment type " + inQuotes(type) + " (limb, circle, polygon or region)");
  }
  return a;
}

void readSkins(const Json& root, SkeletonData& d, const std::string& src) {
  const Json* skins = member(root, "skins");
  Skin def;
  def.name = "default";
  // One map per slot, empty ones included, so that a slot's index works in the slots of this skin
  // as in the others; this is why slots are read first.
  def.slots.resize(d.slots.size());
  // Pushed before the file's skins are read, so skins[0] is the default one even when the file
  // lists it later or not at all.
  d.skins.push_back(std::move(def));
  if (skins) requireObject(*skins, src + ": skins");
  // items() keeps a reference to the object it walks, so the empty one needs a name that outlives
  // the loop.
  const Json noSkins = Json::object();
  for (const auto& [skinName, skinJson] : (skins ? *skins : noSkins).items()) {
    std::string where = src + ": skins " + inQuotes(skinName);
    requireObject(skinJson, where);
    // Fetched afresh for each skin, since push_back may move the vector's elements and leave an
    // older pointer dangling.
    Skin* skin = &d.skins.front();
    if (skinName != "default") {
      Skin s;
      s.name = skinName;
      s.slots.resize(d.slots.size());
      d.skins.push_back(std::move(s));
      skin = &d.skins.back();
    }
    for (const auto& [slotName, atts] : skinJson.items()) {
      std::string swhere = where + " " + inQuotes(slotName);
      int slot = d.findSlot(slotName);
      if (slot < 0) fail(swhere, "slot does not exist");
      requireObject(atts, swhere);
      // readSlots has checked the bone index; the bone supplies the length of a limb that gives
      // none.
      const BoneData& bone = d.bones[d.slots[slot].bone];
      for (const auto& [attName, attJson] : atts.items())
        skin->slots[slot][attName] = readAttachment(attJson, attName, bone, d.scale, swhere + " " + inQuotes(attName));
    }
  }
  if (!d.findSkin(d.defaultSkin)) fail(src + ": skeleton", "skin " + inQuotes(d.defaultSkin) + " does not exist");
  for (size_t i = 0; i < d.slots.size(); ++i) {
    const std::string& att = d.slots[i].attachment;
    if (att.empty()) continue;
    bool found = false;
    // A match in one skin is enough, so a setup attachment may be missing from the default skin.
    for (const Skin& s : d.skins) found = found || s.find(static_cast<int>(i), att);
    if (!found) fail(elementName(src, "slots", i, d.slots[i].name), "attachment " + inQuotes(att) + " is in no skin");
  }
}

void readPoints(const Json& root, SkeletonData& d, const std::string& src) {
  const Json* points = member(root, "points");
  if (!points) return;
  requireArray(*points, src + ": points");
  for (size_t i = 0; i < points->size(); ++i) {
    const Json& j = (*points)[i];
    std::string where = elementName(src, "points", i, "");
    requireObject(j, where);
    PointData p;
    p.name = requiredText(j, "name", where);
    where = elementName(src, "points", i, p.name);
    if (d.findPoint(p.name) >= 0) fail(where, "a point of that name already exists");
    std::string bone = requiredText(j, "bone", where);
    p.bone = d.findBone(bone);
    if (p.bone < 0) fail(where, "bone " + inQuotes(bone) + " does not exist");
    p.offset = {number(j, "x", 0, where) * d.scale, number(j, "y", 0, where) * d.scale};
    p.rotation = number(j, "rotation", 0, where);
    d.points.push_back(std::move(p));
  }
}

}  // namespace

SkeletonLoadResult parseSkeleton(std::string_view jsonText, std::string_view source) {
  std::string src(source);
  SkeletonLoadResult result;
  try {
    Json root;
    try {
      // Caught apart from the other errors so that the message can give the byte position.
      root = Json::parse(jsonText.begin(), jsonText.end());
    } catch (const Json::parse_error& e) {
      result.error = src + ": not valid JSON (byte " + std::to_string(e.byte) + ")";
      return result;
    }
    if (!root.is_object()) fail(src, "the top level must be an object");
    auto data = std::make_shared<SkeletonData>();
    data->source = src;
    readHeader(root, *data, src);
    readBones(root, *data, src);
    readSlots(root, *data, src);
    readSkins(root, *data, src);
    readPoints(root, *data, src);
    readAnimations(root, *data, src);
    // Set last, after the readers have all passed, so a failure midway leaves data null and the
    // result tests false.
    result.data = std::move(data);
  } catch (const LoadError& e) {
    result.error = e.what();
  } catch (const std::exception& e) {
    result.error = src + ": " + e.what();
  }
  return result;
}

SkeletonLoadResult loadSkeletonFile(const std::string& path) {
  // Binary mode keeps the bytes as stored, so the byte position in a parse error matches the file.
  std::ifstream in(path, std::ios::binary);
  if (!in) return {nullptr, path + ": cannot open the file"};
  std::ostringstream text;
  text << in.rdbuf();
  return parseSkeleton(text.str(), path);
}

}  // namespace ink::anim
