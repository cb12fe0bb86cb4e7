#include "game/companions/GoldController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/companions/DestroyItemController.h"
#include "game/state/GameManager.h"

namespace game {

namespace {
// The screen-space root above obj, or null when obj is a world object.
ink::GameObject* screenRoot(ink::GameObject& obj) {
  for (ink::GameObject* o = &obj; o; o = o->parent())
    if (o->GetComponent<ink::ScreenSpace>()) return o;
  return nullptr;
}

constexpr float kDesignPixelsPerUnit = ink::Camera::kDesignHeight / 10.0f;  // the view is 10 units tall

// Where a counter is, in world units: HUD objects under a screen-space root are placed in
// design pixels and converted through the camera of this frame.
ink::Vec3 worldPositionOf(ink::GameObject& obj) {
  const ink::Vec3 p = obj.position();
  bool screen = false;
  for (ink::GameObject* o = &obj; o && !screen; o = o->parent())
    screen = o->GetComponent<ink::ScreenSpace>() != nullptr;
  auto* cam = obj.world().service<ink::Camera>();
  if (!screen || !cam) return p;
  const ink::Vec2 w = cam->pixelsToWorld(cam->screenToPixel({p.x, p.y}));
  return {w.x, w.y, 0};
}
}  // namespace

void GoldController::Start() {
  auto& rnd = world().random();
  const float x = rnd.range(-0.5f, 0.5f), y = rnd.range(0.6f, 0.8f);
  const float a = static_cast<float>(rnd.range(20, 29));
  if (auto* rb = gameObject().GetComponent<ink::Rigidbody2D>()) rb->AddForce({x * a, y * a});
  // The end is fixed at the drop: a touch late in life does not save the coin.
  world().destroy(&gameObject(), kLife);
  Invoke("CoinSapMat", kBlinkFrom, [this] { CoinSapMat(); });
}

void GoldController::CoinSapMat() {
  StartCoroutine(CoinNhapNhay());
  Invoke("CoinSapMat", kBlinkEvery, [this] { CoinSapMat(); });
}

ink::Routine GoldController::CoinNhapNhay() {
  setItemAlpha(gameObject(), 0.6f);
  co_await ink::WaitForSeconds(kDimFor);
  setItemAlpha(gameObject(), 1.0f);
}

void GoldController::Update() {
  if (isMagnet) CoinFly();
}

void GoldController::CoinFly() {
  if (!flying_) {
    flying_ = true;
    if (auto* rb = gameObject().GetComponent<ink::Rigidbody2D>()) {
      rb->setKinematic(true);
      rb->setVelocity({0, 0});
    }
  }
  // The counter found once and kept while it lives and shows (a scene has one).
  if (ink::GameObject* counter = TotalGold.get(); !counter || !counter->activeInHierarchy())
    TotalGold = world().findWithTag("TotalGold");
  if (!TotalGold) return;
  if (!overHud_) showOverHud();
  // A new move every frame toward the counter's position of this frame: the coin homes in
  // while the camera, and the counter with it, moves. The first to finish credits the coin.
  const float seconds = world().random().range(0.3f, 0.7f);
  ink::Tweens::move(gameObject(), worldPositionOf(*TotalGold.get()), seconds).onComplete([this] { CoinMoveFinish(); });
}

void GoldController::showOverHud() {
  ink::GameObject* root = screenRoot(*TotalGold.get());
  auto* sprite = gameObject().GetComponent<ink::SpriteRenderer>();
  if (!root || !sprite) return;
  ink::GameObject& copy = world().create("FlyingCoin", root);
  auto& sr = copy.AddComponent<ink::SpriteRenderer>(sprite->sprite());
  const float units = 0.44f;  // the coin sprite's width in world units
  sr.size = {units * kDesignPixelsPerUnit, units * kDesignPixelsPerUnit};
  sr.sortingLayer = "Overlay";
  sr.orderInLayer = 50;
  sprite->setEnabled(false);
  overHud_ = copy;
  LateUpdate();
}

void GoldController::LateUpdate() {
  ink::GameObject* copy = overHud_.get();
  auto* cam = world().service<ink::Camera>();
  if (!copy || !cam) return;
  const ink::Vec3 p = gameObject().position();
  const ink::Vec2 screen = cam->pixelsToScreen(cam->worldToPixel({p.x, p.y}));
  const ink::Vec2 local = copy->parent() ? copy->parent()->inverseTransformPoint(screen) : screen;
  copy->setLocalPosition({local.x, local.y, 0});
  if (auto* mine = gameObject().GetComponent<ink::SpriteRenderer>())
    if (auto* sr = copy->GetComponent<ink::SpriteRenderer>()) sr->color = mine->color;  // blinks along
}

void GoldController::OnDestroy() {
  if (ink::GameObject* copy = overHud_.get()) world().destroy(copy);
}

void GoldController::CoinMoveFinish() {
  if (credited_) return;
  credited_ = true;
  GameManager::TotalCoin += _value;
  GameManager::TotalgoldStage += _value;
  world().destroy(&gameObject());
}

void GoldController::OnTriggerEnter2D(ink::GameObject& other) {
  // The coin lands on the ground and lies there (its collider is a trigger for the collectors).
  if (flying_ || !other.compareTag("Platform")) return;
  auto* rb = gameObject().GetComponent<ink::Rigidbody2D>();
  if (!rb || rb->velocity().y > 0) return;
  rb->setGravityScale(0);
  rb->setVelocity({0, 0});
}

}  // namespace game
