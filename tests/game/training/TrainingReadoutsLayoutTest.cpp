// The training room's readouts stay clear of the HUD's top row (portrait, health
// bar, the setup and map buttons) at every screen shape and in both languages, so a number is
// never drawn over the health bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/OffscreenTarget.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/frontend/FrontendGame.h"
#include "game/prefs/Preferences.h"

namespace game::testing {
namespace {

// Enters the training room through the map's button, presses Attack once, renders a frame
// offscreen and checks the boxes of four readouts against those of four HUD objects. around()
// builds each box from an object's position, lossy scale and unscaled size. The overlap test is
// strict, so boxes that only share an edge count as clear. Rendering has to come before measuring,
// because a text's size is read as it was last drawn. The test repeats for each pairing of three
// screen shapes with two languages.
struct Rect {
  float left, right, bottom, top;  // screen-space units
  bool overlaps(const Rect& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

// The position is taken as the middle of the box: a 200 x 40 size at scale 0.5 centred on (100,
// 50) gives left 50, right 150, bottom 40, top 60.
Rect around(const ink::GameObject& o, ink::Vec2 size) {
  const ink::Vec2 at = o.position().xy();
  const ink::Vec2 s = o.lossyScale();
  const ink::Vec2 half{size.x * s.x / 2, size.y * s.y / 2};
  return {at.x - half.x, at.x + half.x, at.y - half.y, at.y + half.y};
}

struct ScreenShape {
  int width, height;
};

class TrainingReadoutsLayout : public ::testing::TestWithParam<std::tuple<ScreenShape, Language>> {};

TEST_P(TrainingReadoutsLayout, ClearOfTheHudsTopRow) {
  const auto [shape, language] = GetParam();
  FrontendGame game;
  Preferences::pickLanguage(language);
  // The viewport and the canvas below take the same shape, so the layout measured is the one
  // drawn.
  game.engine.camera.setViewport({static_cast<float>(shape.width), static_cast<float>(shape.height)});
  ink::OffscreenTarget target(shape.width, shape.height,
                              ink::SdlCanvasConfig::forAssets(game.engine.config().assetDir));
  ASSERT_TRUE(target.valid());
  game.run(
      "set GameManager.Tutorial 10\nset GameManager.key_stage 25\nscene SelectMap\nframes 2\n"
      "tap btn-training\nframes 2\ntap btn-training-start\nwaitgame 1\ndown Attack\nup Attack\nframes 20");
  ASSERT_EQ(game.scene(), "Training");
  game.engine.renderSystem.render(target.canvas());

  std::vector<std::pair<std::string, Rect>> hud;
  for (const char* name : {"HealthBarFrame", "Portrait", "btn-training-map", "btn-training-setup"}) {
    const ink::GameObject* o = game.engine.world.find(name, false);
    ASSERT_NE(o, nullptr) << name;
    const auto* sr = o->GetComponent<ink::SpriteRenderer>();
    ASSERT_NE(sr, nullptr) << name;
    hud.emplace_back(name, around(*o, sr->size));
  }
  int readouts = 0;
  for (const char* name : {"texhMeshLastBlow", "texhMeshDps", "texhMeshCombo", "texhMeshCooldowns"}) {
    const ink::GameObject* o = game.engine.world.find(name, false);
    ASSERT_NE(o, nullptr) << name;
    const auto* text = o->GetComponent<ink::TextMesh>();
    ASSERT_NE(text, nullptr);
    // Without a drawn width the box would say nothing about where the number really appears.
    ASSERT_GT(text->drawnSize().x, 0.0f) << name << " was not drawn";
    ++readouts;
    const Rect r = around(*o, text->drawnSize());
    for (const auto& [hudName, h] : hud)
      EXPECT_FALSE(r.overlaps(h)) << "\"" << text->text << "\" (" << name << ") is drawn over " << hudName;
  }
  EXPECT_EQ(readouts, 4);
  // The language was picked through a static call that outlives this game object, so it is put
  // back for later tests.
  Preferences::reset();
}

INSTANTIATE_TEST_SUITE_P(Shapes, TrainingReadoutsLayout,
                         ::testing::Combine(::testing::Values(ScreenShape{1280, 720}, ScreenShape{960, 720}, ScreenShape{1680, 720}),
                                            ::testing::Values(Language::English, Language::Vietnamese)),
                         [](const auto& info) {
                           // Gives names such as 960x720_vi, unique per pairing and limited to the
                           // letters, digits and underscores gtest accepts.
                           const ScreenShape s = std::get<0>(info.param);
                           return std::to_string(s.width) + "x" + std::to_string(s.height) +
                                  (std::get<1>(info.param) == Language::Vietnamese ? "_vi" : "_en");
                         });

}  // namespace
}  // namespace game::testing
