#pragma once
#include <functional>
#include <string>
#include <vector>

namespace ink {

// What the game asks of the device: links, language, screen, data folder.
class Platform {
 public:
  virtual ~Platform() = default;
  // Hands a link to the program or app that shows it, without waiting for it. False when the
  // link is refused or nothing takes it (on a phone: no installed app handles its scheme).
  virtual bool openUrl(const std::string& url) = 0;
  // Two-letter language code of the device ("en", "vi").
  virtual std::string systemLanguage() const = 0;
  virtual void keepScreenAwake(bool awake) = 0;
  // Folder for the save file and other per-user files (created if missing).
  virtual std::string dataDir() const = 0;
};

// Where the SDL platform gets the device's facts. `fromSdl()` asks SDL: on a desktop its
// preference path, locales and URL opener; on Android the app's internal storage, the
// system locale and intents, all through SDL's Java side. Tests pass their own.
struct DeviceFacts {
  std::function<std::string()> storagePath;               // per-user folder, "" if none
  std::function<std::vector<std::string>()> locales;      // preferred first ("vi_VN", "en")
  std::function<bool(const std::string& url)> launchUrl;  // handed to another program
  static DeviceFacts fromSdl();
};

// The game's platform over SDL, on desktops and phones. `LANG` is the language fallback on a
// desktop. Headless runs (tests, simulation) only record the links they would open and keep
// their files in a temporary folder removed at the end.
class SdlPlatform : public Platform {
 public:
  SdlPlatform(std::string dataDirOverride, std::string languageOverride, bool headless,
              DeviceFacts facts = DeviceFacts::fromSdl());
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;
  bool openUrl(const std::string& url) override;
  std::string systemLanguage() const override;
  void keepScreenAwake(bool awake) override;
  std::string dataDir() const override { return dataDir_; }
  const std::vector<std::string>& openedUrls() const { return opened_; }
  // Whether the screen is asked to stay on (the last keepScreenAwake).
  bool screenKeptAwake() const { return awake_; }

  // Normalises "vi_VN.UTF-8", "vi-VN" or "VI" to "vi", and the old codes that Android's
  // Java locale still reports ("iw", "in", "ji") to today's ("he", "id", "yi"); "" for junk.
  static std::string languageCode(const std::string& locale);
  // Links that may leave the game: web pages, store pages and the social app's page links;
  // never local files, scripts or intents.
  static bool safeLink(const std::string& url);

 private:
  DeviceFacts facts_;
  std::string dataDir_;
  std::string language_;
  bool headless_;
  bool awake_ = false;
  bool ownsDataDir_ = false;  // a temporary folder of a headless run, removed at the end
  std::vector<std::string> opened_;
};

// The name the engine and its tests have known it by.
using DesktopPlatform = SdlPlatform;

}  // namespace ink
