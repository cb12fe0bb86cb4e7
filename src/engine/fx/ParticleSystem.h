#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Renderer.h"

namespace ink {

// Settings of a particle effect (weather, sparks, coins' sparkle, explosions). Ranges are
// [min, max], both included.
struct ParticleDef {
  enum class Shape { Circle, Streak, Sprite };
  Shape shape = Shape::Circle;
  std::string sprite;          // Shape::Sprite
  int maxParticles = 200;      // hard cap; emission pauses at the cap
  float ratePerSecond = 0.0f;  // continuous emission
  int burst = 0;               // emitted at once when the system starts (and on burstNow)
  bool loop = true;            // false: stops emitting after `duration`
  float duration = 1.0f;       // seconds of emission when not looping
  Vec2 lifetime{1.0f, 1.0f};   // seconds
  Vec2 speed{1.0f, 2.0f};      // units / s
  Vec2 angle{0.0f, 360.0f};    // direction of launch, degrees (0 = right, 90 = up)
  Vec2 size{0.1f, 0.2f};       // diameter (circles, sprites) or width (streaks), units
  float sizeEnd = 1.0f;        // size multiplier at the end of life
  float streakLength = 0.3f;   // units per unit of speed, for streaks
  Vec2 spin{0.0f, 0.0f};       // degrees / s
  Vec2 gravity{0.0f, 0.0f};    // units / s^2
  float drag = 0.0f;           // 1/s velocity damping
  Vec2 spawnBox{0.0f, 0.0f};   // emit within a box of this size around the origin
  float wobble = 0.0f;         // sideways sway amplitude (units / s) for snow and leaves
  Color colorStart = Color::white();
  Color colorEnd = Color::white().withAlpha(0.0f);
  bool followCamera = false;  // weather: the box follows the camera and wraps around it
  bool additive = false;      // reserved for glow looks (drawn normally for now)
};

class ParticleSystem : public Renderer {
 public:
  ParticleSystem() = default;
  explicit ParticleSystem(ParticleDef d) : def(std::move(d)) {}
  ParticleDef def;

  void OnEnable() override;
  void Update() override;
  void draw(Canvas& canvas, const Affine& model) override;
  void burstNow(int count);
  void stopEmitting() { emitting_ = false; }
  bool alive() const { return emitting_ || !particles_.empty(); }
  size_t count() const { return particles_.size(); }
  // Fills the box at once (weather starts already falling).
  void prewarm(float seconds);
  const char* typeName() const override { return "ParticleSystem"; }

 private:
  struct Particle {
    Vec2 pos, vel;
    float age, life, size, rot, spin, phase;
  };
  void emit(int n);
  void simulate(float dt);

  std::vector<Particle> particles_;
  float emitAccumulator_ = 0.0f;
  float elapsed_ = 0.0f;
  bool emitting_ = true;
  SpriteId sprite_ = kNoSprite;
  bool spriteResolved_ = false;
};

}  // namespace ink
