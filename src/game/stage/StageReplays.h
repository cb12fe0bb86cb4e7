#pragma once
// The last stage's replay: every stage played in the window is recorded from its first step
// (the start values, a fresh seed, the input as it reached the game); when a result panel
// opens, what was recorded so far is written to "last_stage.replay" in the data folder, and
// the panel's "watch replay" button plays it. It plays in an engine of its own with a data
// folder of its own (ReplayWatch), drawn in the same window; the player's record and
// singletons are lent to it and put back as they were, so the panel underneath is unchanged.
#include <functional>
#include <memory>
#include <string>

namespace ink {
class Engine;
class ReplaySession;
class World;
}  // namespace ink

namespace game {

class StageReplays {
 public:
  static constexpr const char* kFileName = "last_stage.replay";
  static constexpr const char* kStageScene = "GamePlay";
  // Among a stage recording's start values: its panels showed the button, so its replay shows
  // it too (a recording of a whole run, made without this recorder, showed none).
  static constexpr const char* kRecordedMark = "stageRecorded";

  using GameInstaller = void (*)(ink::Engine&);
  StageReplays(ink::Engine& engine, GameInstaller installGame);
  ~StageReplays();

  // Installs the service into `engine`, with `installGame` to build a watching engine's game,
  // and the script names StageReplays.recording, .available and .watching.
  static void Install(ink::Engine& engine, GameInstaller installGame);

  // Before a scene is built: a stage starts a recording, any other scene ends it.
  static void SceneStarting(ink::World& world, const std::string& scene);
  // A result panel opened: the recording so far becomes the last stage's replay. False when
  // none is recorded or it could not be written (logged once).
  static bool Publish(ink::World& world);
  // The panel's button: plays the last stage's replay over the panel. False when there is
  // none, it cannot be read (logged with the path and what is wrong) or one is playing.
  static bool Watch(ink::World& world);

  bool recording = false;  // stages are recorded: in a window always, headless when a test asks
  std::string path() const;
  bool available() const { return published_; }  // this stage's replay is written
  bool watching() const;

 private:
  void begin();
  bool publish();
  bool watch();

  ink::Engine& engine_;
  GameInstaller installGame_;
  std::unique_ptr<ink::ReplaySession> session_;  // the stage being recorded
  bool published_ = false;
  bool replayingStage_ = false;  // this engine plays a stage recording back
  bool failed_ = false;          // a write failed and was logged
};

}  // namespace game
