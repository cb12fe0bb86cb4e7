#include "game/Game.h"

#include <iostream>
#include <memory>

#include "engine/app/AppOptions.h"
#include "engine/app/Engine.h"
#include "engine/script/ScriptRunner.h"
#include "game/GameOptions.h"
#include "game/Modules.h"
#include "game/StateHashParts.h"
#include "game/art/ArtTemplates.h"
#include "game/audio/AudioBindings.h"
#include "game/audio/GameAudio.h"
#include "game/controls/ControlsModule.h"
#include "game/player/Autoplay.h"
#include "game/prefs/PreferencesStore.h"
#include "game/scenes/EffectTemplates.h"
#include "game/services/GameServices.h"
#include "game/stage/StageLaunch.h"
#include "game/stage/StageReplays.h"
#include "game/tools/Tools.h"

namespace game {

namespace {
void installGame(ink::Engine& engine) {
  // The fight draws its enemies behind the fighter and the effects over both.
  engine.sortingLayers.set({"Background", "Default", "Enemy", "Player", "Effect", "Foreground", "UI", "Overlay"});
  engine.useAudioCatalogue(gameAudioCatalogue());
  // The services under the persistent singletons live as long as the engine.
  auto& services = engine.own(std::make_unique<GameServices>(engine, engine.config().settingsPath));
  engine.world.setService<GameServices>(&services);
  installPreferences(engine);
  installControls(engine);
  RegisterServiceBindings(engine);
  RegisterStateHashParts(engine.stateHash);
  RegisterAudioBindings(engine.registry);
  registerArtTemplates(engine.templates);
  registerEffectTemplates(engine.templates);
  installStage(engine);
  installFighter(engine);
  installEnemies(engine);
  installCompanions(engine);
  installFrontend(engine);
  installShop(engine);
  installScenes(engine);
  installTraining(engine);
  // A watched replay builds the same game in an engine of its own.
  StageReplays::Install(engine, installGame);
}
}  // namespace

ink::GameHooks hooks() {
  ink::GameHooks h;
  h.install = installGame;
  h.firstScene = "LoadingSpash";
  h.scriptCommands = [](ink::Engine& engine, ink::ScriptRunner& runner) {
    if (auto* services = engine.world.service<GameServices>()) services->addScriptCommands(runner, std::cout);
  };
  // The game's command-line values, filled by its rows before the engine is made.
  auto options = std::make_shared<GameOptions>();
  h.options = [options](ink::OptionTable& table) { addGameOptions(table, *options); };
  h.runTool = [options](ink::Engine& engine, const ink::AppOptions& engineOptions) {
    int status = runTool(engine, engineOptions);
    if (status >= 0) return status;
    StageLaunch::Prepare(engine, options->stage, options->hard, options->weapon);  // the splash goes to it
    Autoplay::Prepare(engine, options->autoplay, engineOptions.headless);
    return status;
  };
  return h;
}

}  // namespace game
