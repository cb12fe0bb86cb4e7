#pragma once
// `EffectOfsystemPause`: the pause panel's sound and music switches.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

namespace game {

class EffectOfsystemPause : public ink::Behaviour {
 public:
  // [0] sound on, [1] sound off, [2] music on, [3] music off; one of each pair
  // is shown.
  std::array<ink::ObjectRef, 4> sound_music;
  ink::ObjectRef AudioC;  // the persistent audio object (tag "Audio")

  void OnEnable() override;
  void OnclickSoundOn();   // pressed to switch sound off
  void OnclickSoundOff();  // pressed to switch sound on
  void OnclickMusicOn();   // pressed to switch music off
  void OnclickMusicOff();  // pressed to switch music on

  const char* typeName() const override { return "EffectOfsystemPause"; }

 private:
  void show(int on, int off, bool isOn);
  void muteMusic(bool mute);
};

}  // namespace game
