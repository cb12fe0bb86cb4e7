/*
 * Adds the game's rows to the engine's option table, each storing into a GameOptions, and parses a
 * full command line with both sets of rows.
 */
#include "game/GameOptions.h"

#include "engine/app/AppOptions.h"

namespace game {

void addGameOptions(ink::OptionTable& t, GameOptions& o) {
  // The lambda keeps a reference to `o`, so `o` must outlive the table.
  t.add("--stage", "N", "play stage N (1-60, 61 endless) straight from the start",
        [&o](const std::vector<std::string>& v, std::string& error) {
          // A refused value, such as 62, has the general message replaced by one naming the
          // option.
          if (ink::OptionTable::number(o.stage, 1, 61, "")(v, error)) return true;
          error = "--stage needs a stage from 1 to 61";
          return false;
        });
  t.add("--hard", "", "with --stage: the hard series", ink::OptionTable::flag(o.hard));
  t.add("--weapon", "W", "with --stage: weapon W (0-9) equipped",
        [&o](const std::vector<std::string>& v, std::string& error) {
          if (ink::OptionTable::number(o.weapon, 0, 9, "")(v, error)) return true;
          error = "--weapon needs a weapon from 0 to 9";
          return false;
        });
  t.add("--autoplay", "", "a bot plays the fighter (headless: prints the stage's result)",
        ink::OptionTable::flag(o.autoplay));
}

bool parseCommandLine(int argc, char** argv, ink::AppOptions& engine, GameOptions& game, std::string& error) {
  ink::OptionTable table;
  ink::addEngineOptions(table, engine);
  addGameOptions(table, game);
  return table.parse(argc, argv, error);
}

}  // namespace game
