#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Skeleton.h"

namespace ink::anim {

// Plays animations on a Skeleton: named animations per track (the game uses track 0) with a loop
// flag, a short cross-fade between them, completion and named-event reports.
//
// Reports come only from each track's current animation; one being faded out reports nothing,
// so a blow can never land twice. An event fires when play passes its time (once per loop), in
// time order, also when one update crosses several events, loop ends or whole loops. Completion
// fires at the end of a one-shot (once) and at the end of every loop. Listeners may call
// setAnimation; the rest of that update's reports for the replaced animation are then dropped.
class Animator {
 public:
  using EventListener = std::function<void(const Animation&, const EventKey&)>;
  using CompleteListener = std::function<void(const Animation&)>;

  explicit Animator(Skeleton& skeleton);

  // Starts `name` from its beginning (also when it is already playing). False for an unknown
  // name, which leaves the track as it was.
  bool setAnimation(int track, std::string_view name, bool loop);
  // Starts `name` with `defaultLoop` unless it is already the current animation of track 0.
  bool setAnimationName(std::string_view name);
  void clearTrack(int track);
  const std::string& currentName(int track = 0) const;  // "" when the track is empty
  const Animation* current(int track = 0) const;
  float trackTime(int track = 0) const;  // seconds since the current animation started (unwrapped)
  bool isLooping(int track = 0) const;
  bool isMixing(int track = 0) const;

  // Cross-fade seconds; the skeleton file's "mix" is the default.
  void setDefaultMix(float seconds) { defaultMix_ = seconds; }
  void setMix(std::string_view from, std::string_view to, float seconds);
  float mixDuration(std::string_view from, std::string_view to) const;

  int addEventListener(EventListener fn);
  int addCompleteListener(CompleteListener fn);
  void removeListener(int id);

  // Advances by dt seconds of game time times `speed`, reports what was passed, then poses the
  // skeleton and updates its world transforms.
  void update(float dt);
  // Poses the skeleton at the current times without advancing.
  void apply();

  float speed = 1.0f;       // playback rate; 0 freezes
  bool defaultLoop = true;  // loop flag used by setAnimationName

  Skeleton& skeleton() { return skeleton_; }

 private:
  struct Entry {
    const Animation* anim = nullptr;
    bool loop = false;
    bool started = false;            // the first update has run (its start is inclusive)
    double time = 0.0;               // seconds, unwrapped
    std::vector<int> attachmentKey;  // last applied key per slot timeline
    std::vector<int> boneKey;        // last found key per bone timeline: rotate, translate, scale
    float localTime() const;
  };
  struct Track {
    Entry current;
    Entry from;  // fading out, reports nothing
    float mixTime = 0.0f, mixDuration = 0.0f;
    bool mixing = false;
  };
  // Scratch for blending one bone's channels of the fading and the current animation.
  struct BoneMix {
    uint8_t fromMask = 0, toMask = 0;  // bit 0 rotate, 1 translate, 2 scale
    float from[5] = {}, to[5] = {};    // rotation, x, y, scaleX, scaleY
  };

  Track* track(int i);
  const Track* track(int i) const;
  void dispatch(int trackIndex, double prev, double now, bool inclusiveStart);
  bool fireEvent(const Animation& a, const EventKey& e, int trackIndex, unsigned generation);
  bool fireComplete(const Animation& a, int trackIndex, unsigned generation);
  void applyTrack(Track& t, bool firstTrack);
  void poseCurrentOnly(Entry& e);
  void gather(Entry& e, bool isFrom);
  void blendBones(bool mixing, bool firstTrack, float alpha);
  void applySlots(Track& t, bool firstTrack, float alpha);
  void resetReplacedAttachments(const Animation& old, const Animation& next);

  Skeleton& skeleton_;
  std::vector<Track> tracks_;
  float defaultMix_;
  std::vector<std::pair<std::pair<std::string, std::string>, float>> mixes_;
  int nextListenerId_ = 1;
  std::vector<std::pair<int, std::shared_ptr<EventListener>>> eventListeners_;
  std::vector<std::pair<int, std::shared_ptr<CompleteListener>>> completeListeners_;
  unsigned generation_ = 0;  // bumped by every setAnimation/clearTrack
  std::vector<BoneMix> boneMix_;
  std::vector<int> touchedBones_;
  std::vector<uint8_t> slotTouched_;
};

}  // namespace ink::anim
