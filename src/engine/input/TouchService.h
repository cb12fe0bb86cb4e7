#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/ObjectId.h"
#include "engine/math/Vec2.h"

namespace ink {

class Camera;
class GameObject;
class TouchCollider;
class World;

// Receives fingers in window pixels and tells the pressed objects. Touch-down reports the
// topmost enabled touch collider under the finger, screen space before the world.
class TouchService {
 public:
  TouchService(World& world, Camera& camera) : world_(world), camera_(camera) {}

  // Fingers: id is any stable number per finger (the mouse is finger 0 by convention).
  void fingerDown(int finger, Vec2 pixel);
  void fingerMove(int finger, Vec2 pixel);
  void fingerUp(int finger, Vec2 pixel);
  void cancelAll();
  // Fingers (and the mouse) put down so far: who watches for the last device used compares it.
  uint64_t fingersDown() const { return fingersDown_; }

  // Presses an object directly (keys, gamepad, scripts) through the same notifications.
  // Refused (false) when the object is missing, inactive or its collider is disabled, also
  // when a touch-down subscriber makes it so.
  bool pressObject(GameObject* obj, int finger);
  bool releaseObject(int finger, bool inside = true);

  // Topmost pressable object at a pixel; nullptr if none.
  GameObject* pick(Vec2 pixel) const;
  // Pixel at the centre of an object's touch collider (for scripts and tests).
  bool centerPixel(const GameObject& obj, Vec2& out) const;
  static bool pressable(const GameObject* obj);

  // A finger down on a known object (or on nothing, nullptr), as fingerDown does after its
  // pick: replays give back a recorded touch this way.
  void touchOn(int finger, GameObject* obj);

  // Global touch-down with the object under the finger (nullptr when over nothing).
  Event<GameObject*> touchDown;
  // Every finger's path in window pixels, whatever it lands on (an editor that drags things
  // reads it): raised before the press on the way down, on each move while it is held, and
  // before the release on the way up. Pressed objects by keys or scripts do not raise it.
  enum class FingerPhase { Down, Move, Up };
  Event<int, FingerPhase, Vec2> fingerTrack;
  // A press that a locked object refused (its collider disabled and refusing): a finger
  // landed on it, topmost, or a key or script pressed it while active. Nothing is pressed;
  // whoever locked the object may answer with a cue.
  Event<GameObject*> touchRefused;

  // What reached the game from outside (fingers, keys, pads, the bot), for recordings:
  // touched (finger down, after the pick), pressed (pressObject taken), released (with
  // whether it let go over the object; cancelAll's releases too).
  struct InputObserver {
    std::function<void(int finger, GameObject* obj)> touched;
    std::function<void(int finger, GameObject* obj)> pressed;
    std::function<void(int finger, bool inside)> released;
  };
  void setInputObserver(InputObserver observer) { observer_ = std::move(observer); }
  bool isHeld(ObjectId id) const;

 private:
  uint64_t fingersDown_ = 0;
  struct Finger {
    ObjectId pressed;
    Vec2 pixel;
  };
  bool hitTest(const GameObject& obj, const TouchCollider& tc, Vec2 pixel) const;
  // Topmost object under the pixel whose collider is enabled (or, with locked, disabled and
  // refusing).
  GameObject* topmost(Vec2 pixel, bool locked, std::tuple<bool, int, int, int, uint64_t>* key = nullptr) const;
  void deliverDown(GameObject& obj);
  bool pressAfterTouchDown(int finger, ObjectId id);
  void deliverUp(ObjectId id, bool inside);

  World& world_;
  Camera& camera_;
  std::map<int, Finger> fingers_;
  InputObserver observer_;
};

// Implemented by components that react to presses on their object (buttons).
class TouchReceiver {
 public:
  virtual ~TouchReceiver() = default;
  virtual void onTouchDown() = 0;
  // inside: the finger was released over the object.
  virtual void onTouchUp(bool inside) = 0;
};

}  // namespace ink
