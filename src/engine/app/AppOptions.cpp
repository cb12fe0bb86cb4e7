/*
 * Turns argv into stored option values through a table of rows, each pairing a flag with a setter
 * closure that writes into the caller's variables. Parsing finds the row for a word, gathers as
 * many values as the row asks for and passes them to the setter, stopping at the first failure.
 * The usage text and the word filter for recordings read the same rows. The closures hold
 * references, so the target variables must outlive the table.
 */
#include "engine/app/AppOptions.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace ink {

namespace {
using Setter = std::function<bool(const std::vector<std::string>&, std::string&)>;
constexpr std::size_t kHelpColumn = 24;  // where help starts in the usage text
}  // namespace

// Counts blank-separated words: "NAME ANIMATION OUT.png" gives 3, and an empty string gives 0,
// which makes the row a switch.
int OptionRow::arity() const {
  std::istringstream in(words);
  int n = 0;
  for (std::string w; in >> w;) ++n;
  return n;
}

const OptionRow* OptionTable::find(std::string_view flag) const {
  for (const OptionRow& r : rows_)
    if (r.flag == flag || (!r.alias.empty() && r.alias == flag)) return &r;
  return nullptr;
}

// Rows apply as they are met, so a failure leaves the values of earlier options stored.
bool OptionTable::parse(int argc, char** argv, std::string& error) const {
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    const OptionRow* row = find(flag);
    if (!row) {
      error = "unknown option '" + flag + "'";
      return false;
    }
    const int n = row->arity();
    // The last value sits at i + n: a lone --seed with argc 2 gives 2 >= 2 and fails, while a
    // switch has n = 0 and passes.
    if (i + n >= argc) {
      error = row->flag + " needs " + row->words;
      return false;
    }
    std::vector<std::string> values(argv + i + 1, argv + i + 1 + n);
    i += n;
    if (!row->set(values, error)) return false;
  }
  return true;
}

std::string OptionTable::usage() const {
  std::string out = "usage: inkblade [options]\n";
  for (const OptionRow& r : rows_) {
    std::string head = "  " + r.flag + (r.words.empty() ? "" : " " + r.words);
    std::istringstream help(r.help);
    std::string line;
    bool first = true;
    while (std::getline(help, line)) {
      // "  --seed N" is 10 characters and gets 14 spaces to reach column 24. A head of 24 or more
      // leaves no room for a gap, so three spaces follow it instead.
      if (first && head.size() + 1 > kHelpColumn)
        out += head + "   " + line + "\n";
      else
        out += (first ? head : std::string()) + std::string(kHelpColumn - (first ? head.size() : 0), ' ') + line + "\n";
      first = false;
    }
  }
  return out;
}

// Reads v[0] unchecked, so the row's words must name at least one value; parse then supplies it.
Setter OptionTable::text(std::string& out) {
  return [&out](const std::vector<std::string>& v, std::string&) {
    out = v[0];
    return true;
  };
}

Setter OptionTable::words(std::vector<std::string>& out) {
  return [&out](const std::vector<std::string>& v, std::string&) {
    out = v;
    return true;
  };
}

Setter OptionTable::flag(bool& out) {
  return [&out](const std::vector<std::string>&, std::string&) {
    out = true;
    return true;
  };
}

Setter OptionTable::number(long& out, long lo, long hi, std::string what) {
  return [&out, lo, hi, what](const std::vector<std::string>& v, std::string& error) {
    char* end = nullptr;
    const long n = std::strtol(v[0].c_str(), &end, 10);
    // strtol stops at the first character it can't use, so "12x" leaves end on the x and is
    // refused. Empty text needs its own test, because end then already points at the terminator.
    if (v[0].empty() || *end || n < lo || n > hi) {
      error = "needs " + what;
      return false;
    }
    out = n;
    return true;
  };
}

Setter OptionTable::number(int& out, int lo, int hi, std::string what) {
  return [&out, lo, hi, what](const std::vector<std::string>& v, std::string& error) {
    // The range check runs on a local long, so the int changes only on success and the cast loses
    // nothing.
    long n = 0;
    if (!number(n, lo, hi, what)(v, error)) return false;
    out = static_cast<int>(n);
    return true;
  };
}

