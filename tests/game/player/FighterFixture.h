#pragma once
// A small stage for the fighter's tests: a ground, the fighter from
// CreateFighter, the HUD buttons and numbers it is wired to, and taps through
// the touch service as a player's finger gives them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/app/Engine.h"
#include "engine/input/Button.h"
#include "engine/input/TouchCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/Modules.h"
#include "game/player/BtnAttackController.h"
#include "game/player/FighterFactory.h"
#include "game/player/PlayerController.h"
#include "game/scenes/EffectTemplates.h"
#include "game/state/ClipBar.h"
#include "game/state/GameManager.h"

namespace game::testing {

class FighterTest : public ::testing::Test {
 public:
  void SetUp() override {
    GameManager::ResetToInitialValues();
    GameManager::Tutorial = 10;  // the tutorial is done unless a test says otherwise
  }
  void TearDown() override { GameManager::ResetToInitialValues(); }

  // Builds the stage with the fighter at x and runs its first frame.
  void build(int weapon = 0, float x = 2.0f) {
    GameManager::indexVukhi = weapon;
    ink::GameObject& ground = e.world.create("Ground");
    ground.setTag("Platform");
    ground.setPosition({7, -3.7f, 0});
    ground.AddComponent<ink::BoxCollider2D>(ink::Vec2{60, 1});
    player = &CreateFighter(e.world, {x, -3.2f, 0});
    pc = player->GetComponent<PlayerController>();
    bar = &e.world.create("bloodPlayer").AddComponent<ClipBar>();
    pc->bloodPlayer = bar;
    attackButton = &button("Attack", [] {});
    attackButton->AddComponent<BtnAttackController>().Player = *player;
    for (auto [name, go] : {std::pair{"Left", 0}, std::pair{"Right", 1}}) {
      auto& walk = *button(name, {}).GetComponent<ink::Button>();
      walk.mode = ink::Button::Mode::Hold;
      walk.onDown = [this, go = go] { go == 0 ? pc->Playergoleft() : pc->Playergoright(); };
      walk.onUp = [this] { pc->PlayerIdle(); };
    }
    pc->Boxskill1 = button("Skill1", [this] { pc->OnclickSkill1(); });
    pc->Boxskill2 = button("Skill2", [this] { pc->OnclickSkill2(); });
    pc->BoxSlide = button("Slide", [this] { pc->OnclickSlide(); });
    pc->BoxHealth = button("Health", [this] { pc->OnclickHelpHealth(); });
    pc->BoxBigHealth = button("BigHealth", [this] { pc->OnclickHelpHealth1(); });
    for (int i = 0; i < 3; ++i) {
      ink::GameObject& n = e.world.create("Countdown" + std::to_string(i));
      pc->texhMeshNumberCountdown[i] = &n.AddComponent<ink::TextMesh>("");
      n.SetActive(false);
    }
    for (int i = 0; i < 6; ++i) {
      ink::GameObject& h = e.world.create("Hand" + std::to_string(i));
      h.SetActive(false);
      pc->HandTutorial[i] = h;
    }
    pc->bieutuongAttack = e.world.create("bieutuongAttack");
    pc->bieutuongThu = e.world.create("bieutuongThu");
    pc->bieutuongAttack->SetActive(false);
    pc->bieutuongThu->SetActive(false);
    e.step();
  }

  ink::GameObject& button(const std::string& name, std::function<void()> onClick) {
    ink::GameObject& b = e.world.create(name);
    b.AddComponent<ink::SpriteRenderer>("ui/button");
    b.AddComponent<ink::TouchCollider>();
    auto& btn = b.AddComponent<ink::Button>();
    btn.onClick = std::move(onClick);
    return b;
  }
  ink::GameObject& hud(const std::string& name) { return *e.world.find(name, true); }

  // A finger down and up on a HUD button; false when the button refused the
  // finger.
  bool tap(const std::string& name) {
    const bool taken = e.touch.pressObject(&hud(name), 1);
    e.touch.releaseObject(1, true);
    e.world.flushPending();
    return taken;
  }
  // A finger held on a button until release().
  void hold(const std::string& name) { e.touch.pressObject(&hud(name), 2); }
  void release() { e.touch.releaseObject(2, true); }
  void steps(int n) {
    for (int i = 0; i < n; ++i) e.step();
  }
  // Steps until the animator reports `event` in the playing animation (at most
  // 2 s).
  void stepUntilEvent(const std::string& name) {
    bool seen = false;
    int id = anim().animator().addEventListener(
        [&](const ink::anim::Animation&, const ink::anim::EventKey& k) { seen = seen || k.name == name; });
    for (int i = 0; i < 120 && !seen; ++i) e.step();
    anim().animator().removeListener(id);
    ASSERT_TRUE(seen) << "no \"" << name << "\" event";
  }
  ink::anim::SkeletonAnimation& anim() { return *pc->skeletonAnimationHead.get(); }
  std::string playing() { return anim().animationName(); }
  ink::Vec2 velocity() { return player->GetComponent<ink::Rigidbody2D>()->velocity(); }

  ink::Engine e{[] {
    ink::EngineConfig c;
    return c;
  }()};
  struct Install {
    explicit Install(ink::Engine& en) {
      installFighter(en);
      registerEffectTemplates(en.templates);
    }
  } install{e};
  ink::GameObject* player = nullptr;
  ink::GameObject* attackButton = nullptr;
  PlayerController* pc = nullptr;
  ClipBar* bar = nullptr;
};

}  // namespace game::testing
