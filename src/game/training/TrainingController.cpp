#include "game/training/TrainingController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/platform/Toast.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "game/audio/AudioController.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyTypeDef.h"
#include "game/player/PlayerController.h"
#include "game/state/GameManager.h"
#include "game/text/StringTable.h"

namespace game {
namespace {

using G = GameManager;

constexpr int kLastType = kEnemyTypeCount - 1;
constexpr float kFirstEnemyX = 3.5f;  // world units right of the fighter
constexpr float kEnemyGap = 1.3f;     // between enemies of one group
constexpr float kEnemyY = -1.8f;      // dropped onto the floor, as the stage's spawner does

// The list entry `step` places from `current` (wrapping), or `current` when the list is empty.
int Cycle(const std::vector<int>& list, int current, int step) {
  if (list.empty()) return current;
  auto it = std::find(list.begin(), list.end(), current);
  int i = it == list.end() ? 0 : static_cast<int>(it - list.begin());
  int n = static_cast<int>(list.size());
  return list[static_cast<size_t>(((i + step) % n + n) % n)];
}

void Light(const ink::ObjectRef& button, bool on) {
  if (ink::GameObject* b = button.get())
    if (auto* sr = b->GetComponent<ink::SpriteRenderer>())
      sr->setSprite(on ? "ui/button_small_green" : "ui/button_small_blue");
}

}  // namespace

std::vector<int> TrainingController::Weapons() {
  std::vector<int> owned;
  for (int w = 0; w < G::kWeaponCount && w < static_cast<int>(G::levelUpgrade.size()); ++w)
    if (G::levelUpgrade[static_cast<size_t>(w)] >= 0) owned.push_back(w);
  return owned;
}

bool TrainingController::BossBeaten(int type) {
  if (type < kFirstBoss || type > kLastType) return false;
  const size_t stage = static_cast<size_t>((type - kFirstBoss + 1) * 10 - 1);  // the boss's stage - 1
  auto won = [stage](const std::vector<int>& list) { return stage < list.size() && list[stage] >= 0; };
  return won(G::BonusStage) || won(G::BonusStageHard);
}

std::vector<int> TrainingController::Enemies() {
  std::vector<int> list;
  for (int t = 0; t < kFirstBoss; ++t) list.push_back(t);
  for (int t = kFirstBoss; t <= kLastType; ++t)
    if (BossBeaten(t)) list.push_back(t);
  return list;
}

void TrainingController::Awake() {
  kept_ = SaveGameController::TakeSnapshot();
  stageBefore_ = G::stage;
  // Enemies as strong as those the player now meets on the map.
  G::stage = std::clamp(G::key_stage, 1, G::kStageCount);
  weapon = G::levelUpgrade.size() > static_cast<size_t>(G::indexVukhi) &&
                   G::levelUpgrade[static_cast<size_t>(G::indexVukhi)] >= 0
               ? G::indexVukhi
               : 0;
  place = std::clamp((G::key_stage - 1) / 10, 0, kRegions - 1);
}

void TrainingController::Start() {
  world().time().timeScale = 1.0f;  // whatever speed or pause the scene before left behind
  showPlace();
  Refresh();
}

bool TrainingController::SelectWeapon(int id) {
  const std::vector<int> owned = Weapons();
  if (std::find(owned.begin(), owned.end(), id) == owned.end()) {
    if (auto* toast = world().service<ink::ToastService>()) toast->show(Tr("toast.notOwned"));
    return false;
  }
  if (id != weapon) {
    weapon = id;
    rebuildFighter();
  }
  Refresh();
  return true;
}

bool TrainingController::SelectEnemy(int type) {
  const std::vector<int> list = Enemies();
  if (std::find(list.begin(), list.end(), type) == list.end()) return false;
  enemyType = type;
  Refresh();
  return true;
}

void TrainingController::OnclickWeapon(int step) {
  buttonSound();
  SelectWeapon(Cycle(Weapons(), weapon, step));
}

void TrainingController::OnclickEnemy(int step) {
  buttonSound();
  SelectEnemy(Cycle(Enemies(), enemyType, step));
}

void TrainingController::OnclickCount(int step) {
  buttonSound();
  count = std::clamp(count + step, 1, kMaxCount);
  Refresh();
}

void TrainingController::OnclickBehaviour(int foe) {
  buttonSound();
  behaviour = std::clamp(foe, static_cast<int>(Still), static_cast<int>(Fight));
  Refresh();
}

void TrainingController::OnclickImmune() {
  buttonSound();
  immune = !immune;
  if (PlayerController* p = Player.get()) p->immune = immune;
  Refresh();
}

void TrainingController::OnclickPlace(int step) {
  buttonSound();
  place = ((place + step) % kRegions + kRegions) % kRegions;
  showPlace();
  Refresh();
}

void TrainingController::OnclickStart() {
  buttonSound();
  if (ink::GameObject* s = Setup.get()) s->SetActive(false);
  fighting = true;
  spawnEnemies();
}

void TrainingController::OnclickSetup() {
  buttonSound();
  fighting = false;
  respawnAt_ = -1;
  clearEnemies();
  if (ink::GameObject* s = Setup.get()) s->SetActive(true);
  Refresh();
}

void TrainingController::OnclickLeave() {
  buttonSound();
  Invoke("LeaveTraining", kLeaveDelay, [this] { world().loadScene("SelectMap"); });
}

void TrainingController::Refresh() {
  auto set = [](const ink::CompRef<ink::TextMesh>& t, const std::string& text) {
    if (ink::TextMesh* m = t.get()) m->text = text;
  };
  set(texhMeshWeapon, Tr("shop.weapon." + std::to_string(weapon)));
  set(texhMeshEnemy, enemyType >= kFirstBoss
                         ? TrFormat("training.bossName", {std::to_string(enemyType - kFirstBoss + 1)})
                         : TrFormat("training.enemyName", {std::to_string(enemyType + 1)}));
  set(texhMeshCount, std::to_string(count));
  set(texhMeshPlace, Tr("map.region." + std::to_string(place + 1)));
  for (int i = 0; i < 3; ++i) Light(btnBehaviour[static_cast<size_t>(i)], behaviour == i);
  Light(btnImmune, immune);
  if (ink::GameObject* b = btnImmune.get())
    if (ink::GameObject* label = b->findChild("label"))
      if (auto* t = label->GetComponent<ink::TextMesh>()) t->text = Tr(immune ? "settings.on" : "settings.off");
}

void TrainingController::Update() {
  const float now = static_cast<float>(world().time().time);
  PlayerController* p = Player.get();
  if (p && p->PlayerisDeath && reviveAt_ < 0) reviveAt_ = now + kReviveDelay;
  if (reviveAt_ >= 0 && now >= reviveAt_) {
    reviveAt_ = -1;
    if (p && p->PlayerisDeath) p->Reborn();
  }
  if (!fighting) return;
  bool anyAlive = false;
  for (const ink::ObjectRef& r : G::AllEnemy)
    if (ink::GameObject* e = r.get())
      if (auto* c = e->GetComponent<EnemyController>(); c && !c->isdeath) anyAlive = true;
  if (!anyAlive && respawnAt_ < 0) respawnAt_ = now + kRespawnDelay;
  if (respawnAt_ >= 0 && now >= respawnAt_) {
    respawnAt_ = -1;
    spawnEnemies();
  }
}

// Nothing here touches the progress (no drops, no accounting, no stage to win), but a fall and
// its standing up move the interstitial pacing down and back up; a quit in between must not
// keep the fall. So the saved fields are put back as the room found them at every frame's end.
void TrainingController::LateUpdate() {
  if (!(SaveGameController::TakeSnapshot() == kept_)) SaveGameController::Restore(kept_);
}

void TrainingController::OnDestroy() {
  SaveGameController::Restore(kept_);
  G::stage = stageBefore_;
  G::AllEnemy.clear();
  G::AllBoom.clear();
}

void TrainingController::spawnEnemies() {
  clearEnemies();
  auto* templates = world().service<ink::Templates>();
  PlayerController* p = Player.get();
  if (!templates) return;
  const float from = p ? p->gameObject().position().x : 0.0f;
  for (int i = 0; i < count; ++i) {
    const ink::Vec3 at{from + kFirstEnemyX + kEnemyGap * static_cast<float>(i), kEnemyY, 0};
    ink::GameObject* e = templates->instantiate("Enemy/" + std::to_string(enemyType), at);
    auto* c = e ? e->GetComponent<EnemyController>() : nullptr;
    if (!c) continue;
    c->dropsCoins = false;
    c->passive = behaviour == Still;
    if (behaviour != Fight) c->damageEnemy = 0;
    G::AllEnemy.emplace_back(e);
  }
}

void TrainingController::clearEnemies() {
  for (const ink::ObjectRef& r : G::AllEnemy)
    if (ink::GameObject* e = r.get()) world().destroy(e);
  G::AllEnemy.clear();
  for (const ink::ObjectRef& r : G::AllBoom)
    if (ink::GameObject* b = r.get()) world().destroy(b);
  G::AllBoom.clear();
}

void TrainingController::showPlace() {
  ink::GameObject* parent = pointBg.get();
  auto* templates = world().service<ink::Templates>();
  if (!parent || !templates) return;
  for (size_t i = 0; i < parent->childCount(); ++i)
    if (ink::GameObject* child = parent->child(i)) world().destroy(child);
  templates->instantiate("BG/" + std::to_string(place), {}, 0, parent);
}

void TrainingController::rebuildFighter() {
  if (!makeFighter) return;
  if (PlayerController* old = Player.get()) world().destroy(&old->gameObject());
  Player = makeFighter(world());
  if (PlayerController* p = Player.get()) p->immune = immune;
}

void TrainingController::buttonSound() const {
  if (AudioController::Instance) AudioController::Instance->SoundButtonAllGame();
}

}  // namespace game
