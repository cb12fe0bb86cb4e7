#pragma once
// The game's own command-line options, handed to the engine's option table through the hooks.
#include <string>

namespace ink {
class OptionTable;
struct AppOptions;
}  // namespace ink

namespace game {

struct GameOptions {
  int stage = 0;          // --stage N: play stage N (1..61) straight away; 0 = none
  bool hard = false;      // --hard: that stage of the hard series
  int weapon = -1;        // --weapon W: with that weapon (0..9) equipped; -1 = as saved
  bool autoplay = false;  // --autoplay: a bot plays the fighter with the HUD buttons
};

// The game's rows, storing into `out`.
void addGameOptions(ink::OptionTable& table, GameOptions& out);

// The whole command line, the engine's rows and the game's (as the application parses it).
bool parseCommandLine(int argc, char** argv, ink::AppOptions& engine, GameOptions& game, std::string& error);

}  // namespace game
