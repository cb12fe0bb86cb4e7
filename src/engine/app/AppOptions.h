#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace ink {

// Command line of the application.
struct AppOptions {
  bool headless = false;
  std::string dataDir;      // --data-dir DIR
  std::string assetDir;     // --assets DIR ("" = found at run time)
  uint64_t seed = 0;        // --seed N (0 = from the clock)
  bool seedGiven = false;
  std::string scene;        // --scene NAME
  std::string script;       // --script FILE ("-" = standard input)
  long frames = -1;         // --frames N
  std::string screenshot;   // --screenshot PATH (after the run)
  std::string settings;     // --settings FILE
  std::string language;     // --lang CODE
  std::string gallery;      // --gallery DIR
  std::vector<std::string> animSheet;  // --anim-sheet NAME ANIMATION OUT
  int width = 1280, height = 720;      // --size WxH (window or offscreen frame)
  bool fullscreen = false;  // --fullscreen
  int stage = 0;            // --stage N: play stage N (1..61) straight away; 0 = none
  bool hard = false;        // --hard: that stage of the hard series
  bool autoplay = false;    // --autoplay: a bot plays the fighter with the HUD buttons
  int weapon = -1;          // --weapon W: with that weapon (0..9) equipped; -1 = as saved
  bool help = false;
  bool version = false;      // --version: version and asset folder, then quit
};

// Parses argv; returns false with a message for bad input.
bool parseAppOptions(int argc, char** argv, AppOptions& out, std::string& error);
const char* appUsage();

}  // namespace ink
