#pragma once
// Fields and operations that scripts and tools reach by qualified name. Each class
// registers what it exposes explicitly:
//   reg.global("GameManager.TotalCoin", intField(GameManager::TotalCoin));
//   reg.cls<PlayerController>("PlayerController")
//      .field("HealthMaxPlayer", &PlayerController::HealthMaxPlayer)
//      .op("Hit_Enemy", [](PlayerController& p, const ScriptArgs& a) { p.Hit_Enemy(a.i(0)); });
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace ink {

// Arguments of a call, parsed on demand. Bad input throws ScriptError with a clear message.
struct ScriptError {
  std::string message;
};

class ScriptArgs {
 public:
  explicit ScriptArgs(std::vector<std::string> a) : args_(std::move(a)) {}
  size_t size() const { return args_.size(); }
  const std::string& s(size_t i) const;
  int i(size_t idx) const;
  float f(size_t idx) const;
  bool b(size_t idx) const;
  int i(size_t idx, int fallback) const { return idx < args_.size() ? i(idx) : fallback; }
  float f(size_t idx, float fallback) const { return idx < args_.size() ? f(idx) : fallback; }
  bool b(size_t idx, bool fallback) const { return idx < args_.size() ? b(idx) : fallback; }

 private:
  std::vector<std::string> args_;
};

// Values travel as text: ints, floats ("%g"), "true"/"false", strings.
std::string formatValue(int v);
std::string formatValue(float v);
std::string formatValue(double v);
std::string formatValue(bool v);
std::string formatValue(const std::string& v);
bool parseValue(const std::string& text, int& out);
bool parseValue(const std::string& text, float& out);
bool parseValue(const std::string& text, double& out);
bool parseValue(const std::string& text, bool& out);
bool parseValue(const std::string& text, std::string& out);

struct GlobalField {
  std::function<std::string()> get;
  std::function<bool(const std::string&)> set;  // may be empty: read-only
};

// Binds a static variable of a supported type.
template <class T>
GlobalField valueField(T& ref) {
  return {[&ref] { return formatValue(ref); }, [&ref](const std::string& t) { return parseValue(t, ref); }};
}

class ScriptRegistry;

template <class T>
class ClassBinder {
 public:
  ClassBinder(ScriptRegistry& reg, std::string name) : reg_(reg), name_(std::move(name)) {}
  template <class V>
  ClassBinder& field(const std::string& fieldName, V T::*member);
  ClassBinder& field(const std::string& fieldName, std::function<std::string(T&)> get,
                     std::function<bool(T&, const std::string&)> set = {});
  ClassBinder& op(const std::string& opName, std::function<void(T&, const ScriptArgs&)> fn);

 private:
  ScriptRegistry& reg_;
  std::string name_;
};

class ScriptRegistry {
 public:
  struct ClassInfo {
    std::function<std::vector<Component*>(World&)> instances;
    std::map<std::string, std::function<std::string(Component&)>> getters;
    std::map<std::string, std::function<bool(Component&, const std::string&)>> setters;
    std::map<std::string, std::function<void(Component&, const ScriptArgs&)>> ops;
  };

  void global(const std::string& qualifiedName, GlobalField field) { globals_[qualifiedName] = std::move(field); }
  // Indexed global ("GameManager.levelUpgrade" reached as "GameManager.levelUpgrade[4]").
  void globalArray(const std::string& qualifiedName, std::function<std::vector<int>&()> array);
  void globalOp(const std::string& qualifiedName, std::function<void(const ScriptArgs&)> fn) {
    globalOps_[qualifiedName] = std::move(fn);
  }
  template <class T>
  ClassBinder<T> cls(const std::string& className) {
    ClassInfo& info = classes_[className];
    info.instances = [](World& w) {
      std::vector<Component*> out;
      for (T* t : w.findObjectsOfType<T>()) out.push_back(t);
      return out;
    };
    return ClassBinder<T>(*this, className);
  }
  ClassInfo* classInfo(const std::string& name) {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : &it->second;
  }

  // Name resolution for scripts. Names: "Class.field", "Class[2].field", "Global.name",
  // "Global.array[3]". Errors are returned as text in `error`.
  bool get(World& w, const std::string& name, std::string& value, std::string& error);
  bool set(World& w, const std::string& name, const std::string& value, std::string& error);
  // "Class.op" calls the first live instance; "Class[*].op" every one; "Class[2].op" one.
  bool call(World& w, const std::string& name, const ScriptArgs& args, std::string& error);
  // Live instances of a registered class, or -1 when the class is unknown.
  int count(World& w, const std::string& className);

  std::vector<std::string> names() const;

 private:
  template <class T>
  friend class ClassBinder;
  struct Target {
    std::string cls;
    std::string member;
    int index = 0;  // instance index; -1 = all
  };
  static bool parseTarget(const std::string& name, Target& t, std::string& error);
  // The class a qualified name targets, or nullptr with the error ("unknown <what> 'name'").
  ClassInfo* resolveClass(const std::string& name, const char* what, Target& t, std::string& error);
  // The element "array[i]" names: nullptr when the name is no array element (isElement false)
  // or the index is out of range (isElement true, error set).
  int* arrayElement(const std::string& name, bool& isElement, std::string& error);
  // The instances a target names: one by index, or every one for [*].
  static std::vector<Component*> targetsOf(World& w, ClassInfo& info, const Target& t);

  std::map<std::string, GlobalField> globals_;
  std::map<std::string, std::function<std::vector<int>&()>> arrays_;
  std::map<std::string, std::function<void(const ScriptArgs&)>> globalOps_;
  std::map<std::string, ClassInfo> classes_;
};

template <class T>
template <class V>
ClassBinder<T>& ClassBinder<T>::field(const std::string& fieldName, V T::*member) {
  auto& info = reg_.classes_[name_];
  info.getters[fieldName] = [member](Component& c) { return formatValue(static_cast<T&>(c).*member); };
  info.setters[fieldName] = [member](Component& c, const std::string& text) {
    return parseValue(text, static_cast<T&>(c).*member);
  };
  return *this;
}

template <class T>
ClassBinder<T>& ClassBinder<T>::field(const std::string& fieldName, std::function<std::string(T&)> get,
                                      std::function<bool(T&, const std::string&)> set) {
  auto& info = reg_.classes_[name_];
  info.getters[fieldName] = [get](Component& c) { return get(static_cast<T&>(c)); };
  if (set) info.setters[fieldName] = [set](Component& c, const std::string& t) { return set(static_cast<T&>(c), t); };
  return *this;
}

template <class T>
ClassBinder<T>& ClassBinder<T>::op(const std::string& opName, std::function<void(T&, const ScriptArgs&)> fn) {
  reg_.classes_[name_].ops[opName] = [fn](Component& c, const ScriptArgs& a) { fn(static_cast<T&>(c), a); };
  return *this;
}

}  // namespace ink
