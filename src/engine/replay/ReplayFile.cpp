/*
 * Turns a recorded session into JSON lines and back. ReplayWriter sends the header and each event
 * through line(), which folds the text into a running checksum before writing it; the end line
 * carries the final frame and that sum. ReadReplay walks the same lines, repeats the folding and
 * sorts each line into the record by the keys it holds. Objects are named by paths, so PathOf and
 * FindByPath must count same-named objects in the same order. What the writer emits and what
 * ReadHeader and ReadEvent accept have to change together.
 */
#include "engine/replay/ReplayFile.h"

#include <cstdio>
#include <istream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace ink {

using nlohmann::json;

namespace {

// The buffer fits 16 digits and the terminating zero, the most a 64-bit value needs. Shorter
// values are padded: 0x2a with 8 digits becomes 0000002a.
std::string Hex(uint64_t v, int digits) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%0*llx", digits, static_cast<unsigned long long>(v));
  return buf;
}

// Takes 1 to 16 lowercase digits, so the value cannot overflow 64 bits; "1f" gives 1 * 16 + 15 =
// 31. When a bad digit is met, out already holds the digits before it.
bool ParseHex(const json& j, uint64_t& out) {
  if (!j.is_string() || j.get_ref<const std::string&>().empty() || j.get_ref<const std::string&>().size() > 16)
    return false;
  out = 0;
  for (char c : j.get_ref<const std::string&>()) {
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (d < 0) return false;
    out = out * 16 + static_cast<uint64_t>(d);
  }
  return true;
}

// Order-sensitive checksum of one line, wrapping at 64 bits. The line end is folded in as well, so
// moving text from one line to the next changes the sum. Bytes are taken as unsigned, or those
// above 127 could be sign-extended and give another sum.
void Fold(uint64_t& sum, const std::string& text) {
  for (unsigned char c : text) sum = (sum ^ c) * 0x100000001B3ull;
  sum = (sum ^ '\n') * 0x100000001B3ull;
}

// A flat list of alternating names and counts, such as ["Canvas",0,"Enemy",2]; null stands for no
// object.
json PathJson(const ObjectPath& path) {
  if (path.empty()) return nullptr;
  json a = json::array();
  for (const auto& [name, index] : path) {
    a.push_back(name);
    a.push_back(index);
  }
  return a;
}

// Counts and seconds are ints in the record: a larger number is not one this game wrote.
constexpr uint64_t kMaxIndex = static_cast<uint64_t>(std::numeric_limits<int>::max());

bool ReadPath(const json& j, ObjectPath& out) {
  out.clear();
  if (j.is_null()) return true;
  // An empty list is refused, since PathJson writes null for an empty path, and an odd length
  // means a name without its count.
  if (!j.is_array() || j.empty() || j.size() % 2 != 0) return false;
  for (size_t i = 0; i < j.size(); i += 2) {
    if (!j[i].is_string() || !j[i + 1].is_number_unsigned() || j[i + 1].get<uint64_t>() > kMaxIndex) return false;
    out.emplace_back(j[i].get<std::string>(), j[i + 1].get<int>());
  }
  return true;
}

// Index among earlier siblings (or roots) of the same name.
int SameNameIndex(const GameObject& obj) {
  int n = 0;
  if (const GameObject* parent = obj.parent()) {
    for (size_t i = 0; i < parent->childCount(); ++i) {
      const GameObject* c = parent->child(i);
      if (c == &obj) break;
      if (c && c->name() == obj.name()) ++n;
    }
    return n;
  }
  // Roots have no parent to list them, so they are counted in the order of allObjects(true), the
  // same walk FindByPath makes.
  for (GameObject* o : obj.world().allObjects(true)) {
    if (o == &obj) break;
    if (!o->parent() && o->name() == obj.name()) ++n;
  }
  return n;
}

}  // namespace

ObjectPath PathOf(const GameObject& obj) {
  ObjectPath path;
  // The climb goes from the object to its root, so each step is put in at the front and the path
  // reads root first.
  for (const GameObject* o = &obj; o; o = o->parent()) path.insert(path.begin(), {o->name(), SameNameIndex(*o)});
  return path;
}

