#pragma once
#include <functional>
#include <string>

#include "engine/app/AppOptions.h"

namespace ink {

class Engine;
class ScriptRunner;

// What the game plugs into the application.
struct GameHooks {
  std::function<void(Engine&)> install;  // scenes, templates, script bindings, services
  std::string firstScene;
  // Adds the game's own command-line rows (their setters store into the game's options).
  std::function<void(OptionTable&)> options;
  // Adds game-specific script commands (adverts, ...).
  std::function<void(Engine&, ScriptRunner&)> scriptCommands;
  // Runs a tool (gallery, contact sheet) instead of the game when its option is given;
  // returns the exit status, or -1 when no tool was asked for.
  std::function<int(Engine&, const AppOptions&)> runTool;
};

int runApp(int argc, char** argv, const GameHooks& hooks);

// The headless run of the options: no window, no audio device, steps as fast as possible.
int runHeadless(Engine& engine, const AppOptions& options, const GameHooks& hooks);
// The desktop window run.
int runWindowed(Engine& engine, const AppOptions& options, const GameHooks& hooks);

// Set by SIGTERM / SIGINT: the loops end and the game gets its quit call.
bool quitSignalled();
// The game's version, as --version prints it and recordings carry it.
const char* gameVersion();
void installQuitSignals();

}  // namespace ink
