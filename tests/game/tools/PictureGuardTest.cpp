// The screens a player sees, against reference pictures kept beside this test: pictures of the
// review gallery (backgrounds with figures, weather, effects, sprites) and frames of stage fights
// and the menu, each made by the game binary as a player's run makes it. Drawing may change in
// its filtering, not in what it shows: within 8 levels of 255 on every channel, and at most
// 0.5 % of the pixels more than 2 levels off. Compared at half size (2x2 means), which keeps the
// reference set small and still shows a layer, figure, text or colour that moved or went.
//
// A change that alters a screen on purpose makes the references again, after a look at them:
//   INKBLADE_REMAKE_PICTURES=1 ./build/default/inkblade_tests --gtest_filter='PictureGuard.*'
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "TestPaths.h"
#include "engine/render/PngImage.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTolerance = 8;          // levels of 255, any channel, any pixel
constexpr int kNoise = 2;              // levels of 255 a pixel may differ by freely ...
constexpr double kNoisyShare = 0.005;  // ... and the share of pixels allowed past that
const char* const kRemake = "INKBLADE_REMAKE_PICTURES=1 ./build/default/inkblade_tests --gtest_filter='PictureGuard.*'";

// In the source tree (the asset folder sits at its root), wherever the test runs from.
fs::path referenceDir() { return fs::path(INKBLADE_ASSET_DIR).parent_path() / "tests/game/tools/pictures"; }

int run(const std::string& args) {
  const std::string cmd = std::string(INKBLADE_RUNNER INKBLADE_BINARY) + " --headless " + args + " >/dev/null 2>&1";
  const int st = std::system(cmd.c_str());
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

struct Difference {
  int worst = 0;   // largest channel difference, levels
  long noisy = 0;  // pixels more than kNoise off
  long pixels = 0;
  int worstX = 0, worstY = 0;
};

Difference compare(const ink::PngImage& a, const ink::PngImage& b) {
  Difference d;
  d.pixels = static_cast<long>(a.width()) * a.height();
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const uint32_t p = a.argb(x, y), q = b.argb(x, y);
      int most = 0;
      for (int shift = 0; shift < 32; shift += 8)
        most = std::max(most, std::abs(static_cast<int>((p >> shift) & 255u) - static_cast<int>((q >> shift) & 255u)));
      if (most > kNoise) ++d.noisy;
      if (most > d.worst) {
        d.worst = most;
        d.worstX = x;
        d.worstY = y;
      }
    }
  }
  return d;
}

// Compares (or with INKBLADE_REMAKE_PICTURES writes) the half-size picture of each file made.
void checkPictures(const fs::path& madeDir, const std::vector<std::pair<std::string, std::string>>& pictures) {
  const bool remake = std::getenv("INKBLADE_REMAKE_PICTURES") != nullptr;
  for (const auto& [made, reference] : pictures) {
    SCOPED_TRACE(reference);
    auto image = ink::PngImage::load((madeDir / made).string());
    ASSERT_TRUE(image) << "the run did not write " << (madeDir / made).string();
    const ink::PngImage half = image->halved();
    const fs::path ref = referenceDir() / reference;
    if (remake) {
      fs::create_directories(referenceDir());
      ASSERT_TRUE(half.save(ref.string())) << "cannot write " << ref.string();
      continue;
    }
    auto expected = ink::PngImage::load(ref.string());
    ASSERT_TRUE(expected) << "no reference picture " << ref.string() << "; make it with\n  " << kRemake;
    ASSERT_EQ(half.width(), expected->width()) << ref.string();
    ASSERT_EQ(half.height(), expected->height()) << ref.string();
    const Difference d = compare(half, *expected);
    const long allowed = static_cast<long>(kNoisyShare * static_cast<double>(d.pixels));
    const std::string kept = (fs::temp_directory_path() / ("inkblade-picture-" + reference)).string();
    if (d.worst > kTolerance || d.noisy > allowed) half.save(kept);
    EXPECT_TRUE(d.worst <= kTolerance && d.noisy <= allowed)
        << ref.string() << ": " << d.noisy << " of " << d.pixels << " pixels more than " << kNoise
        << " levels off (at most " << allowed << "), the worst " << d.worst << " levels at (" << d.worstX << ", "
        << d.worstY << ") of the half-size picture (at most " << kTolerance << "); this run's picture is " << kept
        << ".\nIf the screen changed on purpose, look at it and make the references again with\n  " << kRemake;
  }
}

fs::path scratch(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / ("inkblade-pictures-" + std::to_string(::getpid())) / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

TEST(PictureGuard, GalleryPictures) {
  const fs::path dir = scratch("gallery");
  ASSERT_EQ(run("--gallery " + dir.string()), 0);
  checkPictures(dir, {{"backgrounds/BG_0_cam07.png", "gallery_BG_0_cam07.png"},
                      {"backgrounds/BG_4_cam14.png", "gallery_BG_4_cam14.png"},
                      {"backgrounds/BG_5_cam07.png", "gallery_BG_5_cam07.png"},
                      {"weather/Weather_1.png", "gallery_Weather_1.png"},
                      {"effects/HitSpark.png", "gallery_HitSpark.png"},
                      {"effects/DamageNumber.png", "gallery_DamageNumber.png"},
                      {"sprites/ui_panel_large.png", "gallery_ui_panel_large.png"}});
  fs::remove_all(dir.parent_path());
}

TEST(PictureGuard, StageAndMenuFrames) {
  const fs::path dir = scratch("frames");
  struct Frame {
    std::string args, script;
  };
  const Frame frames[] = {
      {"--seed 3 --stage 60",
       "frames 2\nset Autoplay.enabled 1\nwaitgame 4\nscreenshot " + (dir / "stage60.png").string() + "\n"},
      {"--seed 3 --stage 25",
       "frames 2\nset Autoplay.enabled 1\nwaitgame 2.5\nscreenshot " + (dir / "stage25.png").string() + "\n"},
      {"--seed 3 --scene Menu --frames 90 --screenshot " + (dir / "menu.png").string(), ""},
      // The first frame of a start: the splash, whose backdrop is not drawn by nanosvg.
      {"--seed 3 --frames 1 --screenshot " + (dir / "splash.png").string(), ""},
  };
  for (const Frame& f : frames) {
    std::string args = f.args;
    if (!f.script.empty()) {
      const fs::path script = dir / "script.txt";
      std::ofstream(script) << f.script;
      args += " --script " + script.string();
    }
    ASSERT_EQ(run(args), 0) << args;
  }
  std::vector<std::pair<std::string, std::string>> pictures = {{"menu.png", "menu.png"}, {"splash.png", "splash.png"}};
#if defined(__x86_64__)
  // The references are made on x86_64. A fight is seconds of float maths through the C library's
  // sin, cos and pow, which round differently on other CPUs and move a few pixels by more than the
  // tolerance (arm64 under qemu: 7 pixels, 19 levels); there only the still menu is compared.
  pictures.push_back({"stage60.png", "stage60_fight.png"});
  pictures.push_back({"stage25.png", "stage25_fight.png"});
#endif
  checkPictures(dir, pictures);
  fs::remove_all(dir.parent_path());
}

}  // namespace
