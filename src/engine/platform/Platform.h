#pragma once
#include <string>
#include <vector>

namespace ink {

// What the game asks of the device: links, language, screen, data folder.
class Platform {
 public:
  virtual ~Platform() = default;
  virtual bool openUrl(const std::string& url) = 0;
  // Two-letter language code of the device ("en", "vi").
  virtual std::string systemLanguage() const = 0;
  virtual void keepScreenAwake(bool awake) = 0;
  // Folder for the save file and other per-user files (created if missing).
  virtual std::string dataDir() const = 0;
};

// Desktop: SDL for links and locales, `LANG` as fallback, SDL's preference path for data.
// Headless runs use it too, with opening links only recorded (no browser in a test run).
class DesktopPlatform : public Platform {
 public:
  DesktopPlatform(std::string dataDirOverride, std::string languageOverride, bool headless);
  ~DesktopPlatform() override;
  DesktopPlatform(const DesktopPlatform&) = delete;
  DesktopPlatform& operator=(const DesktopPlatform&) = delete;
  bool openUrl(const std::string& url) override;
  std::string systemLanguage() const override;
  void keepScreenAwake(bool awake) override;
  std::string dataDir() const override { return dataDir_; }
  const std::vector<std::string>& openedUrls() const { return opened_; }

  // Normalises "vi_VN.UTF-8", "vi-VN" or "VI" to "vi"; "" for junk.
  static std::string languageCode(const std::string& locale);

 private:
  std::string dataDir_;
  std::string language_;
  bool headless_;
  bool ownsDataDir_ = false;  // a temporary folder of a headless run, removed at the end
  std::vector<std::string> opened_;
};

}  // namespace ink
