// Every keyed text of the screens, in both languages and at the three screen shapes a phone or
// a desktop gives (16:9, 4:3, 21:9), drawn for real and measured against its box; and every
// string of both tables drawable by both shipped fonts.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/OffscreenTarget.h"
#include "engine/scene/TextMesh.h"
#include "game/frontend/FrontendGame.h"
#include "game/prefs/Preferences.h"
#include "game/text/LocalizedText.h"
#include "game/text/StringTable.h"

namespace game::testing {
namespace {

struct Shape {
  int width, height;
  const char* name;
};
constexpr Shape kShapes[] = {{1280, 720, "16:9"}, {960, 720, "4:3"}, {1680, 720, "21:9"}};

// Screens with their texts showing: the menu with the settings panel, the map with a stage
// window and the gift offer, the shop's three tabs and its dialogs, the advert screens, a
// loading screen, a stage with its pause panel, and the training room's setup and readouts.
const char* const kTour[] = {
    "scene Menu\nwaitgame 2.6\ntap btn-setting\nwaitgame 0.5\ntap btn-preferences\nframes 1",
    "scene SelectMap\nframes 2",
    "tap btn-select-map-1\nwaitgame 1.6",
    "scene SelectMap\nframes 2\ncall MapController[0].OnclickGiftCode\nwaitgame 1",
    "scene shop\nframes 2",
    "tap downitem\nframes 2",
    "tap downgold\nframes 2",
    "scene shop\nframes 2\ntap btnOpenUpgrade\nframes 30",
    "scene shop\nframes 2\ntap btnBuyWeapon9\nframes 30",
    "scene Menu\nframes 2\ncall AdsVideoController[0].ShowAdFull INT_stage\nframes 30",
    "ad close\nframes 5\ncall AdsVideoController[0].ShowRewardedVideo main_gift\nframes 30\ntap AdClose\nframes 5",
    "tap AdKeepWatching\nad finish\nframes 5",
    "set GameManager.stage 61\nscene Loading\nframes 2",
    "set GameManager.stage 3\nscene GamePlay\nwaitgame 1\ncall GamePlayController[0].OnclickPause\nframes 60",
    "scene Training\nframes 2",
    "tap btn-training-start\nwaitgame 1\ndown Attack\nup Attack\nframes 20",
};

class TextFit : public ::testing::TestWithParam<std::tuple<Shape, Language>> {};

TEST_P(TextFit, NoTextSpillsOutOfItsBox) {
  const auto [shape, language] = GetParam();
  FrontendGame game;
  Preferences::pickLanguage(language);
  game.engine.camera.setViewport({static_cast<float>(shape.width), static_cast<float>(shape.height)});
  ink::OffscreenTarget target(shape.width, shape.height,
                              ink::SdlCanvasConfig::forAssets(game.engine.config().assetDir));
  ASSERT_TRUE(target.valid());
  game.run("set GameManager.Tutorial 10\nset GameManager.key_stage 60\nset GameManager.BonusStage[9] 0");
  std::set<std::string> seen;
  int measured = 0;
  for (const char* screen : kTour) {
    SCOPED_TRACE(screen);
    game.run(screen);
    game.engine.renderSystem.render(target.canvas());
    for (ink::TextMesh* text : game.engine.world.findObjectsOfType<ink::TextMesh>()) {
      if (text->box.x <= 0 || text->text.empty() || text->drawnSize().x <= 0) continue;
      const auto* keyed = text->gameObject().GetComponent<LocalizedText>();
      if (keyed) seen.insert(keyed->key);
      ++measured;
      EXPECT_LE(text->drawnSize().x, text->box.x * 1.01f)
          << "\"" << text->text << "\" (" << text->gameObject().name() << ") is wider than its box";
      if (text->box.y > 0) {
        EXPECT_LE(text->drawnSize().y, text->box.y * 1.01f) << "\"" << text->text << "\"";
      }
    }
  }
  // The tour meets the screens' labels, so a text that lost its box or its key shows here.
  EXPECT_GE(seen.size(), 40u);
  EXPECT_GE(measured, 150);
  Preferences::reset();
}

INSTANTIATE_TEST_SUITE_P(Screens, TextFit,
                         ::testing::Combine(::testing::ValuesIn(kShapes),
                                            ::testing::Values(Language::English, Language::Vietnamese)),
                         [](const auto& info) {
                           std::string name = std::get<0>(info.param).name;
                           name = name.substr(0, name.find(':')) + "x" + name.substr(name.find(':') + 1);
                           return name + (std::get<1>(info.param) == Language::Vietnamese ? "_vi" : "_en");
                         });

TEST(TextGlyphs, BothFontsDrawEveryStringOfBothLanguages) {
  FrontendGame game;
  ink::OffscreenTarget target(64, 64, ink::SdlCanvasConfig::forAssets(game.engine.config().assetDir));
  ASSERT_TRUE(target.valid());
  for (Language lang : {Language::English, Language::Vietnamese})
    for (const TextEntry& e : StringTable::table(lang))
      for (const char* face : {"display", "body"})
        EXPECT_TRUE(target.canvas().fontCovers(face, e.text))
            << face << " lacks a glyph of " << e.key << ": " << e.text;
}

}  // namespace
}  // namespace game::testing
