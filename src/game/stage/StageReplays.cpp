#include "game/stage/StageReplays.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/app/App.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/replay/ReplaySession.h"
#include "engine/replay/ReplayWatch.h"
#include "engine/script/ScriptRegistry.h"
#include "engine/services/AdvertService.h"
#include "game/audio/AudioController.h"
#include "game/services/AdsVideoController.h"
#include "game/services/RemoteSettingsManager.h"
#include "game/stage/SharedState.h"
#include "game/state/GameManager.h"
#include "game/state/SaveGameController.h"
#include "game/text/StringTable.h"

namespace game {

namespace {
StageReplays* Of(ink::World& world) { return world.service<StageReplays>(); }

// A fresh folder for a watching engine's files, removed when the watch ends.
std::string MakeWatchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "inkblade-watch-XXXXXX").string();
  return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

// The recorded scene to start in (`--scene NAME` among the recorded options), else the stage.
std::string FirstScene(const ink::ReplayRecord& record) {
  for (size_t i = 0; i + 1 < record.args.size(); ++i)
    if (record.args[i] == "--scene") return record.args[i + 1];
  return StageReplays::kStageScene;
}

// The replay controls' words in the language the player has now.
ink::ReplayViewer::Labels ViewerLabels() {
  return {Tr("replay.play"), Tr("replay.pause"), Tr("replay.fast"), Tr("replay.leave")};
}
}  // namespace

StageReplays::StageReplays(ink::Engine& engine, GameInstaller installGame)
    : recording(!engine.config().headless), engine_(engine), installGame_(installGame) {}

StageReplays::~StageReplays() = default;

void StageReplays::Install(ink::Engine& engine, GameInstaller installGame) {
  auto& replays = engine.own(std::make_unique<StageReplays>(engine, installGame));
  engine.world.setService<StageReplays>(&replays);
  engine.replayLabels = ViewerLabels();  // a whole run replayed (--replay) is watched in this language
  engine.restoreRunValues = [&replays](const ink::SaveData& values) {
    ApplyStageStartValues(values);
    replays.replayingStage_ = values.count(kRecordedMark) != 0;
  };
  engine.registry.global("StageReplays.recording",
                         ink::GlobalField{[&replays] { return std::string(replays.recording ? "1" : "0"); },
                                          [&replays](const std::string& v) {
                                            if (v != "0" && v != "1") return false;
                                            replays.recording = v == "1";
                                            return true;
                                          }});
  engine.registry.global("StageReplays.available",
                         ink::GlobalField{[&replays] { return std::string(replays.available() ? "1" : "0"); }, {}});
  engine.registry.global("StageReplays.watching",
                         ink::GlobalField{[&replays] { return std::string(replays.watching() ? "1" : "0"); }, {}});
  engine.registry.global("StageReplays.path", ink::GlobalField{[&replays] { return replays.path(); }, {}});
}

std::string StageReplays::path() const {
  const std::string folder = engine_.platform.dataDir();
  return folder.empty() ? std::string() : folder + "/" + kFileName;
}

bool StageReplays::watching() const { return engine_.watch() != nullptr; }

void StageReplays::SceneStarting(ink::World& world, const std::string& scene) {
  StageReplays* self = Of(world);
  if (!self) return;
  self->session_.reset();
  self->published_ = false;
  if (scene == kStageScene) self->begin();
}

void StageReplays::begin() {
  ink::World& w = engine_.world;
  // A session of the whole run (--record, --replay) already takes the input.
  if (!recording || w.service<ink::ReplaySession>() || path().empty()) return;
  // The stream restarts from a seed the recording keeps: a replay cannot resume one midway.
  const uint64_t seed = (static_cast<uint64_t>(w.random().nextU32()) << 32) | w.random().nextU32();
  w.random().reseed(seed);
  w.lookRandom().reseed(seed ^ 0x9E3779B97F4A7C15ull);
  ink::ReplayRecord start;
  start.game = ink::gameVersion();
  start.seed = seed;
  start.args = {"--scene", kStageScene};
  start.save = SaveGameController::SavedValues();
  start.run = StageStartValues();
  start.run[kRecordedMark] = 1;
  session_ = ink::ReplaySession::recordFromHere(engine_, std::move(start));
}

bool StageReplays::Publish(ink::World& world) {
  StageReplays* self = Of(world);
  return self && self->publish();
}

bool StageReplays::publish() {
  if (replayingStage_) return true;  // the button showed here when it was recorded
  if (!session_) return false;
  std::string error;
  if (session_->publish(path(), error)) {
    published_ = true;
    return true;
  }
  if (!failed_) ink::logLine("last stage's replay: " + error);
  failed_ = true;
  return false;
}

bool StageReplays::Watch(ink::World& world) {
  StageReplays* self = Of(world);
  return self && self->watch();
}

bool StageReplays::watch() {
  // One at a time, and never from inside a replay (its recorded press on the button).
  if (!published_ || engine_.watch() || replayingStage_) return false;
  ink::ReplayRecord record;
  std::string error;
  std::ifstream in(path(), std::ios::binary);
  if (!in) error = "cannot be read";
  if (in && !ink::ReadReplay(in, ink::gameVersion(), record, error)) error = "damaged: " + error;
  const std::string folder = error.empty() ? MakeWatchFolder() : std::string();
  if (error.empty() && folder.empty()) error = "no temporary folder for the watch";
  if (!error.empty()) {
    ink::logLine("last stage's replay " + path() + " " + error);
    return false;
  }
  const std::string scene = FirstScene(record);
  // In the language the player has now (it may have changed since the run began), read before
  // the guest's own preferences take the language's place while it plays.
  engine_.replayLabels = ViewerLabels();
  // The watch borrows the record and the singletons' slots; the guest makes its own.
  const SharedState lent = SharedState::Take();
  auto giveBack = [lent, folder] {
    lent.Restore();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  };
  try {
    SaveGameController::instance = nullptr;
    AudioController::Instance = nullptr;
    AdsVideoController::singleton = nullptr;
    RemoteSettingsManager::singleton = nullptr;
    GameManager::ResetToInitialValues();
    ink::EngineConfig config;
    config.seed = record.seed;
    config.dataDir = folder;
    config.assetDir = engine_.config().assetDir;
    config.language = engine_.config().language;
    config.settingsPath = engine_.config().settingsPath;
    config.headless = true;  // drawn in this engine's window; no devices of its own
    auto guest = std::make_unique<ink::Engine>(config);
    installGame_(*guest);
    if (engine_.audioLoaded()) guest->loadAudio();  // the same sound bookkeeping as the recorded stage
    guest->camera.setViewport(engine_.camera.viewport());
    guest->own(ink::ReplaySession::play(*guest, std::move(record)));
    guest->world.loadSceneNow(scene);
    engine_.startWatch(std::make_unique<ink::ReplayWatch>(std::move(guest), giveBack));
  } catch (const std::exception& e) {
    giveBack();
    ink::logLine("last stage's replay " + path() + ": cannot be played: " + e.what());
    return false;
  }
  return true;
}

}  // namespace game
