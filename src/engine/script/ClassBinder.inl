// Template bodies of ClassBinder (ScriptRegistry.h).
#pragma once

namespace ink {

template <class T>
template <class V, class C>
ClassBinder<T>& ClassBinder<T>::field(const std::string& fieldName, V C::*member) {
  static_assert(std::is_base_of_v<C, T>, "a field of the bound class or one of its bases");
  auto& info = reg_.classes_[name_];
  info.getters[fieldName] = [member](Component& c) { return formatValue(static_cast<T&>(c).*member); };
  if constexpr (ScriptList<V>) {
    info.lists[fieldName] = [member](Component* c, const std::vector<int>& index, std::string& out,
                                     const std::string* in, std::string& error) {
      return listEntry(static_cast<T&>(*c).*member, index, 0, out, in, error);
    };
  } else {
    info.setters[fieldName] = [member](Component& c, const std::string& text) {
      return parseValue(text, static_cast<T&>(c).*member);
    };
  }
  if constexpr (IsSceneRef<V>::value)
    info.getters[fieldName + ".shown"] = [member](Component& c) { return formatShown(static_cast<T&>(c).*member); };
  return *this;
}

template <class T>
template <class V>
ClassBinder<T>& ClassBinder<T>::field(const std::string& fieldName, V* staticMember) {
  GlobalField global{[staticMember] { return formatValue(*staticMember); }, {}};
  if constexpr (ScriptList<V>)
    reg_.globalList(qualified(fieldName), *staticMember);
  else if constexpr (!std::is_const_v<V>)
    global.set = [staticMember](const std::string& text) { return parseValue(text, *staticMember); };
  reg_.global(qualified(fieldName), std::move(global));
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
template <class L, class C, class V, class R>
ClassBinder<T>& ClassBinder<T>::recordField(const std::string& listName, L C::*list, const std::string& member,
                                            V R::*recordMember) {
  static_assert(std::is_base_of_v<C, T>, "a field of the bound class or one of its bases");
  return field(listName + "." + member, std::function<std::string(T&)>([list, recordMember](T& self) {
                 std::string out;
                 bool first = true;
                 for (const R& record : self.*list) {
                   out += (first ? "" : ",") + formatValue(record.*recordMember);
                   first = false;
                 }
                 return out;
               }));
}

template <class T>
template <class C, class R, class... A>
ClassBinder<T>& ClassBinder<T>::op(const std::string& opName, R (C::*fn)(A...)) {
  static_assert(std::is_base_of_v<C, T>, "an operation of the bound class or one of its bases");
  reg_.classes_[name_].ops[opName] = [fn](Component& c, const ScriptArgs& args) {
    T& self = static_cast<T&>(c);
    auto call = [&self, fn](auto&&... values) { return (self.*fn)(std::forward<decltype(values)>(values)...); };
    callWithScriptArgs<T, decltype(call)&, R, A...>(&self, call, args, std::index_sequence_for<A...>{});
  };
  return *this;
}

template <class T>
template <class C, class R, class... A>
ClassBinder<T>& ClassBinder<T>::op(const std::string& opName, R (C::*fn)(A...) const) {
  static_assert(std::is_base_of_v<C, T>, "an operation of the bound class or one of its bases");
  reg_.classes_[name_].ops[opName] = [fn](Component& c, const ScriptArgs& args) {
    T& self = static_cast<T&>(c);
    auto call = [&self, fn](auto&&... values) { return (self.*fn)(std::forward<decltype(values)>(values)...); };
    callWithScriptArgs<T, decltype(call)&, R, A...>(&self, call, args, std::index_sequence_for<A...>{});
  };
  return *this;
}

template <class T>
template <class R, class... A>
ClassBinder<T>& ClassBinder<T>::op(const std::string& opName, R (*fn)(A...)) {
  static_assert(!std::is_same_v<R, Routine>, "a routine needs an object to run on");
  reg_.globalOp(qualified(opName), [fn](const ScriptArgs& args) {
    const auto& call = fn;
    callWithScriptArgs<void, decltype(call), R, A...>(nullptr, call, args, std::index_sequence_for<A...>{});
  });
  return *this;
}

template <class T>
ClassBinder<T>& ClassBinder<T>::op(const std::string& opName, std::function<void(T&, const ScriptArgs&)> fn) {
  reg_.classes_[name_].ops[opName] = [fn](Component& c, const ScriptArgs& a) { fn(static_cast<T&>(c), a); };
  return *this;
}

template <class L>
void ScriptRegistry::globalList(const std::string& qualifiedName, L& list) {
  globals_[qualifiedName] = GlobalField{[&list] { return formatValue(list); }, {}};
  globalLists_[qualifiedName] = [&list](Component*, const std::vector<int>& index, std::string& out,
                                        const std::string* in, std::string& error) {
    return listEntry(list, index, 0, out, in, error);
  };
}

}  // namespace ink
