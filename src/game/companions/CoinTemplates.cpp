#include "game/companions/CoinTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/companions/DestroyItemController.h"
#include "game/companions/GoldController.h"

namespace game {
namespace {

using namespace ink;

constexpr float kCoinRadius = 0.2f;  // units

void buildCoin(GameObject& root) {
  root.setTag("Coin");
  // Coins only matter to the ground and to collectors: two coins meeting (a burst of drops,
  // a swarm flying to the counter), a coin lying under a crowd of enemies or crossed by shots is
  // a contact nobody reads, and each such sensor pair costs an overlap test every step. So their
  // layer ignores itself, the enemies and the projectiles.
  if (auto* physics = root.world().service<PhysicsWorld>()) {
    PhysicsLayers& layers = physics->layers();
    const int coin = layers.define("Coin");
    if (coin >= 0) {
      layers.setCollide(coin, coin, false);
      for (const char* unread : {"Enemy", "Projectile"})
        if (const int other = layers.index(unread); other >= 0) layers.setCollide(coin, other, false);
      root.setLayer(coin);
    }
  }
  auto& sr = root.AddComponent<SpriteRenderer>("fx/coin");
  sr.sortingLayer = "Effect";
  sr.orderInLayer = 5;
  auto& rb = root.AddComponent<Rigidbody2D>();
  rb.setMass(0.1f);  // light: the pop of about 25 N throws it a unit or so up
  rb.setFreezeRotation(true);
  root.AddComponent<CircleCollider2D>(kCoinRadius, Vec2{}, true);
  root.AddComponent<GoldController>();
}

void buildPickup(GameObject& root, const char* tag, const char* sprite) {
  root.setTag(tag);
  GameObject& art = root.world().create("Art", &root);
  art.setLocalPosition({0, 0.42f, 0});  // dropped at the feet: stands on the floor
  auto& sr = art.AddComponent<SpriteRenderer>(sprite);
  sr.sortingLayer = "Effect";
  sr.orderInLayer = 4;
  // Centred on the art by the same 0.42 offset: 0.8 tall, the box spans y 0.02 to 0.82 above the
  // root.
  root.AddComponent<BoxCollider2D>(Vec2{0.7f, 0.8f}, Vec2{0, 0.42f}, true);
  root.AddComponent<DestroyItemController>();
}

}  // namespace

void registerDropTemplates(Templates& templates) {
  templates.add("Item/Coin", buildCoin);
  templates.add("Item/Attack", [](GameObject& r) { buildPickup(r, "Attack", "fx/pickup_attack"); });
  templates.add("Item/Defense", [](GameObject& r) { buildPickup(r, "Defense", "fx/pickup_defense"); });
}

}  // namespace game
