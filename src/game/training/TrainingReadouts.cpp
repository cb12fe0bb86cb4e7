/*
 * Measures the fight by watching it from outside: once a frame it compares enemy health with the
 * previous look, records drops as timed blows, then updates the bar and the text lines. The clock
 * is stored first because the damage rate is computed against it. The room supplies the fighter,
 * and without one the bar closes.
 */
#include "game/training/TrainingReadouts.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/TextMesh.h"
#include "game/enemies/EnemyController.h"
#include "game/player/ComboChain.h"
#include "game/player/PlayerController.h"
#include "game/text/StringTable.h"
#include "game/training/TrainingController.h"

namespace game {

// Divides by the whole window even when the fight has just begun: a single blow of 50 reads as 10
// per second until it is more than 5 s old.
float TrainingReadouts::damagePerSecond() const {
  long total = 0;
  for (const auto& [at, damage] : blows_)
    if (now_ - at <= kDpsWindow) total += damage;
  return static_cast<float>(total) / kDpsWindow;
}

bool TrainingReadouts::chainBarOpen() const {
  const ink::GameObject* bar = ComboBar.get();
  return bar && bar->activeSelf();
}

void TrainingReadouts::LateUpdate() {
  now_ = static_cast<float>(world().time().time);
  readBlows(now_);
  // The readouts belong to the fight: hidden behind nothing while the setup is open.
  if (ink::GameObject* texts = Texts.get()) {
    const TrainingController* r = room.get();
    if (texts->activeSelf() != (r && r->fighting)) texts->SetActive(r && r->fighting);
  }
  placeBar();
  showTexts();
}

// An enemy met for the first time only has its health noted, and a rise is stored without a blow.
// Two hits on one enemy between looks read as one: 100 to 70 is a blow of 30.
void TrainingReadouts::readBlows(float now) {
  std::unordered_map<ink::ObjectId, float> seen;
  for (EnemyController* e : world().findObjectsOfType<EnemyController>(true)) {
    const ink::ObjectId id = e->gameObject().id();
    auto it = health_.find(id);
    // Health only falls between two looks at one enemy: each drop is a blow.
    if (it != health_.end() && e->HealthMaxEnemy < it->second) {
      lastBlow_ = static_cast<int>(std::lround(it->second - e->HealthMaxEnemy));
      blows_.emplace_back(now, lastBlow_);
    }
    seen[id] = e->HealthMaxEnemy;
  }
  // Replacing the whole map drops enemies that were not found this time, so it does not grow with
  // each wave.
  health_ = std::move(seen);
  while (!blows_.empty() && now - blows_.front().first > kDpsWindow) blows_.pop_front();
}

void TrainingReadouts::placeBar() {
  ink::GameObject* bar = ComboBar.get();
  TrainingController* r = room.get();
  PlayerController* p = r ? r->Player.get() : nullptr;
  if (!bar) return;
  const bool open = p && !p->PlayerisDeath && comboChainOpen(p->a, p->chuyen);
  if (bar->activeSelf() != open) bar->SetActive(open);
  if (p) {
    const ink::Vec3 at = p->gameObject().position();
    bar->setPosition({at.x, at.y - kBarBelow, 0});
  }
}

void TrainingReadouts::showTexts() {
  TrainingController* r = room.get();
  PlayerController* p = r ? r->Player.get() : nullptr;
  auto set = [](const ink::CompRef<ink::TextMesh>& t, std::string text) {
    if (ink::TextMesh* m = t.get(); m && m->text != text) m->text = std::move(text);
  };
  set(texhMeshLastBlow, TrFormat("training.lastBlow", {std::to_string(lastBlow_)}));
  set(texhMeshDps, TrFormat("training.dps", {std::to_string(std::lround(damagePerSecond()))}));
  // `a` counts from 0, so 2 shows as step 3; the display stops at 5 and shows 0 when no attack is
  // running.
  const int step = p && p->attack ? std::min(p->a + 1, 5) : 0;
  set(texhMeshCombo, TrFormat("training.combo", {std::to_string(step)}));
  // Without a fighter the cooldown line keeps its last text.
  if (!p) return;
  const int counters[3] = {p->countskill1countdown, p->countskill2countdown, p->countslidecountdown};
  std::string left[3];
  for (int i = 0; i < 3; ++i) {
    const ink::TextMesh* shown = p->texhMeshNumberCountdown[static_cast<size_t>(i)].get();
    // A counter is trusted only while its countdown text is visible on the HUD; otherwise the
    // cooldown shows 0.
    const bool cooling = shown && shown->gameObject().activeInHierarchy();
    left[i] = std::to_string(cooling ? counters[i] : 0);
  }
  set(texhMeshCooldowns, TrFormat("training.cooldowns", {left[0], left[1], left[2]}));
}

}  // namespace game
