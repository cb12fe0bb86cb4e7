/*
 * Builds the Settings by laying JSON files over the built-in defaults. Load() reads up to three
 * files in order and gives each text to Apply(), which parses it and lets Walk() descend through
 * the objects, joining nested keys with dots. Each full path is looked up in the Fields() table,
 * whose setter either checks and stores the value or returns a complaint and changes nothing.
 * Complaints gather in a list that Apply() logs and copies to the caller, so one bad value does
 * not stop the rest of its file.
 */
#include "engine/services/SettingsLoader.h"

#include <cctype>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/AssetFolder.h"
#include "engine/core/Log.h"

namespace ink {
namespace {

using json = nlohmann::json;
// Applies a value; returns an empty string or what is wrong with it.
using Setter = std::function<std::string(Settings&, const json&)>;

// One setting the loader knows. `key` is the full dotted path, and `set` must leave the settings
// untouched when it returns a complaint, because the warning says the value below is kept.
struct Field {
  const char* key;
  bool secret;  // its value never appears in a warning
  Setter set;
};

// Makes a setter for the flag that the member pointer picks. Only JSON true and false pass; 0, 1
// and "true" are refused.
Setter Bool(bool DemoAdvertSettings::*m) {
  return [m](Settings& s, const json& v) -> std::string {
    if (!v.is_boolean()) return "expected true or false";
    s.demoAdverts.*m = v.get<bool>();
    return {};
  };
}

// Both ends of the range are allowed and whole numbers count: 2 and 600 pass, 600.5 is refused.
Setter Seconds(double DemoAdvertSettings::*m) {
  return [m](Settings& s, const json& v) -> std::string {
    if (!v.is_number() || v.get<double>() < 0.0 || v.get<double>() > 600.0)
      return "expected a number of seconds from 0 to 600";
    s.demoAdverts.*m = v.get<double>();
    return {};
  };
}

// rfind with position 0 can match only at the start, which makes it a prefix test; it is
// case-sensitive.
bool HasScheme(const std::string& s, std::initializer_list<const char*> schemes) {
  for (const char* p : schemes)
    if (s.rfind(p, 0) == 0) return true;
  return false;
}

// A page the game may open: empty or an absolute URL with one of the given schemes.
Setter Url(std::string Settings::*m, std::initializer_list<const char*> schemes) {
  // Copied because the setter outlives this call, while the array behind an initializer_list does
  // not.
  std::vector<std::string> allowed(schemes.begin(), schemes.end());
  return [m, allowed](Settings& s, const json& v) -> std::string {
    if (!v.is_string()) return "expected a text";
    std::string u = v.get<std::string>();
    bool ok = u.empty();
    for (const auto& p : allowed) ok = ok || u.rfind(p, 0) == 0;
    if (!ok || u.size() > 2048) {
      std::string list;
      for (const auto& p : allowed) list += (list.empty() ? "" : ", ") + p;
      return "expected an address starting with " + list;
    }
    s.*m = u;
    return {};
  };
}

const std::vector<Field>& Fields() {
  // Built on the first call and constant from then on, so the pointers Find() returns into it stay
  // valid.
  static const std::vector<Field> fields = {
      {"adverts.app_key", true,
       [](Settings& s, const json& v) -> std::string {
         // The && must test the type first: get<std::string>() throws on a value that is not a
         // string.
         bool ok = v.is_string() && v.get<std::string>().size() == 8;
         // The cast keeps bytes above 127 from reaching isxdigit as negative numbers, which would
         // be undefined behaviour.
         if (ok)
           for (char c : v.get<std::string>()) ok = ok && std::isxdigit(static_cast<unsigned char>(c));
         if (!ok) return "expected 8 hexadecimal characters";
         s.advertAppKey = v.get<std::string>();
         return {};
       }},
      {"adverts.demo.interstitial_available", false, Bool(&DemoAdvertSettings::interstitialAvailable)},
      {"adverts.demo.rewarded_available", false, Bool(&DemoAdvertSettings::rewardedAvailable)},
      {"adverts.demo.load_failures", false,
       [](Settings& s, const json& v) -> std::string {
         // 3.0 is refused, since JSON numbers with a fraction part are not stored as integers. The
         // upper limit also keeps the get<int>() below in range.
         if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 1000)
           return "expected a whole number from 0 to 1000";
         s.demoAdverts.loadFailures = v.get<int>();
         return {};
       }},
      {"adverts.demo.show_failure", false, Bool(&DemoAdvertSettings::showFailure)},
      {"adverts.demo.load_delay_seconds", false, Seconds(&DemoAdvertSettings::loadDelaySeconds)},
      {"adverts.demo.interstitial_seconds", false, Seconds(&DemoAdvertSettings::interstitialSeconds)},
      {"adverts.demo.rewarded_seconds", false, Seconds(&DemoAdvertSettings::rewardedSeconds)},
      {"adverts.demo.impression.send_data", false, Bool(&DemoAdvertSettings::impressionData)},
      {"adverts.demo.impression.network", false,
       [](Settings& s, const json& v) -> std::string {
         if (!v.is_string() || v.get<std::string>().empty() || v.get<std::string>().size() > 64)
           return "expected a name of 1 to 64 characters";
         s.demoAdverts.impressionNetwork = v.get<std::string>();
         return {};
       }},
      {"adverts.demo.impression.revenue", false,
       [](Settings& s, const json& v) -> std::string {
         // Null is a valid value here: it empties the optional, meaning no revenue is reported,
         // which differs from a revenue of 0.
         if (v.is_null()) {
           s.demoAdverts.impressionRevenue.reset();
           return {};
         }
         if (!v.is_number() || v.get<double>() < 0.0) return "expected a number of dollars, 0 or more, or null";
         s.demoAdverts.impressionRevenue = v.get<double>();
         return {};
       }},
      {"store_page_url", false, Url(&Settings::storePageUrl, {"https://", "http://", "market://"})},
      {"social.app_link", false, Url(&Settings::socialAppLink, {"fb://", "https://", "http://"})},
      {"social.web_url", false, Url(&Settings::socialWebUrl, {"https://", "http://"})},
      {"remote_settings_url", false,
       [](Settings& s, const json& v) -> std::string {
         if (!v.is_string()) return "expected a text";
         std::string u = v.get<std::string>();
         bool hasScheme = u.find("://") != std::string::npos;
         if ((hasScheme && !HasScheme(u, {"http://", "https://", "file://"})) || u.size() > 2048)
           return "expected an http://, https:// or file:// address, or a file path";
         s.remoteSettingsUrl = u;
         return {};
       }},
  };
  return fields;
}

// True when the path names a group of settings. The added dot demands a whole key part:
// "adverts.demo" is a group, "adverts.de" is not.
bool IsPrefix(const std::string& path) {
  for (const Field& f : Fields())
    if (std::string_view(f.key).rfind(path + ".", 0) == 0) return true;
  return false;
}

const Field* Find(const std::string& path) {
  for (const Field& f : Fields())
    if (path == f.key) return &f;
  return nullptr;
}

// Cuts a long value for the warning: anything over 60 bytes becomes its first 57 plus three dots.
// The replace handler keeps dump() from throwing on invalid UTF-8.
std::string Shown(const json& v) {
  std::string s = v.dump(-1, ' ', false, json::error_handler_t::replace);
  return s.size() > 60 ? s.substr(0, 57) + "..." : s;
}

// Recurses one level per group: {"adverts":{"demo":{"show_failure":true}}} goes through "adverts"
// and "adverts.demo" to "adverts.demo.show_failure", where Find() matches. An unknown key is
// reported once and nothing beneath it is visited.
void Walk(Settings& settings, const json& obj, const std::string& prefix, const std::string& source,
          std::vector<std::string>& out) {
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    std::string path = prefix.empty() ? it.key() : prefix + "." + it.key();
    if (const Field* f = Find(path)) {
      std::string why = f->set(settings, it.value());
      if (!why.empty()) {
        out.push_back("settings: " + source + ": " + path + ": " + why +
                      (f->secret ? std::string() : ", got " + Shown(it.value())) + "; keeping the default");
      }
    } else if (IsPrefix(path)) {
      if (it.value().is_object())
        Walk(settings, it.value(), path, source, out);
      else
        out.push_back("settings: " + source + ": " + path + ": expected a group of settings; keeping the defaults");
    } else {
      out.push_back("settings: " + source + ": unknown key " + path + " (ignored)");
    }
  }
}

}  // namespace