// Follows the path from the root down and gives null as soon as a step has no match. The tree is
// searched as it stands now, so the result depends on when this is called.
GameObject* FindByPath(World& world, const ObjectPath& path) {
  if (path.empty()) return nullptr;
  GameObject* at = nullptr;
  int seen = 0;
  for (GameObject* o : world.allObjects(true)) {
    if (o->parent() || o->name() != path[0].first) continue;
    // Only roots of the right name are counted: for roots A, B, A and index 1, the first A
    // compares as 0 and the second as 1, which is taken.
    if (seen++ == path[0].second) {
      at = o;
      break;
    }
  }
  for (size_t step = 1; at && step < path.size(); ++step) {
    GameObject* next = nullptr;
    int same = 0;
    for (size_t i = 0; i < at->childCount() && !next; ++i) {
      GameObject* c = at->child(i);
      if (c && c->name() == path[step].first && same++ == path[step].second) next = c;
    }
    at = next;
  }
  return at;
}

// Gives for example "Canvas > Enemy#2"; a count of 0 is left out.
std::string PathText(const ObjectPath& path) {
  if (path.empty()) return "(nothing)";
  std::string out;
  for (const auto& [name, index] : path)
    out += (out.empty() ? "" : " > ") + name + (index ? "#" + std::to_string(index) : "");
  return out;
}

// The text must hold no line end of its own. dump() without indentation keeps to one line and
// escapes line ends inside strings.
void ReplayWriter::line(const std::string& text) {
  Fold(sum_, text);
  out_ << text << '\n';
}

namespace {
json ValuesJson(const SaveData& values) {
  json out = json::object();
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value))
      out[key] = *i;
    else
      out[key] = std::get<std::vector<int>>(value);
  }
  return out;
}
}  // namespace

void ReplayWriter::header(const ReplayRecord& r) {
  json h{{"inkblade_replay", r.version},
         {"game", r.game},
         {"seed", r.seed},
         {"args", r.args},
         {"save", ValuesJson(r.save)}};
  if (!r.run.empty()) h["run"] = ValuesJson(r.run);
  if (r.clock)
    h["clock"] =
        json{{"f", r.clock->frame}, {"t", r.clock->time}, {"u", r.clock->unscaledTime}, {"scale", r.clock->timeScale}};
  line(h.dump());
}

// One of touch, press and release is written, and the reader tells the kind by which key is there.
// A touch on nothing still has its key: {"f":12,"finger":0,"touch":null}.
void ReplayWriter::input(const ReplayInput& in) {
  json j{{"f", in.frame}, {"finger", in.finger}};
  if (in.inStep) j["step"] = true;
  switch (in.kind) {
    case ReplayInput::Kind::Touch:
      j["touch"] = PathJson(in.path);
      break;
    case ReplayInput::Kind::Press:
      j["press"] = PathJson(in.path);
      break;
    case ReplayInput::Kind::Release:
      j["release"] = in.inside;
      break;
  }
  line(j.dump());
}

void ReplayWriter::advert(const ReplayAdvert& a) {
  json j{{"f", a.frame}, {"advert", a.event}, {"text", a.text}, {"value", a.value}};
  // Zero marks an event rather than a query answer; the reader puts back 0 when the key is absent.
  if (a.query) j["n"] = a.query;
  line(j.dump());
}

void ReplayWriter::remote(const ReplayRemote& r) {
  line(json{{"f", r.frame}, {"remote", r.ok}, {"values", r.values}}.dump());
}

void ReplayWriter::hashMark(const ReplayHashMark& m) {
  json objects = json::array();
  for (const ObjectHash& o : m.state.objects) objects.push_back({o.key, Hex(o.hash, 8)});
  line(json{{"t", m.second}, {"f", m.frame}, {"hash", Hex(m.state.hash, 16)}, {"objects", objects}}.dump());
}

// Works on a copy of the sum, so more lines can follow and a later call covers them too. The frame
// is folded as decimal text, which ReadReplay must do in the same way.
std::string ReplayWriter::endLine(uint64_t frame) const {
  uint64_t sum = sum_;
  Fold(sum, std::to_string(frame));  // the end frame is covered too
  return json{{"end", frame}, {"sum", Hex(sum, 16)}}.dump();
}

// Goes around line(), because the text of the end line is not part of the sum it carries.
void ReplayWriter::end(uint64_t frame) {
  out_ << endLine(frame) << '\n';
  out_.flush();
}

