/*
 * Turns qualified names and text values into reads, writes and calls on registered globals and
 * live components. get, set and call try the whole name among the globals first, then split it
 * into class, instance index and member, and ask the world for instances only once class and
 * member are known. Text is converted by the parseValue and formatValue overloads; a failed parse
 * is a plain false, which ScriptArgs raises as a ScriptError for call to catch. Failures of the
 * three end as false with a message in `error`.
 */
#include "engine/script/ScriptRegistry.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace ink {

// The typed accessors below read through here, so they share this bounds check. Messages count
// arguments from 1: a missing index 0 is "missing argument 1".
const std::string& ScriptArgs::s(size_t idx) const {
  if (idx >= args_.size()) throw ScriptError{"missing argument " + std::to_string(idx + 1)};
  return args_[idx];
}
int ScriptArgs::i(size_t idx) const {
  int v;
  if (!parseValue(s(idx), v))
    throw ScriptError{"argument " + std::to_string(idx + 1) + " is not an integer: " + s(idx)};
  return v;
}
float ScriptArgs::f(size_t idx) const {
  float v;
  if (!parseValue(s(idx), v)) throw ScriptError{"argument " + std::to_string(idx + 1) + " is not a number: " + s(idx)};
  return v;
}
bool ScriptArgs::b(size_t idx) const {
  bool v;
  if (!parseValue(s(idx), v))
    throw ScriptError{"argument " + std::to_string(idx + 1) + " is not true/false: " + s(idx)};
  return v;
}

std::string formatValue(int v) { return std::to_string(v); }
std::string formatValue(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.9g", v);
  return buf;
}
std::string formatValue(float v) {
  char buf[64];
  // Seven significant digits hide float rounding: 0.1f prints as 0.1, where nine would give
  // 0.100000001.
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
  return buf;
}
std::string formatValue(bool v) { return v ? "true" : "false"; }
std::string formatValue(const std::string& v) { return v; }
std::string formatValue(Vec3 v) { return formatValue(v.x) + " " + formatValue(v.y) + " " + formatValue(v.z); }

