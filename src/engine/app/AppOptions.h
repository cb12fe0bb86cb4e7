#pragma once
// The command line as one table: each row is a flag, the words it takes, what it sets and its
// help line, and the usage text is made from the rows. The engine adds its own rows; the game
// adds its rows through its hooks, so this file knows no game words.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ink {

// One command-line option.
struct OptionRow {
  std::string flag;   // "--seed"
  std::string words;  // the values it takes, as the usage shows them ("N", "WxH"); "" = a switch
  std::string help;   // one line; "\n" starts an indented continuation line
  // Stores the values (as many as `words` has); false with a message for a bad value.
  std::function<bool(const std::vector<std::string>& values, std::string& error)> set;
  std::string alias;  // a second spelling ("-h"), "" = none
  // How many values the option takes: the words of `words`.
  int arity() const;
};

class OptionTable {
 public:
  void add(OptionRow row) { rows_.push_back(std::move(row)); }
  void add(std::string flag, std::string words, std::string help,
           std::function<bool(const std::vector<std::string>&, std::string&)> set, std::string alias = "") {
    add(OptionRow{std::move(flag), std::move(words), std::move(help), std::move(set), std::move(alias)});
  }
  const std::vector<OptionRow>& rows() const { return rows_; }
  const OptionRow* find(std::string_view flag) const;
  // Applies argv[1..] row by row; false with a message for an unknown option, a missing or
  // bad value.
  bool parse(int argc, char** argv, std::string& error) const;
  // "usage: inkblade [options]" and one line per row, the help beside the flag.
  std::string usage() const;

  // Setters for the common kinds of value.
  static std::function<bool(const std::vector<std::string>&, std::string&)> text(std::string& out);
  static std::function<bool(const std::vector<std::string>&, std::string&)> words(std::vector<std::string>& out);
  static std::function<bool(const std::vector<std::string>&, std::string&)> flag(bool& out);
  // A whole number in [lo, hi]; `what` ends the message for anything else ("a stage from 1 to 61").
  static std::function<bool(const std::vector<std::string>&, std::string&)> number(long& out, long lo, long hi,
                                                                                   std::string what);
  static std::function<bool(const std::vector<std::string>&, std::string&)> number(int& out, int lo, int hi,
                                                                                   std::string what);

 private:
  std::vector<OptionRow> rows_;
};

// The engine's options.
struct AppOptions {
  bool headless = false;
  std::string dataDir;   // --data-dir DIR
  std::string assetDir;  // --assets DIR ("" = found at run time)
  uint64_t seed = 0;     // --seed N (0 = from the clock)
  bool seedGiven = false;
  std::string scene;                   // --scene NAME
  std::string script;                  // --script FILE ("-" = standard input)
  long frames = -1;                    // --frames N
  std::string screenshot;              // --screenshot PATH (after the run)
  std::string settings;                // --settings FILE
  std::string language;                // --lang CODE
  std::string gallery;                 // --gallery DIR
  std::vector<std::string> animSheet;  // --anim-sheet NAME ANIMATION OUT
  int width = 1280, height = 720;      // --size WxH (window or offscreen frame)
  bool fullscreen = false;             // --fullscreen
  std::string record;                  // --record FILE: write the session's input and checks
  std::string replay;                  // --replay FILE: play a recording back instead of the player
  bool help = false;
  bool version = false;  // --version: version and asset folder, then quit
};

// The engine's rows, storing into `out`.
void addEngineOptions(OptionTable& table, AppOptions& out);

// The words of argv a recording keeps to start the same game again: every option but those
// about where and how this run happens (window, folders, files, scripts, the seed, which is
// kept on its own).
std::vector<std::string> gameShapingWords(const OptionTable& table, int argc, char** argv);

// Parses argv with the engine's rows only; false with a message for bad input.
bool parseAppOptions(int argc, char** argv, AppOptions& out, std::string& error);

}  // namespace ink