namespace {

// One event line; false with what was expected.
bool ReadEvent(const json& j, ReplayRecord& out, std::string& error) {
  const json* f = j.contains("f") ? &j["f"] : nullptr;
  if (!f || !f->is_number_unsigned()) {
    error = "expected a frame number \"f\"";
    return false;
  }
  const uint64_t frame = f->get<uint64_t>();
  // The keys are tested in a fixed order, so a line with keys of several kinds is read as the
  // first kind that matches.
  if (j.contains("touch") || j.contains("press") || j.contains("release")) {
    ReplayInput in;
    in.frame = frame;
    if (j.contains("step") && !j["step"].is_boolean()) {
      error = "expected \"step\": true or false";
      return false;
    }
    in.inStep = j.value("step", false);
    if (!j.contains("finger") || !j["finger"].is_number_integer()) {
      error = "expected a finger number";
      return false;
    }
    in.finger = j["finger"].get<int>();
    if (j.contains("release")) {
      in.kind = ReplayInput::Kind::Release;
      if (!j["release"].is_boolean()) {
        error = "expected \"release\": true or false";
        return false;
      }
      in.inside = j["release"].get<bool>();
    } else {
      in.kind = j.contains("touch") ? ReplayInput::Kind::Touch : ReplayInput::Kind::Press;
      if (!ReadPath(j.contains("touch") ? j["touch"] : j["press"], in.path)) {
        error = "expected an object path [name, index, ...] or null";
        return false;
      }
    }
    out.inputs.push_back(std::move(in));
    return true;
  }
  if (j.contains("advert")) {
    if (!j["advert"].is_string() || !j.contains("text") || !j["text"].is_string() || !j.contains("value") ||
        !j["value"].is_boolean()) {
      error = "expected an advert event with \"text\" and \"value\"";
      return false;
    }
    if (j.contains("n") && !j["n"].is_number_unsigned()) {
      error = "expected a query count \"n\"";
      return false;
    }
    out.adverts.push_back({frame, j["advert"].get<std::string>(), j["text"].get<std::string>(), j["value"].get<bool>(),
                           j.value("n", uint64_t{0})});
    return true;
  }
  if (j.contains("remote")) {
    ReplayRemote r;
    r.frame = frame;
    if (!j["remote"].is_boolean() || !j.contains("values") || !j["values"].is_object()) {
      error = "expected \"remote\": true or false and \"values\"";
      return false;
    }
    r.ok = j["remote"].get<bool>();
    for (auto it = j["values"].begin(); it != j["values"].end(); ++it) {
      if (!it.value().is_number()) {
        error = "expected a number for the remote value " + it.key();
        return false;
      }
      r.values[it.key()] = it.value().get<double>();
    }
    // The record holds one remote result, so a later remote line replaces an earlier one.
    out.remote = std::move(r);
    return true;
  }
  if (j.contains("t")) {
    ReplayHashMark m;
    m.frame = frame;
    if (!j["t"].is_number_unsigned() || j["t"].get<uint64_t>() > kMaxIndex || !j.contains("hash") ||
        !ParseHex(j["hash"], m.state.hash) || !j.contains("objects") || !j["objects"].is_array()) {
      error = "expected a hash line: \"t\", \"hash\" and \"objects\"";
      return false;
    }
    m.second = j["t"].get<int>();
    for (const json& o : j["objects"]) {
      uint64_t h = 0;
      if (!o.is_array() || o.size() != 2 || !o[0].is_string() || !ParseHex(o[1], h)) {
        error = "expected [object, hash] pairs in \"objects\"";
        return false;
      }
      m.state.objects.push_back({o[0].get<std::string>(), static_cast<uint32_t>(h)});
    }
    out.hashes.push_back(std::move(m));
    return true;
  }
  error = "expected an input, advert, remote or hash line";
  return false;
}

// Key to integer or integer list; false naming the first value that is neither.
bool ReadValues(const json& j, const char* what, SaveData& out, std::string& error) {
  // An empty array passes the test below, since all_of holds for no elements, and becomes an empty
  // list.
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.value().is_number_integer()) {
      out[it.key()] = it.value().get<int>();
    } else if (it.value().is_array() &&
               std::all_of(it.value().begin(), it.value().end(), [](const json& v) { return v.is_number_integer(); })) {
      out[it.key()] = it.value().get<std::vector<int>>();
    } else {
      error = std::string("expected an integer or integer array for the ") + what + " " + it.key();
      return false;
    }
  }
  return true;
}

