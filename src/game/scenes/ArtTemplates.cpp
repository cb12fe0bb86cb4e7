/*
 * Registers the stage backdrops and the weather under template names. A backdrop is three sprite
 * layers that follow the camera by different amounts, and a weather template is one particle
 * emitter fed by a definition built here. The registered functions fill the root object they are
 * handed, so nothing is created until a template is used.
 */
#include "game/scenes/ArtTemplates.h"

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
// Applied to x only; scaling y as well would move the painted floor line.
constexpr float kWideCover = 1.08f;
// The order rises with depth, so nearer layers draw over farther ones.
constexpr LayerDef kLayers[] = {{"far", 0.15f, 0}, {"mid", 0.5f, 1}, {"near", 1.0f, 2}};

// The parallax factor is the complement of the depth. With the centre at 7 and the camera at x 10,
// "far" sits at 9.55, "mid" at 8.5 and "near" stays at 7.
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

// At 150 a second and at most 1.2 seconds of life, about 180 streaks exist at once, below the
// maximum of 220. Even the slowest, shortest-lived one travels 11.7 units, enough to cross the
// view from the emitter above it. Raising the rate or the life means raising the maximum too.
ParticleDef rain() {
  ParticleDef d;
  d.shape = ParticleDef::Shape::Streak;
  d.maxParticles = 220;
  d.ratePerSecond = 150;
  d.lifetime = {0.9f, 1.2f};
  d.speed = {13.0f, 15.0f};
  // Straight down is -90 degrees, so the rain leans a little to the left.
  d.angle = {-104.0f, -100.0f};
  d.size = {0.025f, 0.04f};
  d.streakLength = 0.9f;
  d.spawnBox = {22.0f, 0.5f};
  d.colorStart = Color(0.82f, 0.88f, 1.0f, 0.55f);
  d.colorEnd = Color(0.82f, 0.88f, 1.0f, 0.35f);
  d.followCamera = true;
  return d;
}

ParticleDef snow() {
  ParticleDef d;
  d.shape = ParticleDef::Shape::Sprite;
  d.sprite = "fx/snowflake";
  d.maxParticles = 160;
  d.ratePerSecond = 28;
  d.lifetime = {5.0f, 6.5f};
  d.speed = {1.2f, 1.9f};
  d.angle = {-95.0f, -85.0f};
  d.size = {0.07f, 0.16f};
  d.spin = {-60.0f, 60.0f};
  d.wobble = 0.5f;
  d.spawnBox = {22.0f, 0.5f};
  d.colorStart = Color(1, 1, 1, 0.9f);
  d.colorEnd = Color(1, 1, 1, 0.5f);
  d.followCamera = true;
  return d;
}

ParticleDef leaves() {
  ParticleDef d;
  d.shape = ParticleDef::Shape::Sprite;
  d.sprite = "fx/leaf";
  d.maxParticles = 40;
  // Covers the steady count: 5 a second for at most 7 seconds is 35 leaves.
  d.ratePerSecond = 5;
  d.lifetime = {5.0f, 7.0f};
  d.speed = {1.0f, 1.6f};
  d.angle = {-120.0f, -100.0f};
  d.size = {0.18f, 0.28f};
  d.spin = {-120.0f, 120.0f};
  d.wobble = 0.9f;
  d.spawnBox = {22.0f, 0.5f};
  d.colorStart = Color(1, 1, 1, 0.95f);
  d.colorEnd = Color(1, 1, 1, 0.6f);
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
  // The index is captured by value because the loop variable is gone by the time a builder runs.
  for (int i = 0; i < 6; ++i)
    templates.add("BG/" + std::to_string(i), [i](GameObject& root) { buildBackground(root, i); });
  templates.add("Weather/0", [](GameObject& root) { buildWeather(root, rain()); });
  templates.add("Weather/1", [](GameObject& root) { buildWeather(root, snow()); });
  templates.add("Weather/2", [](GameObject& root) { buildWeather(root, leaves()); });
}

}  // namespace game