void addEngineOptions(OptionTable& t, AppOptions& o) {
  // Names the flag in a value's error ("--frames needs a non-negative number").
  auto named = [](std::string flag, Setter set) -> Setter {
    return [flag, set](const std::vector<std::string>& v, std::string& error) {
      if (set(v, error)) return true;
      error = flag + " " + error;
      return false;
    };
  };
  t.add("--help", "", "print this text, then quit", OptionTable::flag(o.help), "-h");
  t.add("--version", "", "print the version and the asset folder in use, then quit", OptionTable::flag(o.version));
  t.add("--headless", "", "run without window or audio device, as fast as possible", OptionTable::flag(o.headless));
  t.add("--data-dir", "DIR", "where the save file and other files live", OptionTable::text(o.dataDir));
  t.add("--assets", "DIR",
        "the game's asset folder (default: found beside the binary,\nin the install's share/inkblade, then in the "
        "source tree)",
        OptionTable::text(o.assetDir));
  t.add("--seed", "N", "random seed", [&o](const std::vector<std::string>& v, std::string& error) {
    char* end = nullptr;
    o.seed = std::strtoull(v[0].c_str(), &end, 10);
    if (v[0].empty() || *end) {
      error = "--seed needs a number";
      return false;
    }
    // Tells an explicit --seed 0 from the default of 0.
    o.seedGiven = true;
    return true;
  });
  t.add("--scene", "NAME", "first scene", OptionTable::text(o.scene));
  t.add("--script", "FILE|-", "run an automation script", OptionTable::text(o.script));
  t.add("--frames", "N", "run N logic steps, then quit",
        named("--frames", OptionTable::number(o.frames, 0, 2147483647L, "a non-negative number")));
  t.add("--screenshot", "PATH", "write the last frame as PNG", OptionTable::text(o.screenshot));
  t.add("--settings", "FILE", "settings over the shipped and user ones", OptionTable::text(o.settings));
  t.add("--lang", "CODE", "force the system language (en, vi, ...)", OptionTable::text(o.language));
  t.add("--size", "WxH", "window or frame size in pixels", [&o](const std::vector<std::string>& v, std::string& error) {
    int w = 0, h = 0;
    char tail = 0;
    // The %c catches trailing text: "1280x720" converts two items, but "1280x720p" converts three
    // and is refused.
    if (std::sscanf(v[0].c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 64 || h < 64 || w > 8192 || h > 8192) {
      error = "--size needs WxH, e.g. 1280x720";
      return false;
    }
    o.width = w;
    o.height = h;
    return true;
  });
  t.add("--fullscreen", "", "start in full screen", OptionTable::flag(o.fullscreen));
  t.add("--gallery", "DIR", "write every sprite, background, effect and a sound table", OptionTable::text(o.gallery));
  t.add("--record", "FILE",
        "write this session's input, what it depends on and a state check\nevery game second to FILE",
        OptionTable::text(o.record));
  t.add("--replay", "FILE",
        "play a recording back instead of the player (exit 1 when it drifts,\n2 for a damaged file)",
        OptionTable::text(o.replay));
  t.add("--anim-sheet", "NAME ANIMATION OUT.png", "contact sheet of an animation", OptionTable::words(o.animSheet));
}

// Walks argv as parse does but runs no setter and passes over unknown words. "--seed 7 --scene
// boss" yields "--scene boss".
std::vector<std::string> gameShapingWords(const OptionTable& table, int argc, char** argv) {
  static const char* const kRunOnly[] = {
      "--help",       "--version",  "--headless", "--data-dir",   "--assets",  "--seed",       "--script", "--frames",
      "--screenshot", "--settings", "--size",     "--fullscreen", "--gallery", "--anim-sheet", "--record", "--replay"};
  std::vector<std::string> out;
  for (int i = 1; i < argc; ++i) {
    const OptionRow* row = table.find(argv[i]);
    if (!row) continue;
    const int n = row->arity();
    bool keep = true;
    // Compares the row's flag, not the typed word, so -h is dropped along with --help. Flags
    // outside the list are kept, so a new option that concerns only the run needs an entry there.
    for (const char* f : kRunOnly) keep = keep && row->flag != f;
    for (int k = 0; k <= n && i + k < argc; ++k)
      if (keep) out.push_back(argv[i + k]);
    i += n;
  }
  return out;
}

bool parseAppOptions(int argc, char** argv, AppOptions& out, std::string& error) {
  OptionTable table;
  addEngineOptions(table, out);
  return table.parse(argc, argv, error);
}

}  // namespace ink
