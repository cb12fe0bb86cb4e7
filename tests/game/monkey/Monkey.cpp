/*
 * Drives the game with seeded random events and checks its rules after each one. play() draws an
 * event, runs it through step() so that engine steps are counted, then asks brokenRule() for a
 * fault; the first non-empty answer ends the run. Totals and the fault gather in report_, while
 * the fighter fields carry the last seen animation state from one check to the next.
 */
#include "Monkey.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/TouchService.h"
#include "game/player/PlayerController.h"
#include "game/state/GameManager.h"

namespace game::testing {
namespace {

constexpr int kFinger = 7;              // any finger id the game does not use itself
constexpr double kFrozenSeconds = 5.0;  // game time a living fighter's animation must move in
const char* const kScenes[] = {"LoadingSpash", "Menu", "SelectMap", "Loading", "GamePlay", "shop"};

}  // namespace

MonkeyReport Monkey::play(long events) {
  for (long i = 0; i < events && report_.fault.empty(); ++i) {
    const int roll = uniform(0, 99);
    // Of 100 equal rolls, 0 to 69 tap, 70 to 72 switch scene and 73 to 99 wait, so 70, 3 and 27
    // percent.
    if (roll < 70)
      tapSomething();
    else if (roll < 73)
      switchScene();
    else
      wait(uniform(1, 90));
    ++report_.events;
    const std::string& scene = engine_.world.activeScene();
    if (std::find(report_.scenesSeen.begin(), report_.scenesSeen.end(), scene) == report_.scenesSeen.end())
      report_.scenesSeen.push_back(scene);
    if (std::string broken = brokenRule(); !broken.empty())
      report_.fault = "seed " + std::to_string(seed_) + ", event " + std::to_string(i) + " in " + scene + ": " + broken;
  }
  // The report is a member, so a later call adds to the same totals, and one that follows a fault
  // plays nothing.
  return report_;
}

void Monkey::tapSomething() {
  std::vector<ink::GameObject*> targets;
  for (ink::GameObject* o : engine_.world.allObjects(false))
    if (ink::TouchService::pressable(o)) targets.push_back(o);
  if (targets.empty()) {
    wait(1);
    return;
  }
  // Both ends of uniform() are inclusive, hence the minus one; the empty list must have returned
  // before this.
  ink::GameObject* target = targets[static_cast<size_t>(uniform(0, static_cast<int>(targets.size()) - 1))];
  ink::Vec2 px;
  if (!engine_.touch.centerPixel(*target, px)) {
    wait(1);
    return;
  }
  // Mostly a quick tap; sometimes a press held as a thumb holds a walk or attack button.
  const int held = uniform(0, 9) < 7 ? 1 : uniform(2, 60);
  engine_.touch.fingerDown(kFinger, px);
  engine_.world.flushPending();
  for (int f = 0; f < held; ++f) step();
  engine_.touch.fingerUp(kFinger, px);
  engine_.world.flushPending();
  ++report_.taps;
}

void Monkey::switchScene() {
  const int pick = uniform(0, static_cast<int>(std::size(kScenes)) - 1);
  engine_.world.loadScene(kScenes[pick]);
  ++report_.sceneSwitches;
  step();
}

void Monkey::wait(int frames) {
  for (int f = 0; f < frames; ++f) step();
}

void Monkey::step() {
  engine_.step();
  ++report_.steps;
}

std::string Monkey::brokenRule() {
  ink::World& w = engine_.world;
  if (w.activeScene().empty() || !w.hasScene(w.activeScene())) return "no scene is active";
  if (GameManager::TotalCoin < 0) return "coins negative: " + std::to_string(GameManager::TotalCoin);
  if (GameManager::numberHealth < 0) return "small potions negative: " + std::to_string(GameManager::numberHealth);
  if (GameManager::numberBigHealth < 0) return "big potions negative: " + std::to_string(GameManager::numberBigHealth);
  for (PlayerController* p : w.findObjectsOfType<PlayerController>()) {
    // healthLocal is the maximum here and HealthMaxPlayer the current health. The half point is
    // slack: with a maximum of 100, 100.4 passes and 100.6 fails.
    if (p->healthLocal > 0 && p->HealthMaxPlayer > p->healthLocal + 0.5f)
      return "health " + std::to_string(p->HealthMaxPlayer) + " above its maximum " + std::to_string(p->healthLocal);
  }
  return frozenFighter();
}

// A living fighter in a running stage always animates (idle breathes, walks, strikes): a clock
// that stands still for seconds of game time means the figure is stuck with no cause.
std::string Monkey::frozenFighter() {
  ink::World& w = engine_.world;
  const double now = w.time().time;
  PlayerController* fighter = w.activeScene() == "GamePlay" ? w.findObjectOfType<PlayerController>() : nullptr;
  ink::anim::SkeletonAnimation* anim = fighter ? fighter->skeletonAnimationHead.get() : nullptr;
  const bool running = anim && !fighter->PlayerisDeath && fighter->HealthMaxPlayer > 0 && w.time().timeScale > 0;
  if (!running) {
    // Forgetting the fighter keeps the gap out of fighterSeconds: last seen at 10 s and running
    // again at 18 s, the next check adds nothing.
    fighterId_ = 0;
    fighterSeen_ = -1.0;
    return "";
  }
  if (fighterSeen_ >= 0) report_.fighterSeconds += now - fighterSeen_;
  fighterSeen_ = now;
  // Index in the high half, generation in the low: index 3, generation 2 gives 0x300000002, so a
  // change in either restarts the watch.
  const uint64_t id =
      (static_cast<uint64_t>(fighter->gameObject().id().index) << 32) | fighter->gameObject().id().generation;
  const float track = anim->animator().trackTime(0);
  // Exact comparison is intended, as the smallest movement of the track proves the animation
  // alive.
  if (id != fighterId_ || track != fighterTrack_ || anim->animationName() != fighterAnim_) {
    fighterId_ = id;
    fighterTrack_ = track;
    fighterAnim_ = anim->animationName();
    fighterSince_ = now;
    return "";
  }
  // A clock last seen moving at 12 s is reported by the first check after 17 s.
  if (now - fighterSince_ > kFrozenSeconds)
    return "the fighter is frozen in \"" + fighterAnim_ + "\" for " + std::to_string(now - fighterSince_) + " s";
  return "";
}

}  // namespace game::testing
