/*
 * Keeps a capped vector of short-lived particles in world space. Each Update works out how many to
 * add, emit fills them in, simulate moves them and drops the expired, and draw reads what is left.
 * Update and prewarm share one accumulator that carries the fraction of a particle between steps.
 * OnEnable starts everything over, so prewarm has to come after it or its particles are cleared.
 */
#include "engine/fx/ParticleSystem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"

namespace ink {

void ParticleSystem::OnEnable() {
  particles_.clear();
  particles_.reserve(static_cast<size_t>(def.maxParticles));
  emitAccumulator_ = 0.0f;
  elapsed_ = 0.0f;
  emitting_ = true;
  if (def.burst > 0) emit(def.burst);
}

void ParticleSystem::burstNow(int count) { emit(count); }

void ParticleSystem::emit(int n) {
  Random& rng = world().lookRandom();
  Vec2 origin = gameObject().position().xy();
  if (def.followCamera)
    if (Camera* cam = world().service<Camera>()) origin = cam->position + gameObject().localPosition().xy();
  // At the cap the rest of n is dropped, not queued for later.
  for (int i = 0; i < n && static_cast<int>(particles_.size()) < def.maxParticles; ++i) {
    Particle p;
    p.pos = origin + Vec2{rng.range(-0.5f, 0.5f) * def.spawnBox.x, rng.range(-0.5f, 0.5f) * def.spawnBox.y};
    float a = rng.range(def.angle.x, def.angle.y) * kDegToRad;
    float s = rng.range(def.speed.x, def.speed.y);
    p.vel = {std::cos(a) * s, std::sin(a) * s};
    p.age = 0;
    // A life above zero keeps age / life finite in draw.
    p.life = std::max(0.01f, rng.range(def.lifetime.x, def.lifetime.y));
    p.size = rng.range(def.size.x, def.size.y);
    p.rot = rng.range(0.0f, 360.0f);
    p.spin = rng.range(def.spin.x, def.spin.y);
    p.phase = rng.range(0.0f, 6.28f);
    particles_.push_back(p);
  }
}

void ParticleSystem::simulate(float dt) {
  // Exponential damping composes over steps: by itself a drag of 2 leaves about 0.37 of the speed
  // after half a second, in one step or many.
  float damp = def.drag > 0 ? std::exp(-def.drag * dt) : 1.0f;
  Vec2 camPos;
  Camera* cam = def.followCamera ? world().service<Camera>() : nullptr;
  if (cam) camPos = cam->position + gameObject().localPosition().xy();
  // Survivors slide down in place. w never passes i, so no unread particle is overwritten and the
  // order of emission stays.
  size_t w = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle p = particles_[i];
    p.age += dt;
    if (p.age >= p.life) continue;
    p.vel = (p.vel + def.gravity * dt) * damp;
    Vec2 sway{def.wobble * std::sin(p.phase + p.age * 2.3f), 0.0f};
    p.pos += (p.vel + sway) * dt;
    p.rot += p.spin * dt;
    if (cam) {
      // Weather wraps around the view horizontally so that walking never outruns it.
      float half = def.spawnBox.x * 0.5f;
      // A box 20 wide around x = 5 spans -5 to 15, so a particle at -5.5 reappears at 14.5.
      if (p.pos.x < camPos.x - half) p.pos.x += def.spawnBox.x;
      if (p.pos.x > camPos.x + half) p.pos.x -= def.spawnBox.x;
    }
    particles_[w++] = p;
  }
  particles_.resize(w);
}

void ParticleSystem::prewarm(float seconds) {
  const float dt = 1.0f / 30.0f;
  for (float t = 0; t < seconds; t += dt) {
    emitAccumulator_ += def.ratePerSecond * dt;
    int n = static_cast<int>(emitAccumulator_);
    emitAccumulator_ -= static_cast<float>(n);
    emit(n);
    simulate(dt);
  }
}

void ParticleSystem::Update() {
  float dt = world().time().deltaTime;
  if (dt <= 0) return;
  elapsed_ += dt;
  if (emitting_ && !def.loop && elapsed_ >= def.duration) emitting_ = false;
  if (emitting_ && def.ratePerSecond > 0) {
    // At 50 per second and a 1/60 s step this adds 0.83: the first step emits none, the second
    // reaches 1.67, emits one and keeps 0.67.
    emitAccumulator_ += def.ratePerSecond * dt;
    int n = static_cast<int>(emitAccumulator_);
    emitAccumulator_ -= static_cast<float>(n);
    emit(n);
  }
  simulate(dt);
}

void ParticleSystem::draw(Canvas& canvas, const Affine&) {
  if (particles_.empty()) return;
  if (def.shape == ParticleDef::Shape::Sprite && !spriteResolved_) {
    sprite_ = canvas.findSprite(def.sprite);
    spriteResolved_ = true;
  }
  // Particles live in world space: draw them with the identity model.
  for (const Particle& p : particles_) {
    float t = p.age / p.life;
    Color c = lerpColor(def.colorStart, def.colorEnd, t);
    if (c.a <= 0.01f) continue;
    // A size of 0.2 with sizeEnd 0.5 is 0.15 at half life.
    float size = p.size * (1.0f + (def.sizeEnd - 1.0f) * t);
    switch (def.shape) {
      case ParticleDef::Shape::Circle:
        canvas.circle(p.pos, size * 0.5f, c);
        break;
      case ParticleDef::Shape::Streak: {
        Vec2 tail = p.pos - p.vel * def.streakLength * 0.1f;
        canvas.line(tail, p.pos, size, c);
        break;
      }
      case ParticleDef::Shape::Sprite: {
        if (sprite_ == kNoSprite) {
          canvas.circle(p.pos, size * 0.5f, c);
          break;
        }
        const SpriteInfo* info = canvas.spriteInfo(sprite_);
        // Scales the image so that its width equals size; without a usable width it is drawn at
        // scale 1.
        float scale = info && info->size.x > 0 ? size / info->size.x : 1.0f;
        canvas.sprite(sprite_, Affine::trs(p.pos, p.rot * kDegToRad, {scale, scale}), c);
        break;
      }
    }
  }
}

}  // namespace ink
