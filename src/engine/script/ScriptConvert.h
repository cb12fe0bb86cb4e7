#pragma once
// How bound members travel as text: lists joined by commas (entries reached by index), points
// as "x y z", operation arguments converted from the script's words by the parameter's type.
#include <array>
#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Vec2.h"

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
inline std::string formatValue(const char* v) { return v ? v : ""; }        // not as a bool
inline bool parseValue(const std::string&, const char*&) { return false; }  // built-in texts stay
bool parseValue(const std::string& text, int& out);
bool parseValue(const std::string& text, float& out);
bool parseValue(const std::string& text, double& out);
bool parseValue(const std::string& text, bool& out);
bool parseValue(const std::string& text, std::string& out);

template <class T>
struct IsScriptList : std::false_type {};
template <class V, size_t N>
struct IsScriptList<std::array<V, N>> : std::true_type {};
template <class V, class A>
struct IsScriptList<std::vector<V, A>> : std::true_type {};
template <class T>
concept ScriptList = IsScriptList<std::remove_cv_t<T>>::value;

std::string formatValue(Vec3 v);
inline bool parseValue(const std::string&, Vec3&) { return false; }

// A whole list reads as its entries joined by commas; it is written entry by entry.
template <ScriptList L>
std::string formatValue(const L& list) {
  std::string out;
  bool first = true;
  for (const auto& v : list) {
    out += (first ? "" : ",") + formatValue(v);
    first = false;
  }
  return out;
}
template <ScriptList L>
bool parseValue(const std::string&, L&) {
  return false;
}

// Reads one entry of a (nested) list by its indices into `out`, or writes `in` into it.
template <class V>
bool listEntry(V& v, const std::vector<int>& index, size_t depth, std::string& out, const std::string* in,
               std::string& error) {
  if (depth == index.size()) {
    if (!in) {
      out = formatValue(v);
      return true;
    }
    if constexpr (std::is_const_v<V>) {
      error = "read-only";
      return false;
    } else {
      if (parseValue(*in, v)) return true;
      error = "bad value '" + *in + "'";
      return false;
    }
  }
  if constexpr (ScriptList<V>) {
    int i = index[depth];
    if (i < 0 || static_cast<size_t>(i) >= v.size()) {
      error = "index " + std::to_string(i) + " out of range (size " + std::to_string(v.size()) + ")";
      return false;
    }
    return listEntry(v[static_cast<size_t>(i)], index, depth + 1, out, in, error);
  } else {
    error = "not a list";
    return false;
  }
}

// The value of argument `i` for a parameter of type A.
template <class A>
std::decay_t<A> scriptArg(const ScriptArgs& args, size_t i) {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, int>)
    return args.i(i);
  else if constexpr (std::is_same_v<D, float>)
    return args.f(i);
  else if constexpr (std::is_same_v<D, double>)
    return args.f(i);
  else if constexpr (std::is_same_v<D, bool>)
    return args.b(i);
  else if constexpr (std::is_same_v<D, std::string>)
    return args.s(i);
  else
    static_assert(sizeof(D) == 0, "a script argument is an int, float, double, bool or string");
}

// Calls fn with the converted arguments (in order); a routine it returns runs on `self`.
template <class Self, class Fn, class R, class... A, size_t... I>
void callWithScriptArgs(Self* self, Fn&& fn, const ScriptArgs& args, std::index_sequence<I...>) {
  std::tuple<std::decay_t<A>...> values{scriptArg<A>(args, I)...};
  if constexpr (std::is_same_v<R, Routine>) {
    static_assert(!std::is_same_v<Self, void>, "a routine needs an object to run on");
    self->StartCoroutine(std::apply(fn, std::move(values)));
  } else {
    std::apply(fn, std::move(values));
  }
}

}  // namespace ink
