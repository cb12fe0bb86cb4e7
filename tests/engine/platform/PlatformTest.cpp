#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/Platform.h"
#include "engine/platform/Toast.h"

using namespace ink;

TEST(Toast, OneAtATimeQueuedForAboutTwoSeconds) {
  ToastService t;
  t.show("Not enough coins");
  t.show("Ad not ready");
  t.show("Ad not ready");  // the same message twice in a row is shown once
  EXPECT_EQ(t.current(), "Not enough coins");
  EXPECT_EQ(t.queued(), 1u);
  for (int i = 0; i < 60; ++i) t.update(1.0f / 60.0f);
  EXPECT_EQ(t.current(), "Not enough coins");
  EXPECT_GT(t.opacity(), 0.9f);
  for (int i = 0; i < 61; ++i) t.update(1.0f / 60.0f);
  EXPECT_EQ(t.current(), "Ad not ready");
  for (int i = 0; i < 121; ++i) t.update(1.0f / 60.0f);
  EXPECT_EQ(t.current(), "");
  EXPECT_EQ(t.opacity(), 0.0f);
}

TEST(Platform, LanguageCodesAndSafeLinks) {
  EXPECT_EQ(DesktopPlatform::languageCode("vi_VN.UTF-8"), "vi");
  EXPECT_EQ(DesktopPlatform::languageCode("en-US"), "en");
  EXPECT_EQ(DesktopPlatform::languageCode("VI"), "vi");
  EXPECT_EQ(DesktopPlatform::languageCode("1234"), "");
  DesktopPlatform p("", "vi_VN", true);
  EXPECT_EQ(p.systemLanguage(), "vi");
  EXPECT_TRUE(p.openUrl("https://example.org/inkblade"));
  // Anything that is not a web or store link could start a local program.
  EXPECT_FALSE(p.openUrl("file:///etc/passwd"));
  EXPECT_FALSE(p.openUrl("javascript:alert(1)"));
  EXPECT_EQ(p.openedUrls().size(), 1u);
  // A headless run keeps its files in a temporary folder and removes it at the end.
  std::string dir = p.dataDir();
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  {
    DesktopPlatform other("", "", true);
    EXPECT_NE(other.dataDir(), dir);
    dir = other.dataDir();
  }
  EXPECT_FALSE(std::filesystem::exists(dir));
}

namespace {

// A device whose facts a test chooses; `launched` collects what reached the URL opener.
struct FakeDevice {
  std::string storage;
  std::vector<std::string> locales;
  bool appInstalled = true;  // an app takes "fb://" links
  std::vector<std::string> launched;

  DeviceFacts facts() {
    DeviceFacts f;
    f.storagePath = [this] { return storage; };
    f.locales = [this] { return locales; };
    f.launchUrl = [this](const std::string& url) {
      if (url.rfind("fb://", 0) == 0 && !appInstalled) return false;
      launched.push_back(url);
      return true;
    };
    return f;
  }
};

std::string freshFolder(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  return dir.string();
}

}  // namespace

TEST(Platform, DataFolderIsTheDevicesStorageCreatedWhenMissing) {
  FakeDevice phone;
  std::string root = freshFolder("inkblade-storage");
  phone.storage = root + "/files/";  // SDL's paths end in a slash
  {
    SdlPlatform p("", "", false, phone.facts());
    EXPECT_EQ(p.dataDir(), root + "/files");
    EXPECT_TRUE(std::filesystem::is_directory(p.dataDir()));
  }
  EXPECT_TRUE(std::filesystem::is_directory(root + "/files"));  // a player's folder is kept
  phone.storage = "";
  EXPECT_EQ(SdlPlatform("", "", false, phone.facts()).dataDir(), ".");
  EXPECT_EQ(SdlPlatform(root + "/given", "", false, phone.facts()).dataDir(), root + "/given");
  std::filesystem::remove_all(root);
}

TEST(Platform, LanguageComesFromTheDevicesFirstUsableLocale) {
  struct Case {
    std::vector<std::string> locales;
    std::string lang;  // --lang
    std::string expected;
  };
  const Case cases[] = {
      {{"vi_VN"}, "", "vi"}, {{"iw_IL"}, "", "he"},  // Android's Java locale still says "iw" for Hebrew
      {{"in_ID"}, "", "id"}, {{"", "fr_FR"}, "", "fr"}, {{"vi_VN"}, "en", "en"},  // the command line wins
  };
  for (const Case& c : cases) {
    FakeDevice phone;
    phone.locales = c.locales;
    phone.storage = freshFolder("inkblade-lang");
    EXPECT_EQ(SdlPlatform("", c.lang, false, phone.facts()).systemLanguage(), c.expected) << c.locales.back();
    std::filesystem::remove_all(phone.storage);
  }
}

TEST(Platform, LinksReportWhetherSomethingTookThem) {
  FakeDevice phone;
  phone.storage = freshFolder("inkblade-links");
  SdlPlatform p("", "", false, phone.facts());
  EXPECT_TRUE(p.openUrl("fb://page/1234"));
  phone.appInstalled = false;
  EXPECT_FALSE(p.openUrl("fb://page/1234"));  // no app for the scheme: the caller falls back
  EXPECT_TRUE(p.openUrl("https://example.org/inkblade"));
  EXPECT_FALSE(p.openUrl("file:///etc/passwd"));
  EXPECT_EQ(phone.launched, (std::vector<std::string>{"fb://page/1234", "https://example.org/inkblade"}));
  EXPECT_EQ(p.openedUrls(), phone.launched);
  std::filesystem::remove_all(phone.storage);
}

TEST(Platform, OnlyPageLinksMayLeaveTheGame) {
  for (const char* ok :
       {"https://example.org", "http://example.org/a", "market://details?id=x", "fb://page/1", "HTTPS://EXAMPLE.ORG"})
    EXPECT_TRUE(SdlPlatform::safeLink(ok)) << ok;
  for (const char* bad : {"", "https://", "file:///etc/passwd", "javascript:alert(1)", "intent://x#Intent;end",
                          "content://contacts", "ssh://host", "example.org"})
    EXPECT_FALSE(SdlPlatform::safeLink(bad)) << bad;
}

// The real SDL answers on this desktop: the preference folder under XDG_DATA_HOME, the
// language from the environment, the screen saver switched off while the game keeps it awake.
TEST(Platform, SdlFactsOnTheDesktop) {
  std::string home = freshFolder("inkblade-xdg");
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  for (const char* v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(v);
  setenv("LANG", "vi_VN.UTF-8", 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    SdlPlatform p("", "", false);
    EXPECT_EQ(p.dataDir().rfind(home, 0), 0u) << p.dataDir();
    EXPECT_TRUE(std::filesystem::is_directory(p.dataDir()));
    EXPECT_EQ(p.systemLanguage(), "vi");
    p.keepScreenAwake(true);
    EXPECT_TRUE(p.screenKeptAwake());
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    p.keepScreenAwake(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  std::filesystem::remove_all(home);
}
