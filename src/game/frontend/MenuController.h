#pragma once
// `MenuController`: the title screen. Plays the logo and cloud intro, unlocks the start button
// when it is over, folds the settings column (sound, music, ranking, preferences) in and out,
// opens the settings panel, and opens the store and social pages. On a first run it lends the sword at full strength
// for the tutorial stage.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "game/frontend/SettingsPanel.h"

namespace game {

class AudioController;

class MenuController : public ink::Behaviour {
 public:
  static constexpr float kCloudDelay = 1.5f;      // seconds from set-up to the katana cut
  static constexpr float kStartDelay = 1.0f;      // seconds from the cut to a touchable start button
  static constexpr float kLoadDelay = 0.2f;       // seconds from the start touch to the map
  static constexpr float kSocialTakeOver = 1.0f;  // seconds the social app has to take over

  int a = 0;                                   // touches on the settings button; even = column closed
  ink::ObjectRef Logo;                         // title art, drops in with a bounce
  ink::ObjectRef Cloud;                        // slashes in under the logo
  ink::ObjectRef StartGame;                    // start button; untouchable until the intro is over
  ink::ObjectRef TaptoPlay;                    // pulsing caption of the start button
  ink::ObjectRef btnSound, btnMusic, btnRank;  // the settings column, under the settings button
  ink::ObjectRef btnPreferences;               // the column's last button: opens the settings panel
  ink::CompRef<SettingsPanel> settingsPanel;   // comfort and language choices
  std::vector<ink::ObjectRef> sound_music;     // 0 sound on, 1 sound off, 2 music on, 3 music off
  ink::ObjectRef AudioC;                       // the object tagged "Audio"

  void OnEnable() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  const char* typeName() const override { return "MenuController"; }

  void OnclickStart();
  void OnclickSetting();
  void OnclickSoundOn();
  void OnclickSoundOff();
  void OnclickMusicOn();
  void OnclickMusicOff();
  void OnclickRank();
  void OnclickPreferences();
  void OnclickRate();
  void OnclickFacebook();
  void MoveCloud();
  void ChangecolorLogo();
  void ReadyStartGame();
  // Asked by a rate prompt whether it may open the store page: always yes.
  bool OnUserAttemptToRate() const { return true; }

 private:
  AudioController* audio() const;
  void buttonSound() const;
  void show(size_t icon, bool on);
  void muteMusic(bool mute);
  void openWebFallback();

  double sceneStart_ = 0.0;     // game time when the menu was set up
  bool leftForSocial_ = false;  // the social app took the screen after its link was opened
};

}  // namespace game