bool parseValue(const std::string& t, int& out) {
  // strtol would stop at once on an empty text with *end at the terminator, and it would pass as
  // 0.
  if (t.empty()) return false;
  // strtol sets errno on overflow but does not clear it on success, so a stale value would reject
  // a good number.
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(t.c_str(), &end, 10);
  // *end refuses trailing text such as "12x"; the range test matters where long is wider than int.
  // `out` is written only after every test passes.
  if (errno != 0 || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<int>(v);
  return true;
}
bool parseValue(const std::string& t, double& out) {
  if (t.empty()) return false;
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  // strtod also accepts "inf" and "nan" and returns infinity for 1e999; isfinite keeps them all
  // out.
  if (*end != '\0' || !std::isfinite(v)) return false;
  out = v;
  return true;
}
bool parseValue(const std::string& t, float& out) {
  double d;
  if (!parseValue(t, d)) return false;
  out = static_cast<float>(d);
  return true;
}
bool parseValue(const std::string& t, bool& out) {
  if (t == "true" || t == "1") {
    out = true;
    return true;
  }
  if (t == "false" || t == "0") {
    out = false;
    return true;
  }
  return false;
}
bool parseValue(const std::string& t, std::string& out) {
  out = t;
  return true;
}

// Keeps the function, not the vector: it is called again on every access, so scripts see the array
// as it is at that moment.
void ScriptRegistry::globalArray(const std::string& name, std::function<std::vector<int>&()> array) {
  arrays_[name] = std::move(array);
}

bool ScriptRegistry::parseTarget(const std::string& name, Target& t, std::string& error) {
  // Splits at the first dot, so the member may hold dots itself. "Hero[2].bag.size" gives class
  // "Hero", index 2 and member "bag.size"; with no brackets the index stays 0, the first instance.
  size_t dot = name.find('.');
  if (dot == std::string::npos) {
    error = "name '" + name + "' has no member part";
    return false;
  }
  std::string head = name.substr(0, dot);
  t.member = name.substr(dot + 1);
  t.index = 0;
  size_t br = head.find('[');
  if (br != std::string::npos) {
    if (head.back() != ']') {
      error = "bad index in '" + name + "'";
      return false;
    }
    std::string idx = head.substr(br + 1, head.size() - br - 2);
    if (idx == "*") {
      // -1 stands for every instance, which is why a negative number typed in the brackets is
      // refused below.
      t.index = -1;
    } else if (!parseValue(idx, t.index) || t.index < 0) {
      error = "bad index in '" + name + "'";
      return false;
    }
    head = head.substr(0, br);
  }
  t.cls = head;
  return true;
}

namespace {
// Splits "name[3]" into name and index.
bool splitIndexed(const std::string& n, std::string& base, int& index) {
  // Takes the last bracket pair only: "a[1][2]" gives base "a[1]" and index 2. A negative index
  // parses here and is left to arrayElement's range check.
  size_t br = n.rfind('[');
  if (br == std::string::npos || n.back() != ']') return false;
  base = n.substr(0, br);
  return parseValue(n.substr(br + 1, n.size() - br - 2), index);
}
// Splits "name[1][2]" into name and its indices; false when there is no index.
bool splitIndices(const std::string& n, std::string& base, std::vector<int>& index) {
  size_t br = n.find('[');
  if (br == std::string::npos || n.back() != ']') return false;
  base = n.substr(0, br);
  index.clear();
  // Each pass must start on '[' and moves just past its ']': "t[1][2]" yields 1, then 2, while
  // "t[1]x[2]" fails on the 'x'.
  while (br < n.size()) {
    size_t close = n.find(']', br);
    int i;
    if (n[br] != '[' || close == std::string::npos || !parseValue(n.substr(br + 1, close - br - 1), i)) return false;
    index.push_back(i);
    br = close + 1;
  }
  return true;
}
}  // namespace

// Matches only names that carry at least one index; a bare list name gives nullptr. The indices
// are not range-checked here, that is up to the accessor.
const ListAccess* ScriptRegistry::listEntryOf(const std::map<std::string, ListAccess>& lists, const std::string& name,
                                              std::vector<int>& index) {
  std::string base;
  if (!splitIndices(name, base, index)) return nullptr;
  auto it = lists.find(base);
  return it == lists.end() ? nullptr : &it->second;
}

// Refuses the -1 of "[*]" as well, since a read returns one value and cannot stand for several
// instances.
Component* ScriptRegistry::oneTarget(World& w, ClassInfo& info, const Target& t, std::string& error) {
  auto inst = info.instances(w);
  if (t.index < 0 || static_cast<size_t>(t.index) >= inst.size()) {
    error = "no live " + t.cls + " #" + std::to_string(t.index) + " (" + std::to_string(inst.size()) + " live)";
    return nullptr;
  }
  return inst[static_cast<size_t>(t.index)];
}

ScriptRegistry::ClassInfo* ScriptRegistry::resolveClass(const std::string& name, const char* what, Target& t,
                                                        std::string& error) {
  if (!parseTarget(name, t, error)) return nullptr;
  ClassInfo* info = classInfo(t.cls);
  if (!info) error = std::string("unknown ") + what + " '" + name + "'";
  return info;
}

// An index past the end gives an empty result and no message, so callers must test for empty and
// report it themselves.
std::vector<Component*> ScriptRegistry::targetsOf(World& w, ClassInfo& info, const Target& t) {
  std::vector<Component*> inst = info.instances(w);
  if (t.index < 0) return inst;
  if (static_cast<size_t>(t.index) < inst.size()) return {inst[static_cast<size_t>(t.index)]};
  return {};
}

int* ScriptRegistry::arrayElement(const std::string& name, bool& isElement, std::string& error) {
  std::string base;
  int index;
  isElement = false;
  if (!splitIndexed(name, base, index)) return nullptr;
  auto it = arrays_.find(base);
  if (it == arrays_.end()) return nullptr;
  // Set before the range check, so that callers can tell a bad index from a name that is no array
  // element.
  isElement = true;
  auto& arr = it->second();
  if (index < 0 || static_cast<size_t>(index) >= arr.size()) {
    error =
        "index " + std::to_string(index) + " out of range for " + base + " (size " + std::to_string(arr.size()) + ")";
    return nullptr;
  }
  // Points into the live vector: use it at once, as a resize would leave it dangling.
  return &arr[static_cast<size_t>(index)];
}

// The lookup order decides who wins a shared name: a global hides a class member registered under
// the same qualified name.
bool ScriptRegistry::get(World& w, const std::string& name, std::string& value, std::string& error) {
  if (auto it = globals_.find(name); it != globals_.end()) {
    value = it->second.get();
    return true;
  }
  bool isElement = false;
  if (int* element = arrayElement(name, isElement, error)) {
    value = formatValue(*element);
    return true;
  }
  // Stops here to keep the out-of-range message; going on to the class lookup could replace it.
  if (isElement) return false;
  if (auto it = arrays_.find(name); it != arrays_.end()) {
    std::string s;
    // An empty `s` marks the first entry, which works because to_string never gives an empty text.
    for (int v : it->second()) s += (s.empty() ? "" : ",") + std::to_string(v);
    value = s;
    return true;
  }
  std::vector<int> index;
  if (const ListAccess* list = listEntryOf(globalLists_, name, index)) {
    // A global list has no owning component, hence the null owner; the null `in` makes this a
    // read.
    if ((*list)(nullptr, index, value, nullptr, error)) return true;
    error = name + ": " + error;
    return false;
  }
  Target t;
  ClassInfo* info = resolveClass(name, "name", t, error);
  if (!info) return false;
  auto g = info->getters.find(t.member);
  // An exact getter comes first; only without one is the member tried as a list entry such as
  // "bag[1]".
  const ListAccess* list = g == info->getters.end() ? listEntryOf(info->lists, t.member, index) : nullptr;
  if (g == info->getters.end() && !list) {
    error = "unknown field '" + t.member + "' of " + t.cls;
    return false;
  }
  // Looked up after the member, so a misspelt field is reported as such even when no instance is
  // live.
  Component* target = oneTarget(w, *info, t, error);
  if (!target) return false;
  if (!list) {
    value = g->second(*target);
    return true;
  }
  if ((*list)(target, index, value, nullptr, error)) return true;
  error = name + ": " + error;
  return false;
}

bool ScriptRegistry::set(World& w, const std::string& name, const std::string& value, std::string& error) {
  if (auto it = globals_.find(name); it != globals_.end()) {
    // An empty std::function marks a read-only global; calling it would throw bad_function_call.
    if (!it->second.set) {
      error = name + " is read-only";
      return false;
    }
    if (!it->second.set(value)) {
      error = "bad value '" + value + "' for " + name;
      return false;
    }
    return true;
  }
  bool isElement = false;
  if (int* element = arrayElement(name, isElement, error)) {
    if (!parseValue(value, *element)) {
      error = "bad value '" + value + "' for " + name;
      return false;
    }
    return true;
  }
  if (isElement) return false;
  std::vector<int> index;
  std::string unused;
  if (const ListAccess* list = listEntryOf(globalLists_, name, index)) {
    if ((*list)(nullptr, index, unused, &value, error)) return true;
    error = name + ": " + error;
    return false;
  }
  Target t;
  ClassInfo* info = resolveClass(name, "name", t, error);
  if (!info) return false;
  if (const ListAccess* list = listEntryOf(info->lists, t.member, index)) {
    std::vector<Component*> targets = targetsOf(w, *info, t);
    if (targets.empty()) error = "no live " + t.cls;
    // Stops at the first failure without undoing anything: with "[*]", instances before the
    // failing one keep the new value.
    for (Component* c : targets)
      if (!(*list)(c, index, unused, &value, error)) {
        error = name + ": " + error;
        return false;
      }
    return !targets.empty();
  }
  auto s = info->setters.find(t.member);
  if (s == info->setters.end()) {
    // A getter without a setter means the field exists but cannot be written, so the two cases get
    // different messages.
    error = info->getters.count(t.member) ? t.cls + "." + t.member + " is read-only"
                                          : "unknown field '" + t.member + "' of " + t.cls;
    return false;
  }
  std::vector<Component*> targets = targetsOf(w, *info, t);
  if (targets.empty()) {
    error = "no live " + t.cls;
    return false;
  }
  for (Component* c : targets)
    if (!s->second(*c, value)) {
      error = "bad value '" + value + "' for " + name;
      return false;
    }
  return true;
}

bool ScriptRegistry::call(World& w, const std::string& name, const ScriptArgs& args, std::string& error) {
  try {
    if (auto it = globalOps_.find(name); it != globalOps_.end()) {
      it->second(args);
      return true;
    }
    Target t;
    ClassInfo* info = resolveClass(name, "operation", t, error);
    if (!info) return false;
    auto op = info->ops.find(t.member);
    if (op == info->ops.end()) {
      error = "unknown operation '" + t.member + "' of " + t.cls;
      return false;
    }
    std::vector<ObjectId> ids;
    std::vector<Component*> targets = targetsOf(w, *info, t);
    // "[*]" with no live instance is not an error: nothing is called and the result is true. A
    // single index must find its instance.
    if (targets.empty() && t.index >= 0) {
      error = "no live " + t.cls;
      return false;
    }
    // The ids are taken before the first call, while every pointer is still valid; afterwards a
    // pointer may refer to a destroyed component.
    for (Component* c : targets) ids.push_back(c->objectId());
    // A call may destroy other instances: look each up again before calling it.
    for (size_t k = 0; k < targets.size(); ++k) {
      // Tests the saved id and not the pointer. If the first call destroys the second object, that
      // one is skipped and the call still succeeds.
      if (!w.alive(ids[k])) continue;
      op->second(*targets[k], args);
    }
    return true;
  } catch (const ScriptError& e) {
    // ScriptError does not derive from std::exception, so it needs its own handler. Calls made on
    // earlier instances are not undone.
    error = e.message;
    return false;
  } catch (const std::exception& e) {
    // Game operations use the standard library (at(), stoi): a bad argument is an error here.
    error = std::string("operation failed: ") + e.what();
    return false;
  }
}

int ScriptRegistry::count(World& w, const std::string& className) {
  ClassInfo* info = classInfo(className);
  if (!info) return -1;
  return static_cast<int>(info->instances(w).size());
}

// Needs no world and no live instance. The class part is matched as written, so give it without an
// instance index: "Hero[2].hp" would look for a class named "Hero[2]".
bool ScriptRegistry::reaches(const std::string& qualifiedName) const {
  if (globals_.count(qualifiedName) || arrays_.count(qualifiedName) || globalOps_.count(qualifiedName)) return true;
  size_t dot = qualifiedName.find('.');
  if (dot == std::string::npos) return false;
  auto it = classes_.find(qualifiedName.substr(0, dot));
  if (it == classes_.end()) return false;
  const std::string member = qualifiedName.substr(dot + 1);
  const ClassInfo& info = it->second;
  return info.getters.count(member) || info.ops.count(member) || info.lists.count(member);
}

// Suffixes tell the kinds apart: "[]" for an int array, "()" for an operation, none for a field.
// Each group comes out in name order, as std::map iterates by key.
std::vector<std::string> ScriptRegistry::names() const {
  std::vector<std::string> out;
  for (auto& [n, f] : globals_) out.push_back(n);
  for (auto& [n, f] : arrays_) out.push_back(n + "[]");
  for (auto& [n, f] : globalOps_) out.push_back(n + "()");
  for (auto& [c, info] : classes_) {
    for (auto& [f, g] : info.getters) out.push_back(c + "." + f);
    for (auto& [o, g] : info.ops) out.push_back(c + "." + o + "()");
  }
  return out;
}

}  // namespace ink
