// A busy stretch of stage 60 played by the bot through the real scene, drawn every frame as the
// accelerated path draws it (textures, no CPU copies): once the wave is out, hit and hurt
// numbers, coins and the level change all the time, and no text image is made or uploaded.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/Game.h"
#include "game/player/PlayerController.h"
#include "game/stage/SpawnEnemy.h"
#include "game/state/GameManager.h"

namespace game::testing {
namespace {

TEST(GamePlayTextUploads, NumbersChangingInPlayUploadNothing) {
  GameManager::ResetToInitialValues();
  ink::Engine e;
  hooks().install(e);
  GameManager::Tutorial = 10;
  GameManager::stage = GameManager::key_stage = 60;
  GameManager::map = 6;
  GameManager::levelPlayer = 90;  // strong enough to kill: coins and experience come in
  ASSERT_TRUE(e.world.loadSceneNow("GamePlay"));
  std::string error;
  ASSERT_TRUE(e.registry.set(e.world, "Autoplay.enabled", "1", error)) << error;
  ink::SdlCanvasConfig config = ink::SdlCanvasConfig::forAssets(e.config().assetDir);
  config.ownRasterizer = false;  // the accelerated path's batches and textures
  ink::OffscreenTarget target(640, 360, config);
  ASSERT_TRUE(target.valid());
  e.camera.setViewport({640, 360});
  auto frame = [&] {
    // Stage 60 floors a new fighter within a blow: kept standing, it goes on fighting.
    if (auto* p = e.world.findObjectOfType<PlayerController>()) p->healthLocal = p->HealthMaxPlayer = 1e9f;
    e.step();
    e.renderSystem.render(target.canvas());
  };
  auto waveOut = [&] {
    auto* s = e.world.findObjectOfType<SpawnEnemy>();
    return s && s->countWave >= 1;
  };
  for (int i = 0; i < 60 * 30 && !waveOut(); ++i) frame();
  ASSERT_TRUE(waveOut()) << "the first wave did not come out";

  const ink::TextRenderer& text = target.canvas().textRenderer();
  const long uploads = text.uploads();
  const int renders = text.renders();
  const long allUploads = target.canvas().textureUploads();  // sprites too: the dust grows through sizes
  std::set<std::string> numbers, coins;
  for (int i = 0; i < 60 * 10; ++i) {
    frame();
    for (ink::GameObject* o : e.world.allObjects(false))
      if (o->templateName() == "fx/DamageNumber")
        if (auto* t = o->GetComponent<ink::TextMesh>()) numbers.insert(t->text);
    if (ink::GameObject* c = e.world.find("CoinText", true))
      if (auto* t = c->GetComponent<ink::TextMesh>()) coins.insert(t->text);
  }
  EXPECT_GT(numbers.size(), 20u) << "a busy stretch shows many different numbers";
  EXPECT_GT(coins.size(), 1u) << "coins were picked up";
  EXPECT_EQ(text.uploads(), uploads);
  EXPECT_EQ(text.renders(), renders);
  EXPECT_EQ(target.canvas().textureUploads(), allUploads);
  GameManager::ResetToInitialValues();
}

}  // namespace
}  // namespace game::testing
