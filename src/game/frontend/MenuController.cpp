/*
 * Runs the title screen as a chain of delayed steps plus a set of button handlers. Start sets the
 * icons and the music from GameManager's keys, begins the title tweens and arms MoveCloud, which
 * arms ChangecolorLogo, which frees the start button. The sound and music handlers write the same
 * keys that Start reads. The social link opens an app first and keeps a timer beside it, and
 * OnApplicationPause tells that timer whether the app came up.
 */
#include "game/frontend/MenuController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/services/Settings.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioController.h"
#include "game/state/GameManager.h"
#include "game/ui/FrontendUi.h"

namespace game {

using ink::GameObject;

namespace {
// Slide targets of the settings column, local y: music, sound, ranking, preferences.
constexpr float kMusicY = -0.9f, kSoundY = -1.8f, kRankY = -2.7f, kPreferencesY = -3.6f;
constexpr float kSlideSeconds = 0.25f;
}  // namespace

// Prefers the controller on the tagged object and falls back to the global instance. Both can be
// missing, so callers test the result for null.
AudioController* MenuController::audio() const {
  GameObject* o = AudioC.get();
  AudioController* c = o ? o->GetComponent<AudioController>() : nullptr;
  return c ? c : AudioController::Instance;
}

void MenuController::buttonSound() const {
  if (AudioController* c = audio()) c->SoundButtonAllGame();
}

// An index past the end of the list or an empty reference is skipped, so a menu with fewer icons
// still works.
void MenuController::show(size_t icon, bool on) {
  if (icon < sound_music.size())
    if (GameObject* o = sound_music[icon].get()) o->SetActive(on);
}

void MenuController::muteMusic(bool mute) {
  if (AudioController* c = audio())
    if (c->MusicBackground) c->MusicBackground->setMute(mute);
}

void MenuController::OnEnable() { AudioC = ink::ObjectRef(world().findWithTag("Audio")); }

void MenuController::Start() {
  sceneStart_ = world().time().time;
  // Icons go in pairs, 0 with 1 and 2 with 3, and one of each pair is shown. Only a key of exactly
  // 1 counts as on.
  show(0, GameManager::key_sound == 1);
  show(1, GameManager::key_sound != 1);
  show(2, GameManager::key_music == 1);
  show(3, GameManager::key_music != 1);
  muteMusic(GameManager::key_music != 1);

  if (GameObject* t = TaptoPlay.get())
    ink::Tweens::scale(*t, 1.3f, 1.0f).ease(ink::Ease::Linear).loops(-1, ink::LoopType::Yoyo);
  if (GameObject* logo = Logo.get()) {
    ink::Tweens::scale(*logo, 1.2f, 2.0f);
    ink::Tweens::move(*logo, {2.6f, 1.9f, 0.0f}, 1.5f).ease(ink::Ease::OutBounce);
  }
  // The intro is a chain: the cut comes 1.5 s after Start and arms the next step 1.0 s later, so
  // the start button wakes after about 2.5 s.
  Invoke("MoveCloud", kCloudDelay, [this] { MoveCloud(); });

  // The first stage is fought with the sword at full strength; the map takes it back after.
  if (GameManager::Tutorial == 0 && GameManager::levelUpgrade.size() > 4) GameManager::levelUpgrade[4] = 5;
}

void MenuController::MoveCloud() {
  if (AudioController* c = audio()) c->SoundKatanaStartGame();
  if (GameObject* cloud = Cloud.get()) ink::Tweens::moveX(*cloud, 1.95f, 0.25f).ease(ink::Ease::InOutCirc);
  Invoke("ChangecolorLogo", kStartDelay, [this] { ChangecolorLogo(); });
}

void MenuController::ChangecolorLogo() { ui::SetTouchable(StartGame.get(), true); }

void MenuController::OnclickStart() {
  buttonSound();
  Invoke("ReadyStartGame", kLoadDelay, [this] { ReadyStartGame(); });
}

void MenuController::ReadyStartGame() { world().loadScene("SelectMap"); }

void MenuController::OnclickSetting() {
  // The parity is read before the count goes up. At a = 0 the column slides out to its four
  // heights; at a = 1 every button slides back to 0, behind the settings button.
  bool open = a % 2 == 0;
  const std::pair<GameObject*, float> column[] = {{btnMusic.get(), kMusicY},
                                                  {btnSound.get(), kSoundY},
                                                  {btnRank.get(), kRankY},
                                                  {btnPreferences.get(), kPreferencesY}};
  for (auto [obj, y] : column)
    if (obj) ink::Tweens::localMoveY(*obj, open ? y : 0.0f, kSlideSeconds).ease(ink::Ease::Linear);
  ++a;
}

// Takes sound from on to off: icon 0 gives way to icon 1 and the key becomes 0. OnclickSoundOff is
// the exact reverse.
void MenuController::OnclickSoundOn() {
  buttonSound();
  show(0, false);
  show(1, true);
  GameManager::key_sound = 0;
}

void MenuController::OnclickSoundOff() {
  buttonSound();
  show(0, true);
  show(1, false);
  GameManager::key_sound = 1;
}

void MenuController::OnclickMusicOn() {
  buttonSound();
  show(2, false);
  show(3, true);
  GameManager::key_music = 0;
  // The key alone would reach the music only at the next Start, so the playing source is muted
  // here as well.
  muteMusic(true);
}

void MenuController::OnclickMusicOff() {
  buttonSound();
  show(2, true);
  show(3, false);
  GameManager::key_music = 1;
  muteMusic(false);
}

void MenuController::OnclickRank() { buttonSound(); }

void MenuController::OnclickPreferences() {
  if (SettingsPanel* panel = settingsPanel.get()) panel->Open();  // plays the button sound
}

void MenuController::OnclickRate() {
  buttonSound();
  const ink::Settings* s = world().service<ink::Settings>();
  if (ink::Platform* p = world().service<ink::Platform>(); p && s && !s->storePageUrl.empty())
    p->openUrl(s->storePageUrl);
  GameManager::rate = 1;  // recorded even when no store could be opened
}

void MenuController::OnclickFacebook() {
  const ink::Settings* s = world().service<ink::Settings>();
  ink::Platform* p = world().service<ink::Platform>();
  if (!s || !p) return;
  // Cleared before the link is opened, so that a pause from earlier in the visit is not taken for
  // the social app coming up.
  leftForSocial_ = false;
  double before = world().time().time - sceneStart_;
  // An empty app link counts as not opened, which leads to the web page at once, without the wait.
  bool opened = !s->socialAppLink.empty() && p->openUrl(s->socialAppLink);
  double after = world().time().time - sceneStart_;
  if (!opened) {
    openWebFallback();
    return;
  }
  // A phone leaves the game when the social app takes over; if the game is still in front a
  // second later, the page opens on the web instead.
  float left = kSocialTakeOver - static_cast<float>(after - before);
  Invoke("SocialFallback", left > 0 ? left : 0.0f, [this] {
    const ink::Settings* st = world().service<ink::Settings>();
    // The same address as the app link is already open: it is not opened a second time.
    if (!leftForSocial_ && st && st->socialWebUrl != st->socialAppLink) openWebFallback();
  });
}

void MenuController::openWebFallback() {
  const ink::Settings* s = world().service<ink::Settings>();
  ink::Platform* p = world().service<ink::Platform>();
  if (s && p && !s->socialWebUrl.empty()) p->openUrl(s->socialWebUrl);
}

void MenuController::OnApplicationPause(bool paused) {
  // Coming back does not clear the flag. A player who returns before the timer ends has still seen
  // the app, and the web page stays closed.
  if (paused) leftForSocial_ = true;
}

}  // namespace game
