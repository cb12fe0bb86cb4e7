/*
 * Runs the game's sound operations against a silent device that keeps records, in a world stepped
 * by hand. The fixture registers the clips, hands the device to the world, ticks it at the end of
 * each frame and then creates the audio object; the tests call the controller and compare the
 * device's records with the "Audio: " objects in the world. Two clocks matter: the device runs on
 * unscaled time, while a sound's object is removed in game time. The sound and music switches are
 * static, so they are set before each test and put back after it.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/audio/AudioController.h"
#include "game/audio/GameAudio.h"
#include "game/state/GameManager.h"

namespace game {
namespace {

constexpr float kStep = ink::GameTime::kFixedStep;

ink::PcmBuffer silence(double seconds) {
  ink::PcmBuffer b;
  b.resizeFrames(static_cast<size_t>(seconds * ink::kAudioSampleRate));
  return b;
}

class AudioControllerTest : public ::testing::Test {
 protected:
  AudioControllerTest() {
    GameManager::key_sound = 1;
    GameManager::key_music = 1;
    // Every game clip lasts 0.5 s here, except Blood (0.25 s), so waits are easy to count.
    for (std::string_view name : kGameClipNames) {
      device.registerClip(std::string(name), silence(name == "Blood" ? 0.25 : 0.5));
    }
    // Two seconds is longer than any test here lets this track run (1.5 s at most), so a position
    // never wraps and can be compared directly with the time run.
    device.registerTrack("gameplay0", silence(2.0));
    // Has to be set before the audio object is created, because the first copy starts the title
    // theme.
    world.setService<ink::AudioDevice>(&device);
    // Passing the unscaled step keeps sounds running to their end while timeScale is 0.
    world.addStepHook(ink::StepPhase::EndOfFrame, [this](ink::World& w) { device.tick(w.time().unscaledDeltaTime); });
    world.registerScene("Menu", [](ink::World&) {});
    world.registerScene("GamePlay", [](ink::World& w) { w.create("Stage"); });
    world.loadSceneNow("Menu");
    audioObject = &CreateAudioObject(world);
    controller = AudioController::Instance;
  }
  ~AudioControllerTest() override {
    // Members are destroyed in reverse order, so the device goes before the world that holds a
    // pointer to it; shutting the world down here ends its objects while the device still exists.
    world.shutdown();
    GameManager::key_sound = 1;
    GameManager::key_music = 1;
  }
  size_t soundObjects(const std::string& clip) const {
    size_t n = 0;
    for (ink::GameObject* o : world.allObjects()) n += o->name() == "Audio: " + clip ? 1 : 0;
    return n;
  }
  void run(float seconds) {
    // Adding a half before the cast rounds to the nearest step count: a quotient of 11.9999 gives
    // 12 steps instead of 11.
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) world.step();
  }

  ink::World world;
  ink::SilentAudioDevice device;
  ink::GameObject* audioObject = nullptr;
  AudioController* controller = nullptr;
};

TEST_F(AudioControllerTest, EachOperationPlaysItsClipOnce) {
  // Plain functions rather than member pointers: GCC 12 with UBSan miscompiles a table of those.
  struct Case {
    void (*op)(AudioController&);
    const char* clip;
  };
  const Case cases[] = {
      {[](AudioController& a) { a.PlayButtonUpgradeShop(); }, "ButtonUpgradeShop"},
      {[](AudioController& a) { a.SoundButtonAllGame(); }, "ButtonAllGame"},
      {[](AudioController& a) { a.SoundKatanaStartGame(); }, "KatanaStartGame"},
      {[](AudioController& a) { a.SoundPlayerDam(); }, "PlayerDam"},
      {[](AudioController& a) { a.SoundPlayerPlayerKatana(); }, "PlayerKatana"},
      {[](AudioController& a) { a.SoundPlayerGetHit(); }, "PlayerGetHit"},
      {[](AudioController& a) { a.SoundPlayerDeath(); }, "PlayerDeath"},
      {[](AudioController& a) { a.SoundPlayerPlayerGay(); }, "PlayerGay"},
      {[](AudioController& a) { a.SoundPlayerSkillGay2(); }, "PlayerSkillGay2"},
      {[](AudioController& a) { a.SoundPlayerPlayerClaw(); }, "PlayerClaw"},
      {[](AudioController& a) { a.SoundPlayerSkillDao1(); }, "PlayerSkillDao1"},
      {[](AudioController& a) { a.SoundPlayerSkillDao2(); }, "PlayerSkillDao2"},
      {[](AudioController& a) { a.SoundPlayerSkillCloud2(); }, "PlayerSkillCloud2"},
      {[](AudioController& a) { a.SoundPlayerPlayerCross(); }, "PlayerCross"},
      {[](AudioController& a) { a.SoundPlayerEatItem(); }, "PlayerEatItem"},
      {[](AudioController& a) { a.SoundBlood(); }, "Blood"},
      {[](AudioController& a) { a.SoundEnemyDeath(); }, "EnemyDeath"},
      {[](AudioController& a) { a.SoundBoss123Die(); }, "Boss123Die"},
      {[](AudioController& a) { a.SoundBoss4Die(); }, "Boss4Die"},
      {[](AudioController& a) { a.SoundWinner(); }, "Win"},
      {[](AudioController& a) { a.SoundPlayeLazeBoss3(); }, "PlayLazeBoss3"},
      {[](AudioController& a) { a.SoundLazeBoss3(); }, "lazeBoss3"},
      {[](AudioController& a) { a.SoundBoomBoss3(); }, "BoomBoss3"},
      {[](AudioController& a) { a.SoundPlayerAxe(); }, "PlayerAxe"},
      {[](AudioController& a) { a.SoundPlayerKich(); }, "PlayerKich"},
  };
  ASSERT_EQ(std::size(cases), kGameClipNames.size());
  for (const Case& c : cases) {
    const size_t before = device.history().size();
    c.op(*controller);
    ASSERT_EQ(device.history().size(), before + 1) << c.clip;
    EXPECT_EQ(device.history().back(), c.clip);
    // The world is not stepped inside the loop, so the objects of earlier rows have had no time to
    // go; the count is one because each clip has a single row.
    EXPECT_EQ(soundObjects(c.clip), 1u) << c.clip;
  }
}

TEST_F(AudioControllerTest, SoundSwitchOffCreatesNothing) {
  GameManager::key_sound = 0;
  const size_t objects = world.objectCount();
  controller->SoundBlood();
  controller->SoundWinner();
  world.step();
  EXPECT_EQ(world.objectCount(), objects);
  EXPECT_TRUE(device.history().empty());
}

// No step runs between the calls, so all three fall in one frame; a shared object per clip name
// would give a count of 1 for Blood instead of 2.
TEST_F(AudioControllerTest, EffectsOfOneFrameOverlapOnSeparateObjects) {
  controller->SoundBlood();
  controller->SoundBlood();
  controller->SoundEnemyDeath();
  EXPECT_EQ(soundObjects("Blood"), 2u);
  EXPECT_EQ(soundObjects("EnemyDeath"), 1u);
  EXPECT_EQ(device.playing().size(), 3u);
}

TEST_F(AudioControllerTest, SoundObjectGoesAfterTheClipInGameTime) {
  controller->SoundBlood();  // 0.25 s
  run(0.2f);
  EXPECT_EQ(soundObjects("Blood"), 1u);
  run(0.1f);
  EXPECT_EQ(soundObjects("Blood"), 0u);

  world.time().timeScale = 0.0f;  // paused: the finished sound's object stays
  controller->SoundBlood();
  run(1.0f);
  EXPECT_EQ(soundObjects("Blood"), 1u);
  EXPECT_TRUE(device.playing().empty());  // the sound itself ended in real time

  world.time().timeScale = 0.5f;  // half speed: twice the clip's length
  // Game time passed is 0.45 x 0.5 = 0.225 s, just short of the clip's 0.25; the next 0.1 s brings
  // it to 0.275 and the object goes.
  run(0.45f);
  EXPECT_EQ(soundObjects("Blood"), 1u);
  run(0.1f);
  EXPECT_EQ(soundObjects("Blood"), 0u);
}

TEST_F(AudioControllerTest, SceneLoadRemovesSoundObjectsButKeepsTheController) {
  controller->SoundWinner();
  world.loadSceneNow("GamePlay");
  EXPECT_EQ(soundObjects("Win"), 0u);
  EXPECT_TRUE(device.playing().empty());  // the removed object took its sound along
  EXPECT_EQ(AudioController::Instance, controller);
  EXPECT_NE(world.findWithTag("Audio"), nullptr);
  // Win lasts 0.5 s, so a full second runs past the moment its removal falls due.
  run(1.0f);  // the routine's late removal finds nothing to remove
  controller->SoundBlood();
  EXPECT_EQ(soundObjects("Blood"), 1u);
}

TEST_F(AudioControllerTest, ASecondCopyRemovesItselfAndLeavesTheMusicAlone) {
  EXPECT_EQ(device.music().track(), "title");  // the first copy starts the title theme
  // Switching away from the title first makes a restart visible: a copy that started its own music
  // would put "title" back.
  controller->MusicBackground->clip = "gameplay0";
  controller->MusicBackground->Play();
  world.step();
  ink::GameObject& copy = CreateAudioObject(world);
  // The id is taken while the copy exists; after the step the reference must not be used, but the
  // world can still be asked about the id.
  const ink::ObjectId copyId = copy.id();
  world.step();
  EXPECT_EQ(AudioController::Instance, controller);
  EXPECT_FALSE(world.alive(copyId));
  EXPECT_EQ(world.findAllWithTag("Audio").size(), 1u);
  EXPECT_EQ(device.music().track(), "gameplay0");
  EXPECT_GT(device.music().position(), 0.0);
}

TEST_F(AudioControllerTest, MusicSwitchMutesAtOnceAndSparesEffects) {
  ink::AudioSource* music = world.findWithTag("Audio")->GetComponent<ink::AudioSource>();
  ASSERT_EQ(music, controller->MusicBackground);  // the first source is the music
  music->clip = "gameplay0";
  music->Play();
  EXPECT_TRUE(device.music().isPlaying());
  controller->MusicBackground->setMute(true);
  EXPECT_TRUE(device.music().isMuted());
  // Taken after muting, so an exact match once 0.1 s has run shows that muted music adds nothing
  // to the audible time.
  const double heard = device.silentMusic().audibleSeconds();
  controller->SoundButtonAllGame();
  run(0.1f);
  EXPECT_EQ(device.silentMusic().audibleSeconds(), heard);
  EXPECT_EQ(device.history().back(), "ButtonAllGame");
  EXPECT_TRUE(device.music().isPlaying());
  controller->MusicBackground->setMute(false);
  EXPECT_FALSE(device.music().isMuted());
  // The track keeps playing through scene loads.
  world.loadSceneNow("GamePlay");
  EXPECT_EQ(device.music().track(), "gameplay0");
  EXPECT_TRUE(device.music().isPlaying());
}

TEST_F(AudioControllerTest, LastFightTrackPlaysOnIntoTheMenus) {
  controller->MusicBackground->clip = "gameplay0";
  controller->MusicBackground->Play();
  run(1.0f);
  world.loadSceneNow("Menu");
  CreateAudioObject(world);  // the menu scene's own copy of the audio object goes again
  run(0.5f);
  EXPECT_EQ(device.music().track(), "gameplay0");
  // 1.0 s before the load plus 0.5 s after it; a restart by the new copy would read about 0.5.
  EXPECT_NEAR(device.music().position(), 1.5, 0.05);  // not restarted, not the title
}

TEST_F(AudioControllerTest, SwitchedOffMusicStillStartsAndRunsSilently) {
  ink::AudioSource* music = controller->MusicBackground;
  music->setMute(true);  // the music switch is off
  music->clip = "gameplay0";
  music->Play();
  EXPECT_TRUE(device.music().isPlaying());
  EXPECT_TRUE(device.music().isMuted());
  run(0.5f);
  EXPECT_NEAR(device.music().position(), 0.5, 0.02);
  EXPECT_EQ(device.silentMusic().audibleSeconds(), 0.0);
  music->setMute(false);  // switched on: heard at once, from where the loop has got to
  EXPECT_FALSE(device.music().isMuted());
  run(0.25f);
  // The position counts muted time as well, 0.5 + 0.25 s, while audibleSeconds holds just the 0.25
  // s since the switch came on.
  EXPECT_NEAR(device.music().position(), 0.75, 0.02);
  EXPECT_NEAR(device.silentMusic().audibleSeconds(), 0.25, 0.02);
}

}  // namespace
}  // namespace game
