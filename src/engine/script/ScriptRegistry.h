#pragma once
// Fields and operations that scripts and tools reach by qualified name. Each class
// registers what it exposes explicitly:
//   reg.global("GameManager.TotalCoin", intField(GameManager::TotalCoin));
//   reg.cls<PlayerController>("PlayerController")
//      .field("HealthMaxPlayer", &PlayerController::HealthMaxPlayer)
//      .op("Hit_Enemy", &PlayerController::Hit_Enemy);
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/script/ScriptConvert.h"
#include "engine/script/ScriptValues.h"

namespace ink {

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

// A script entry of a (nested) list: reads it into `out`, or writes `in` when given.
using ListAccess = std::function<bool(Component* owner, const std::vector<int>& index, std::string& out,
                                      const std::string* in, std::string& error)>;

// Binds one class's fields and operations under their own names.
template <class T>
class ClassBinder {
 public:
  ClassBinder(ScriptRegistry& reg, std::string name) : reg_(reg), name_(std::move(name)) {}
  // A member field. A list reads whole as "name" and entry by entry as "name[i]" ("name[i][j]"
  // in a table); an object field reads its own switch and answers "name.shown" too.
  template <class V, class C>
  ClassBinder& field(const std::string& fieldName, V C::*member);
  // A static field of the class, reached with or without a live instance.
  template <class V>
  ClassBinder& field(const std::string& fieldName, V* staticMember);
  ClassBinder& field(const std::string& fieldName, std::function<std::string(T&)> get,
                     std::function<bool(T&, const std::string&)> set = {});
  // One field of every record of a list field: "list.member" reads them joined by commas.
  template <class L, class C, class V, class R>
  ClassBinder& recordField(const std::string& listName, L C::*list, const std::string& member, V R::*recordMember);
  // A member function: the script's words become its arguments by parameter type (int, float,
  // bool, string); a routine it returns runs on the object; any other result is dropped.
  template <class C, class R, class... A>
  ClassBinder& op(const std::string& opName, R (C::*fn)(A...));
  template <class C, class R, class... A>
  ClassBinder& op(const std::string& opName, R (C::*fn)(A...) const);
  // A static function of the class, callable with no live instance.
  template <class R, class... A>
  ClassBinder& op(const std::string& opName, R (*fn)(A...));
  ClassBinder& op(const std::string& opName, std::function<void(T&, const ScriptArgs&)> fn);

 private:
  std::string qualified(const std::string& member) const { return name_ + "." + member; }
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
    std::map<std::string, ListAccess> lists;  // list fields, reached whole or by entry
  };

  void global(const std::string& qualifiedName, GlobalField field) { globals_[qualifiedName] = std::move(field); }
  // Indexed global ("GameManager.levelUpgrade" reached as "GameManager.levelUpgrade[4]").
  void globalArray(const std::string& qualifiedName, std::function<std::vector<int>&()> array);
  void globalOp(const std::string& qualifiedName, std::function<void(const ScriptArgs&)> fn) {
    globalOps_[qualifiedName] = std::move(fn);
  }
  // A list global of any entry type: "Name" reads it whole, "Name[i]" one entry.
  template <class L>
  void globalList(const std::string& qualifiedName, L& list);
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
  // Whether a script reaches "Class.member" (a field, a list, an operation, or a static one).
  bool reaches(const std::string& qualifiedName) const;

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
  // The entry "list[i]..." names in `lists`: nullptr when the name is no such entry.
  static const ListAccess* listEntryOf(const std::map<std::string, ListAccess>& lists, const std::string& name,
                                       std::vector<int>& index);
  // The instance a get names, or nullptr with the error.
  static Component* oneTarget(World& w, ClassInfo& info, const Target& t, std::string& error);

  std::map<std::string, GlobalField> globals_;
  std::map<std::string, std::function<std::vector<int>&()>> arrays_;
  std::map<std::string, std::function<void(const ScriptArgs&)>> globalOps_;
  std::map<std::string, ListAccess> globalLists_;
  std::map<std::string, ClassInfo> classes_;
};

}  // namespace ink

#include "engine/script/ClassBinder.inl"