void SettingsLoader::Apply(Settings& settings, std::string_view text, const std::string& source,
                           std::vector<std::string>* warnings) {
  std::vector<std::string> out;
  json doc;
  try {
    doc = json::parse(text.begin(), text.end());
  } catch (const json::parse_error& e) {
    // Marks the text as already reported; a doc left null would draw a second warning below for
    // not being an object.
    doc = json::value_t::discarded;
    out.push_back("settings: " + source + ": not valid JSON (byte " + std::to_string(e.byte) + "); ignored");
  } catch (const json::exception& e) {  // a number too large for a double
    doc = json::value_t::discarded;
    out.push_back("settings: " + source + ": not valid JSON (" + e.what() + "); ignored");
  }
  if (doc.is_object())
    Walk(settings, doc, "", source, out);
  else if (!doc.is_discarded())
    out.push_back("settings: " + source + ": not a JSON object; ignored");
  for (const auto& line : out) {
    logLine(line);
    if (warnings) warnings->push_back(line);
  }
}

Settings SettingsLoader::Load(const SettingsSources& sources, std::vector<std::string>* warnings) {
  Settings s;
  // Lays one file over `s`. An empty path is skipped silently, and a file that cannot be opened is
  // reported only when mustExist is set.
  auto layer = [&](const std::string& path, bool mustExist) {
    if (path.empty()) return;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      if (mustExist) {
        std::string line = "settings: " + path + ": cannot be read; ignored";
        logLine(line);
        if (warnings) warnings->push_back(line);
      }
      return;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    Apply(s, ss.str(), path, warnings);
  };
  // The order is the priority, as later layers overwrite earlier ones. With load_failures 2 in the
  // shipped file and 5 in the user's, the result is 5 unless the explicit file sets it again.
  layer(sources.shippedPath, true);
  layer(sources.userPath, false);
  layer(sources.explicitPath, true);
  return s;
}

std::string SettingsLoader::ShippedPath() { return findAssetFolder() + "/settings.json"; }

}  // namespace ink
