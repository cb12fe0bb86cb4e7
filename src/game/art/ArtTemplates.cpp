#include "game/art/ArtTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/fx/Parallax.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/SpriteRenderer.h"

namespace game {
namespace {

using namespace ink;

struct LayerDef {
  const char* name;
  float depth;  // 0 = sky that stays with the camera, 1 = stage ground fixed in the world
  int order;
};
constexpr float kWideCover = 1.08f;
constexpr LayerDef kLayers[] = {{"far", 0.15f, 0}, {"mid", 0.5f, 1}, {"near", 1.0f, 2}};

void buildBackground(GameObject& root, int index) {
  World& w = root.world();
  for (const LayerDef& l : kLayers) {
    GameObject& layer = w.create(std::string("BG_") + l.name, &root);
    auto& sr = layer.AddComponent<SpriteRenderer>("BG/" + std::to_string(index) + "/" + l.name);
    sr.sortingLayer = "Background";
    sr.orderInLayer = l.order;
    // Centre x = camX + (7 - camX) * depth, y = 0, written as base + camX * factor.
    layer.AddComponent<Parallax>(1.0f - l.depth, Vec2{kBackgroundCentreX * l.depth, 0.0f});
    // Drawn 8% wider than painted so that no edge shows on 21:9 phones at either end of the
    // camera's range; the floor line keeps its height.
    layer.setLocalScale({kWideCover, 1.0f});
  }
}

// The three weathers differ only in these numbers; all fall from a band above the view that
// follows the camera.
struct WeatherLook {
  ParticleDef::Shape shape;
  const char* sprite;
  int maxParticles;
  float rate;  // per second
  Vec2 lifetime, speed, angle, size, spin;
  float wobble, streakLength;
  Color start, end;
};

constexpr WeatherLook kWeathers[] = {
    // rain: long thin streaks, slanted, fast
    {ParticleDef::Shape::Streak,
     "",
     220,
     150,
     {0.9f, 1.2f},
     {13.0f, 15.0f},
     {-104.0f, -100.0f},
     {0.025f, 0.04f},
     {0, 0},
     0.0f,
     0.9f,
     Color(0.82f, 0.88f, 1.0f, 0.55f),
     Color(0.82f, 0.88f, 1.0f, 0.35f)},
    // snow: slow flakes that sway and turn
    {ParticleDef::Shape::Sprite,
     "fx/snowflake",
     160,
     28,
     {5.0f, 6.5f},
     {1.2f, 1.9f},
     {-95.0f, -85.0f},
     {0.07f, 0.16f},
     {-60.0f, 60.0f},
     0.5f,
     0.0f,
     Color(1, 1, 1, 0.9f),
     Color(1, 1, 1, 0.5f)},
    // leaves: few, large, tumbling on the wind
    {ParticleDef::Shape::Sprite,
     "fx/leaf",
     40,
     5,
     {5.0f, 7.0f},
     {1.0f, 1.6f},
     {-120.0f, -100.0f},
     {0.18f, 0.28f},
     {-120.0f, 120.0f},
     0.9f,
     0.0f,
     Color(1, 1, 1, 0.95f),
     Color(1, 1, 1, 0.6f)},
};

ParticleDef weatherDef(const WeatherLook& w) {
  ParticleDef d;
  d.shape = w.shape;
  d.sprite = w.sprite;
  d.maxParticles = w.maxParticles;
  d.ratePerSecond = w.rate;
  d.lifetime = w.lifetime;
  d.speed = w.speed;
  d.angle = w.angle;
  d.size = w.size;
  d.spin = w.spin;
  d.wobble = w.wobble;
  d.streakLength = w.streakLength;
  d.spawnBox = {22.0f, 0.5f};
  d.colorStart = w.start;
  d.colorEnd = w.end;
  d.followCamera = true;
  return d;
}

void buildWeather(GameObject& root, ParticleDef def) {
  // Emitted just above the top of the view, whatever the parent.
  GameObject& emitter = root.world().create("WeatherEmitter", &root);
  emitter.setLocalPosition({0.0f, 5.6f});
  auto& ps = emitter.AddComponent<ParticleSystem>(std::move(def));
  ps.sortingLayer = "Foreground";
}

}  // namespace

void registerArtTemplates(Templates& templates) {
  for (int i = 0; i < 6; ++i)
    templates.add("BG/" + std::to_string(i), [i](GameObject& root) { buildBackground(root, i); });
  for (int i = 0; i < static_cast<int>(std::size(kWeathers)); ++i)
    templates.add("Weather/" + std::to_string(i),
                  [i](GameObject& root) { buildWeather(root, weatherDef(kWeathers[i])); });
}

}  // namespace game
