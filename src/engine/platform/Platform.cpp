#include "engine/platform/Platform.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "engine/core/Log.h"

namespace ink {

std::string DesktopPlatform::languageCode(const std::string& locale) {
  std::string code;
  for (char c : locale) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return code.size() >= 2 && code.size() <= 3 ? code : std::string();
}

DesktopPlatform::DesktopPlatform(std::string dataDirOverride, std::string languageOverride, bool headless)
    : headless_(headless) {
  if (!dataDirOverride.empty()) {
    dataDir_ = dataDirOverride;
  } else if (headless) {
    // Test and simulation runs never touch the player's real progress.
    std::string tmpl = (std::filesystem::temp_directory_path() / "inkblade-XXXXXX").string();
    ownsDataDir_ = mkdtemp(tmpl.data()) != nullptr;
    dataDir_ = ownsDataDir_ ? tmpl : std::string(".");
  } else {
    char* pref = SDL_GetPrefPath("Inkblade", "inkblade");
    if (pref) {
      dataDir_ = pref;
      SDL_free(pref);
    } else {
      dataDir_ = ".";
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(dataDir_, ec);

  language_ = languageCode(languageOverride);
  if (language_.empty() && !headless) {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
      if (locales[0].language) language_ = languageCode(locales[0].language);
      SDL_free(locales);
    }
  }
  if (language_.empty())
    if (const char* lang = std::getenv("LANG")) language_ = languageCode(lang);
  if (language_.empty() || language_ == "c") language_ = "en";
}

DesktopPlatform::~DesktopPlatform() {
  if (!ownsDataDir_) return;
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

bool DesktopPlatform::openUrl(const std::string& url) {
  // Only web links leave the game; anything else could start a local program.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0 && url.rfind("market://", 0) != 0) {
    logLine("Refused to open link " + url);
    return false;
  }
  opened_.push_back(url);
  if (headless_) return true;
  return SDL_OpenURL(url.c_str()) == 0;
}

std::string DesktopPlatform::systemLanguage() const { return language_; }

void DesktopPlatform::keepScreenAwake(bool awake) {
  if (headless_) return;
  if (awake)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

}  // namespace ink
