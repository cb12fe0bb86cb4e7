#pragma once
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"

namespace ink {

class GameObject;
class World;

// Starting tweens. Each call returns a handle to configure further:
//   Tweens::moveY(boss, -2.5f, 1.0f).relative().onComplete([this] { ... });
// Object tweens die silently with their object. The default ease is out-quad. A World
// without a TweenSystem gets one on first use (TweenSystem::of).
class Tweens {
 public:
  // World position, (x, y, z).
  static TweenHandle move(GameObject& obj, Vec3 to, float seconds);
  static TweenHandle moveX(GameObject& obj, float to, float seconds);
  static TweenHandle moveY(GameObject& obj, float to, float seconds);
  // Position relative to the parent.
  static TweenHandle localMove(GameObject& obj, Vec3 to, float seconds);
  static TweenHandle localMoveX(GameObject& obj, float to, float seconds);
  static TweenHandle localMoveY(GameObject& obj, float to, float seconds);
  // Local scale.
  static TweenHandle scale(GameObject& obj, Vec2 to, float seconds);
  static TweenHandle scale(GameObject& obj, float uniform, float seconds);
  static TweenHandle scaleX(GameObject& obj, float to, float seconds);
  static TweenHandle scaleY(GameObject& obj, float to, float seconds);
  // z rotation in degrees, world or local; no wrapping, so 720 is two full turns.
  static TweenHandle rotate(GameObject& obj, float degrees, float seconds);
  static TweenHandle localRotate(GameObject& obj, float degrees, float seconds);

  // Any float or colour through a getter and a setter (start value read when it starts).
  // The GameObject forms bind the tween's life to that object (a sprite's alpha fade).
  static TweenHandle to(World& world, std::function<float()> get, std::function<void(float)> set, float to,
                        float seconds);
  static TweenHandle to(World& world, std::function<Color()> get, std::function<void(Color)> set, Color to,
                        float seconds);
  static TweenHandle to(GameObject& owner, std::function<float()> get, std::function<void(float)> set, float to,
                        float seconds);
  static TweenHandle to(GameObject& owner, std::function<Color()> get, std::function<void(Color)> set, Color to,
                        float seconds);
  // From an explicit start value; no getter needed.
  static TweenHandle fromTo(World& world, std::function<void(float)> set, float from, float to, float seconds);
  static TweenHandle fromTo(GameObject& owner, std::function<void(float)> set, float from, float to, float seconds);

  // An empty timeline; the owner form dies with that object.
  static Sequence sequence(World& world);
  static Sequence sequence(GameObject& owner);

  // Kills every tween and sequence bound to obj; returns how many.
  static int kill(GameObject& obj, bool complete = false);
  static void killAll(World& world);
  // Whether any tween or sequence bound to obj is alive.
  static bool isTweening(const GameObject& obj);
};

}  // namespace ink
