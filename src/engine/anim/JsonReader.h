#pragma once
// Small helpers over nlohmann::json for the skeleton loader: typed field reads with defaults
// that fail with the path of the element being read.
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/anim/Curve.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace ink::anim::json_read {

using Json = nlohmann::json;

struct LoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& where, const std::string& what);

std::string inQuotes(std::string_view s);
const Json* member(const Json& obj, const char* key);
float number(const Json& obj, const char* key, float def, const std::string& where);
std::string text(const Json& obj, const char* key, const std::string& def, const std::string& where);
std::string requiredText(const Json& obj, const char* key, const std::string& where);
Color color(const Json& obj, const char* key, Color def, const std::string& where);
Color parseColor(const Json& value, const std::string& where);
Vec2 point(const Json& value, const std::string& where);
Curve curve(const Json& obj, const std::string& where);
void requireObject(const Json& v, const std::string& where);
void requireArray(const Json& v, const std::string& where);

}  // namespace ink::anim::json_read