bool ReadHeader(const json& j, const std::string& gameVersion, ReplayRecord& out, std::string& error) {
  if (!j.is_object() || !j.contains("inkblade_replay")) {
    error = "expected the replay header {\"inkblade_replay\": VERSION, ...}: not an inkblade replay";
    return false;
  }
  // Checked before the other fields, so a file of another format is refused for its version and
  // not for a key that format may lack.
  if (!j["inkblade_replay"].is_number_integer() || j["inkblade_replay"].get<int>() != ReplayRecord::kVersion) {
    error = "replay format version " + j["inkblade_replay"].dump() + " is not known (this game reads version " +
            std::to_string(ReplayRecord::kVersion) + ")";
    return false;
  }
  if (!j.contains("game") || !j["game"].is_string() || !j.contains("seed") || !j["seed"].is_number_unsigned() ||
      !j.contains("args") || !j["args"].is_array() || !j.contains("save") || !j["save"].is_object()) {
    error = "expected \"game\", \"seed\", \"args\" and \"save\" in the header";
    return false;
  }
  out.game = j["game"].get<std::string>();
  // The text must match exactly. The seed and inputs only lead to the same session when the same
  // game logic runs on them.
  if (out.game != gameVersion) {
    error = "recorded by inkblade " + out.game + ", this is inkblade " + gameVersion + ": the game differs";
    return false;
  }
  out.seed = j["seed"].get<uint64_t>();
  for (const json& a : j["args"]) {
    if (!a.is_string()) {
      error = "expected words in \"args\"";
      return false;
    }
    out.args.push_back(a.get<std::string>());
  }
  if (!ReadValues(j["save"], "saved value", out.save, error)) return false;
  if (j.contains("run") && !j["run"].is_object()) {
    error = "expected an object of start values in \"run\"";
    return false;
  }
  if (j.contains("run") && !ReadValues(j["run"], "start value", out.run, error)) return false;
  if (j.contains("clock")) {
    const json& c = j["clock"];
    if (!c.is_object() || !c.contains("f") || !c["f"].is_number_unsigned() || !c.contains("t") || !c["t"].is_number() ||
        !c.contains("u") || !c["u"].is_number() || !c.contains("scale") || !c["scale"].is_number()) {
      error = "expected \"clock\": {\"f\": STEPS, \"t\": SECONDS, \"u\": SECONDS, \"scale\": SCALE}";
      return false;
    }
    out.clock =
        ReplayClock{c["f"].get<uint64_t>(), c["t"].get<double>(), c["u"].get<double>(), c["scale"].get<float>()};
  }
  return true;
}

}  // namespace

bool ReadReplay(std::istream& in, const std::string& gameVersion, ReplayRecord& out, std::string& error) {
  // Clears what an earlier read left, as the readers below append to its lists. After a failure,
  // out holds the part read so far.
  out = ReplayRecord{};
  // Must equal the starting value of ReplayWriter::sum_, or the sums of an undamaged file would
  // not agree.
  uint64_t sum = 0xCBF29CE484222325ull;
  std::string text;
  int lineNo = 0;
  bool ended = false;
  while (std::getline(in, text)) {
    ++lineNo;
    auto fail = [&](const std::string& what) {
      error = "line " + std::to_string(lineNo) + ": " + what;
      return false;
    };
    if (ended) return fail("expected nothing after the end line");
    // After a successful getline the stream is at its end only if the text had no line end. This
    // holds for the end line too: it is refused without its line end.
    if (in.eof()) return fail("the line is cut short (no line end): the file is truncated");
    // The last argument turns exceptions off, so text that does not parse comes back as a
    // discarded value.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) return fail("expected a JSON object (the line does not parse)");
    if (!j.is_object()) return fail("expected a JSON object");
    if (lineNo == 1) {
      if (!ReadHeader(j, gameVersion, out, error)) return fail(error);
    } else if (j.contains("end")) {
      uint64_t recorded = 0;
      if (!j["end"].is_number_unsigned() || !j.contains("sum") || !ParseHex(j["sum"], recorded))
        return fail("expected the end line {\"end\": FRAME, \"sum\": CHECKSUM}");
      out.endFrame = j["end"].get<uint64_t>();
      // Mirrors endLine(): the frame is folded but the text of the end line is not, hence the
      // continue that skips the Fold at the bottom of the loop.
      Fold(sum, std::to_string(out.endFrame));
      if (recorded != sum) return fail("the checksum does not match the lines before it: the file is damaged");
      ended = true;
      continue;
    } else if (!ReadEvent(j, out, error)) {
      return fail(error);
    }
    Fold(sum, text);
  }
  if (lineNo == 0) {
    error = "line 1: expected the replay header: the file is empty";
    return false;
  }
  // Without an end line the checksum was never compared, so the record is refused even if each
  // line parsed. The message points at the line where the end should have been.
  if (!ended) {
    error = "line " + std::to_string(lineNo + 1) + ": expected the end line: the file is truncated";
    return false;
  }
  return true;
}

}  // namespace ink
