/*
 * Settles the data folder and the language once, in the constructor, and answers from those stored
 * results afterwards. Storage path, locales and link launching go through the replaceable
 * functions of DeviceFacts, while the screen saver is switched through SDL directly. A headless
 * run calls none of these and records links instead. Either way a link must pass safeLink before
 * it is launched or recorded.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace ink {

DeviceFacts DeviceFacts::fromSdl() {
  DeviceFacts f;
  f.storagePath = [] {
    std::string path;
#if defined(__ANDROID__)
    // Internal storage: private to the app, kept across updates, gone with the app.
    if (const char* internal = SDL_AndroidGetInternalStoragePath()) path = internal;
#endif
    if (path.empty()) {
      if (char* pref = SDL_GetPrefPath("Inkblade", "inkblade")) {
        path = pref;
        SDL_free(pref);
      }
    }
    return path;
  };
  f.locales = [] {
    std::vector<std::string> out;
    if (SDL_Locale* list = SDL_GetPreferredLocales()) {
      // SDL ends the list with an entry whose language is null. The country may be null too, so
      // "vi" with "VN" gives "vi_VN" and "en" alone stays "en".
      for (SDL_Locale* l = list; l->language; ++l)
        out.push_back(std::string(l->language) + (l->country ? std::string("_") + l->country : ""));
      SDL_free(list);
    }
    return out;
  };
  f.launchUrl = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
  return f;
}

std::string SdlPlatform::languageCode(const std::string& locale) {
  std::string code;
  for (char c : locale) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (code == "iw") return "he";
  if (code == "in") return "id";
  if (code == "ji") return "yi";
  // A length other than two or three counts as junk: "C.UTF-8" stops at the dot with "c", one
  // letter, so the result is "" and the constructor moves on to its next source.
  return code.size() >= 2 && code.size() <= 3 ? code : std::string();
}

bool SdlPlatform::safeLink(const std::string& url) {
  size_t colon = url.find("://");
  if (colon == std::string::npos || colon + 3 >= url.size()) return false;
  std::string scheme;
  for (size_t i = 0; i < colon; ++i) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
  // Web pages, the store's pages and the social app's page links. Anything else (files,
  // scripts, intents, other programs' schemes) could start something on the device.
  for (const char* allowed : {"https", "http", "market", "fb"})
    if (scheme == allowed) return true;
  return false;
}

SdlPlatform::SdlPlatform(std::string dataDirOverride, std::string languageOverride, bool headless, DeviceFacts facts)
    : facts_(std::move(facts)), headless_(headless) {
  if (!dataDirOverride.empty()) {
    dataDir_ = dataDirOverride;
  } else if (headless) {
    // Test and simulation runs never touch the player's real progress.
    std::string tmpl = (std::filesystem::temp_directory_path() / "inkblade-XXXXXX").string();
    // mkdtemp replaces the X's in tmpl itself, so tmpl holds the real folder name afterwards. The
    // flag is set only on success, which keeps the destructor from deleting "." or a folder given
    // by the caller.
    ownsDataDir_ = mkdtemp(tmpl.data()) != nullptr;
    dataDir_ = ownsDataDir_ ? tmpl : std::string(".");
  } else {
    dataDir_ = facts_.storagePath ? facts_.storagePath() : std::string();
    while (dataDir_.size() > 1 && dataDir_.back() == '/') dataDir_.pop_back();
    if (dataDir_.empty()) dataDir_ = ".";
  }
  std::error_code ec;
  std::filesystem::create_directories(dataDir_, ec);

  language_ = languageCode(languageOverride);
  // Order of preference: the override, the device's locales (not when headless), LANG, then "en".
  // An unusable code at one stage falls through to the next.
  if (language_.empty() && !headless && facts_.locales) {
    for (const std::string& l : facts_.locales()) {
      language_ = languageCode(l);
      if (!language_.empty()) break;
    }
  }
  if (language_.empty())
    if (const char* lang = std::getenv("LANG")) language_ = languageCode(lang);
  if (language_.empty() || language_ == "c") language_ = "en";
}

SdlPlatform::~SdlPlatform() {
  if (!ownsDataDir_) return;
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

bool SdlPlatform::openUrl(const std::string& url) {
  if (!safeLink(url)) {
    logLine("Refused to open link " + url);
    return false;
  }
  if (headless_) {
    opened_.push_back(url);
    return true;
  }
  // Only a link that was really handed over is recorded; a missing or failing launcher returns
  // false and leaves the list as it was.
  if (!facts_.launchUrl || !facts_.launchUrl(url)) return false;
  opened_.push_back(url);
  return true;
}

std::string SdlPlatform::systemLanguage() const { return language_; }

void SdlPlatform::keepScreenAwake(bool awake) {
  awake_ = awake;
  if (headless_) return;
  // On Android SDL turns this into the window's keep-screen-on flag.
  if (awake)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

}  // namespace ink
