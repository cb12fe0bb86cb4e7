// Walks the game's skeleton files and checks them against what the game code relies on: the
// files exist and load, carry the animation names the fighter, the enemies, the bosses and the
// front end play, the events their blows and combo windows hang on, the named points muzzles
// and arrows leave from, and the slots the enemy tint addresses.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Ragdoll.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonLoader.h"

namespace {

using ink::Vec2;
using ink::anim::Animation;
using ink::anim::SkeletonData;
using ink::anim::SkeletonDataPtr;

const std::string kRoot = std::string(INKBLADE_ASSET_DIR) + "/skeletons/";

// `PlayerController.AnimationName`, shared by the shadow clone.
const std::vector<std::string> kFighterAnimations = {"idle",    "hit",    "walk",   "attack1", "attack2", "attack3",
                                                     "attack4", "skill1", "skill2", "attack5", "die",     "slide"};
const std::vector<std::string> kComboSteps = {"attack1", "attack2", "attack3", "attack4", "attack5"};
const std::vector<std::string> kQuietAnimations = {"idle", "hit", "walk", "die", "slide"};

struct WeaponRule {
  int weapon;
  std::vector<std::string> points;        // muzzle points the weapon's shots leave from
  std::vector<std::string> singleAttack;  // skills whose one "attack" starts a routine or a tutorial step
  std::string extraEvent;                 // an event some combo step must carry ("" = none)
};

const std::vector<WeaponRule> kWeapons = {
    {0, {}, {}, ""},
    {1, {}, {}, ""},
    {2, {}, {}, ""},
    {3, {}, {}, ""},
    {4, {}, {"skill1", "skill2"}, ""},  // both skills drive the tutorial; skill 2 starts the falling swords
    {5, {}, {"skill2"}, "attack 1"},    // the cloud waves routine; the thrown blade
    {6, {"attackOfCross", "pointAtk"}, {}, "attack1"},  // the stock bash is the crossbow's close blow
    {7, {}, {"skill2"}, ""},                            // the ground spikes routine
    {8, {}, {}, ""},
    {9, {"AttackZed", "pointAtk"}, {"skill2"}, ""},  // each "attack" summons the clone again
};

struct EnemyGroup {
  std::vector<int> types;
  std::vector<std::string> names;  // by role: walk, hit, fall, attack, [second attack,] stand-up
  bool combo;
  bool archer;
};

const std::vector<EnemyGroup> kEnemyGroups = {
    {{0, 1, 2}, {"Cr_Walk", "Cr_hit", "CR_nga", "Cr_attack", "Cr_attack_2", "CR_dung len"}, true, false},
    {{3, 4, 5}, {"Chay_Walk", "Chay_hit", "Chay_nga", "Chay_attack", "Chay_attack2", "Chay_dung len"}, true, false},
    {{6, 7, 8}, {"Cr_Walk", "Cr_hit", "Cr_nga", "Cr_attack_1", "Cr_attack_2", "Cr_dung len"}, true, false},
    {{9, 10, 11}, {"Cr_walk", "CR_hit", "Cr_nga", "Cr_attack_1", "Cr_attack_2", "Cr_dung day"}, true, false},
    {{12, 13, 14}, {"Cr_Walk", "Cr_hit", "CR_nga", "Cr_attack", "Cr_attack2", "CR_dung len"}, true, false},
    {{15, 16, 17}, {"Cr_Walk", "Cr_hit", "CR_nga", "Cr_attack", "CR_dung len"}, false, true},
    {{18}, {"Cr_walk", "CR_hit", "Cr_nga", "Cr_attack_3", "Cr_dung day"}, false, false},
    {{19, 20, 21}, {"walk", "hit", "down", "attack1", "attack2", "up"}, true, false},
    {{22, 23, 24}, {"walk", "hit", "down", "attack1", "up"}, false, false},
};

// The slots `SetColor` tints, after the head slot.
const std::vector<std::string> kTintedSlots = {"Creep_leg",   "Creep_leg2",  "Creep_leg3",  "Creep_leg4",
                                               "Creep_mu",    "Creep_mu2",   "Creep_hand",  "Creep_hand2",
                                               "Creep_hand3", "Creep_hand4", "Creep_hand5", "Creep_hand6"};

struct EventNeed {
  std::string animation;
  std::string event;
  int count;  // exact count; -1 = at least one
};

struct BossRule {
  int type;
  std::vector<std::string> animations;
  std::vector<EventNeed> events;
  std::vector<std::string> points;
};

const std::vector<BossRule> kBosses = {
    {25, {"di", "attack", "die"}, {{"attack", "attack", -1}}, {}},
    {26, {"run", "attack", "die", "attack2"}, {{"attack", "attack", -1}, {"attack2", "attack", -1}}, {}},
    {27,
     {"dung im2", "attack", "die", "attack2", "attack3"},
     {{"attack", "attack 1", 1}, {"attack", "attack 2", 1}, {"attack2", "attack 1", -1}, {"attack3", "attack 1", -1}},
     {"attack", "attack1"}},
    {28,
     {"dung im", "attack1", "die", "attack2", "attack3", "ulti", "met", "up"},
     {{"attack1", "attack", 1},
      {"attack2", "attack", 3},
      {"attack3", "attack", 1},
      {"ulti", "down", 1},
      {"up", "up", 1}},
     {}},
    {29, {"run", "attack", "die", "dung im", "attack 2"}, {{"attack", "attack", -1}, {"attack 2", "attack", -1}}, {}},
    {30,
     {"run", "attack 1", "die", "dung im", "attack 2"},
     {{"attack 1", "attack", -1}, {"attack 2", "attack", -1}},
     {}},
};

SkeletonDataPtr load(const std::string& name) {
  auto result = ink::anim::loadSkeletonFile(kRoot + name + ".json");
  EXPECT_TRUE(result) << name << ": " << result.error;
  return result.data;
}

std::vector<float> eventTimes(const Animation& a, const std::string& name) {
  std::vector<float> t;
  for (const auto& e : a.events)
    if (e.name == name) t.push_back(e.time);
  return t;
}

int countEvent(const Animation& a, const std::string& name) { return static_cast<int>(eventTimes(a, name).size()); }

void expectEventsInside(const SkeletonData& d, const std::string& file) {
  for (const auto& a : d.animations)
    for (const auto& e : a.events) {
      EXPECT_GE(e.time, 0.0f) << file << " " << a.name << " " << e.name;
      EXPECT_LE(e.time, a.duration) << file << " " << a.name << " " << e.name;
    }
}

// The weapon slot shows a sprite of the weapon family the upgrade swap draws from, and the
// sprite's file is there (a missing sprite draws nothing).
void expectWeaponSprite(const SkeletonData& d, const std::string& slot, const std::string& family) {
  const int i = d.findSlot(slot);
  ASSERT_GE(i, 0) << slot;
  const auto* a = d.defaultSkinData().find(i, d.slots[i].attachment);
  ASSERT_NE(a, nullptr) << slot;
  ASSERT_EQ(a->type, ink::anim::AttachmentType::Region) << slot;
  EXPECT_EQ(a->sprite.rfind(family, 0), 0u) << a->sprite;
  EXPECT_TRUE(std::filesystem::exists(std::string(INKBLADE_ASSET_DIR) + "/sprites/" + a->sprite + ".svg")) << a->sprite;
}

// Every region attachment in any skin names a sprite that exists.
void expectRegionSpritesExist(const SkeletonData& d) {
  for (const auto& skin : d.skins)
    for (const auto& slot : skin.slots)
      for (const auto& [name, a] : slot)
        if (a->type == ink::anim::AttachmentType::Region) {
          EXPECT_TRUE(std::filesystem::exists(std::string(INKBLADE_ASSET_DIR) + "/sprites/" + a->sprite + ".svg"))
              << skin.name << " " << name << ": " << a->sprite;
        }
}

// Fighter art: every name, blows and combo windows, quiet animations, timing of the chain.
void checkFighter(const std::string& file, const WeaponRule& rule) {
  SCOPED_TRACE(file);
  auto d = load(file);
  ASSERT_TRUE(d);
  for (const auto& n : kFighterAnimations) ASSERT_NE(d->findAnimation(n), nullptr) << n;
  expectEventsInside(*d, file);
  float chained = 0;
  bool extraSeen = rule.extraEvent.empty();
  for (const auto& n : kComboSteps) {
    const Animation& a = *d->findAnimation(n);
    auto blows = eventTimes(a, "attack");
    auto windows = eventTimes(a, "chuyen");
    ASSERT_FALSE(blows.empty()) << n << " has no blow";
    ASSERT_EQ(windows.size(), 1u) << n << " needs one combo window";
    for (const char* blow : {"attack", "attack1", "attack 1"})
      for (float t : eventTimes(a, blow)) EXPECT_GT(windows[0], t) << n << ": the window opens before " << blow;
    if (!rule.extraEvent.empty() && countEvent(a, rule.extraEvent) > 0) extraSeen = true;
    // A quick player presses at each window; the last step plays out.
    chained += n == "attack5" ? a.duration : windows[0];
  }
  EXPECT_TRUE(extraSeen) << "no combo step carries \"" << rule.extraEvent << "\"";
  EXPECT_GE(chained, 1.5f);
  EXPECT_LE(chained, 2.5f);
  for (const char* n : {"skill1", "skill2"}) {
    const Animation& a = *d->findAnimation(n);
    EXPECT_GE(countEvent(a, "attack"), 1) << n;
    EXPECT_EQ(countEvent(a, "chuyen"), 0) << n;
    EXPECT_GE(a.duration, 0.8f) << n;
    EXPECT_LE(a.duration, 1.6f) << n;
  }
  for (const auto& n : rule.singleAttack) EXPECT_EQ(countEvent(*d->findAnimation(n), "attack"), 1) << n;
  for (const auto& n : kQuietAnimations) EXPECT_TRUE(d->findAnimation(n)->events.empty()) << n;
  const float slide = d->findAnimation("slide")->duration;
  EXPECT_GE(slide, 0.4f);
  EXPECT_LE(slide, 0.6f);
  for (const auto& p : rule.points) EXPECT_GE(d->findPoint(p), 0) << "point " << p;
  expectWeaponSprite(*d, "weapon", "weapons/player/");
  expectRegionSpritesExist(*d);
}

TEST(SkeletonContentTest, FighterWeaponArts) {
  for (const auto& rule : kWeapons) checkFighter("player/" + std::to_string(rule.weapon), rule);
}

TEST(SkeletonContentTest, ShadowCloneMovesLikeTheZed) {
  checkFighter("player/clone", kWeapons[9]);
  auto clone = load("player/clone");
  ASSERT_TRUE(clone);
  for (const auto& s : clone->slots) EXPECT_LT(s.color.a, 1.0f) << "clone slot " << s.name << " is opaque";
}

TEST(SkeletonContentTest, RegularEnemies) {
  int seen = 0;
  for (const auto& g : kEnemyGroups) {
    for (int type : g.types) {
      const std::string file = "enemy/" + std::to_string(type);
      SCOPED_TRACE(file);
      ++seen;
      auto d = load(file);
      ASSERT_TRUE(d);
      for (const auto& n : g.names) ASSERT_NE(d->findAnimation(n), nullptr) << n;
      expectEventsInside(*d, file);
      expectRegionSpritesExist(*d);
      const std::string head = (type >= 12 && type <= 14) ? "en" : "Creep_head";
      EXPECT_GE(d->findSlot(head), 0) << head;
      EXPECT_LT(d->findSlot(head == "en" ? "Creep_head" : "en"), 0) << "both head slot names";
      for (const auto& s : kTintedSlots) EXPECT_GE(d->findSlot(s), 0) << s;
      const int attacks = g.combo ? 2 : 1;
      for (int i = 0; i < attacks; ++i) {
        const Animation& a = *d->findAnimation(g.names[3 + i]);
        auto blows = eventTimes(a, "attack");
        auto windows = eventTimes(a, "chuyen");
        ASSERT_FALSE(blows.empty()) << a.name;
        ASSERT_FALSE(windows.empty()) << a.name;
        // The second attack cuts in at the first one's "chuyen": it must come after the blow.
        EXPECT_GT(windows.front(), blows.front()) << a.name;
      }
      for (int role : {0, 1, 2}) EXPECT_EQ(countEvent(*d->findAnimation(g.names[role]), "attack"), 0) << g.names[role];
      if (g.archer) {
        EXPECT_GE(d->findPoint("attack"), 0) << "the arrow's point";
      }
    }
  }
  EXPECT_EQ(seen, 25);
}

TEST(SkeletonContentTest, Bosses) {
  for (const auto& b : kBosses) {
    const std::string file = "enemy/" + std::to_string(b.type);
    SCOPED_TRACE(file);
    auto d = load(file);
    ASSERT_TRUE(d);
    expectEventsInside(*d, file);
    for (const auto& n : b.animations) ASSERT_NE(d->findAnimation(n), nullptr) << n;
    for (const auto& need : b.events) {
      const int n = countEvent(*d->findAnimation(need.animation), need.event);
      if (need.count < 0) {
        EXPECT_GE(n, 1) << need.animation << " " << need.event;
      } else {
        EXPECT_EQ(n, need.count) << need.animation << " " << need.event;
      }
    }
    for (const auto& p : b.points) EXPECT_GE(d->findPoint(p), 0) << "point " << p;
  }
  // Boss 3 aims before it fires; boss 4 rises at the very start of "up" (it is restarted every frame).
  auto boss3 = load("enemy/27");
  ASSERT_TRUE(boss3);
  const Animation& beam = *boss3->findAnimation("attack");
  ASSERT_FALSE(eventTimes(beam, "attack 1").empty());
  ASSERT_FALSE(eventTimes(beam, "attack 2").empty());
  EXPECT_LT(eventTimes(beam, "attack 1")[0], eventTimes(beam, "attack 2")[0]);
  auto boss4 = load("enemy/28");
  ASSERT_TRUE(boss4);
  ASSERT_FALSE(eventTimes(*boss4->findAnimation("up"), "up").empty());
  EXPECT_EQ(eventTimes(*boss4->findAnimation("up"), "up")[0], 0.0f);
}

// While a foot is down it must move back at the walking speed: the ground scrolls under a figure
// that the game moves at that speed, so anything else is a sliding foot.
struct Gait {
  std::string file, animation;
  float speed;  // units per second in the world; negative for a figure drawn facing left
};

void expectPlantedFeet(const Gait& g) {
  SCOPED_TRACE(g.file + " " + g.animation);
  auto data = load(g.file);
  ASSERT_TRUE(data);
  ink::anim::Skeleton skeleton(data);
  ink::anim::Animator animator(skeleton);
  animator.setDefaultMix(0.0f);
  const float dt = 1.0f / 240.0f;
  int stances = 0;
  for (const char* foot : {"footL", "footR"}) {
    ASSERT_TRUE(animator.setAnimation(0, g.animation, true));
    animator.update(0.0f);
    const auto* bone = skeleton.findBone(foot);
    ASSERT_NE(bone, nullptr);
    // Each stretch on the ground: where it started, where it is, how long it has lasted.
    bool down = false;
    float startX = 0, lastX = 0, length = 0;
    const float duration = animator.current()->duration;
    for (float t = 0; t <= duration + dt / 2; t += dt) {
      const float x = bone->world.tx, y = bone->world.ty;
      const bool nowDown = y < 0.005f;
      if (nowDown && !down) startX = x, length = 0;
      if (nowDown && down) length += dt;
      if (!nowDown && down && length > 0.05f) {
        ++stances;
        EXPECT_NEAR(lastX - startX, -g.speed * length, 0.03f + 0.08f * std::abs(g.speed) * length)
            << foot << " stance ending at " << t << " s";
      }
      down = nowDown;
      lastX = x;
      animator.update(dt);
    }
  }
  EXPECT_GE(stances, 1) << "no foot is ever on the ground";
}

TEST(SkeletonContentTest, FeetStayPlantedWhileWalking) {
  std::vector<Gait> gaits;
  for (const auto& rule : kWeapons) gaits.push_back({"player/" + std::to_string(rule.weapon), "walk", 3.2f});
  for (const auto& g : kEnemyGroups)
    for (int type : g.types) gaits.push_back({"enemy/" + std::to_string(type), g.names[0], 1.5f});
  // The walking bosses at their template speeds (boss 3 stands; boss 4 glides in its idle);
  // bosses drawn facing left walk toward -x, so their planted feet move toward +x.
  gaits.insert(
      gaits.end(),
      {{"enemy/25", "di", -1.3f}, {"enemy/26", "run", -1.4f}, {"enemy/29", "run", 1.4f}, {"enemy/30", "run", -1.4f}});
  for (const auto& g : gaits) expectPlantedFeet(g);
}

// A killed enemy is thrown as a ragdoll: thrown hard from its fall pose it must land in one
// piece on the ground (bone widths and joint limits are ours), not sink, scatter or blow up.
TEST(SkeletonContentTest, EnemiesLandInOnePieceAsRagdolls) {
  for (const auto& g : kEnemyGroups) {
    for (int type : g.types) {
      const std::string file = "enemy/" + std::to_string(type);
      SCOPED_TRACE(file);
      auto data = load(file);
      ASSERT_TRUE(data);
      b2World world(b2Vec2(0, -10));
      b2BodyDef gd;
      b2Body* ground = world.CreateBody(&gd);
      b2PolygonShape box;
      box.SetAsBox(60, 0.5f, b2Vec2(0, -0.5f), 0);
      ground->CreateFixture(&box, 0);
      ink::anim::Skeleton skeleton(data);
      ink::anim::Animator animator(skeleton);
      ASSERT_TRUE(animator.setAnimation(0, g.names[2], false));
      animator.update(0.05f);
      ink::anim::Ragdoll ragdoll(world, skeleton, ink::anim::RagdollDef{});
      ASSERT_GE(ragdoll.bodyCount(), 15);
      ragdoll.applyForceToRoot({12000 * 0.7f, 12000 * 1.5f});  // the strongest death throw
      for (int i = 0; i < 240; ++i) world.Step(1.0f / 60, 8, 3);
      ragdoll.sync();
      const Vec2 root = ragdoll.rootPosition();
      EXPECT_LT(std::abs(root.x), 40.0f);
      for (size_t i = 0; i < skeleton.bones().size(); ++i) {
        if (ragdoll.bodyOf(static_cast<int>(i)) == nullptr) continue;  // the feet-level handle
        const auto& b = skeleton.bones()[i];
        const float x = b.world.tx, y = b.world.ty;
        ASSERT_TRUE(std::isfinite(x) && std::isfinite(y)) << b.data->name;
        EXPECT_GT(y, -0.15f) << b.data->name << " sank into the ground";
        EXPECT_LT(std::hypot(x - root.x, y - root.y), 3.0f) << b.data->name << " came apart";
      }
    }
  }
}

TEST(SkeletonContentTest, FrontEndFiguresCompanionAndShots) {
  auto loading = load("ui/loading");
  ASSERT_TRUE(loading);
  EXPECT_NE(loading->findAnimation("animation2"), nullptr);
  EXPECT_NE(loading->findAnimation("animation"), nullptr);
  for (const char* file : {"ui/hand", "companion/fairy", "effect/zed_blade", "effect/zed_star", "effect/pike_spike"}) {
    auto d = load(file);
    ASSERT_TRUE(d) << file;
    EXPECT_NE(d->findAnimation("animation"), nullptr) << file;
  }
}

}  // namespace
