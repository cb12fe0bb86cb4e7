#include <gtest/gtest.h>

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
