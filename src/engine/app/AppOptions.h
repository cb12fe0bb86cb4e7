#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace ink {

// Command line of the application.
struct AppOptions {
  bool headless = false;
  std::string dataDir;      // --data-dir DIR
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
  bool help = false;
};

// Parses argv; returns false with a message for bad input.
bool parseAppOptions(int argc, char** argv, AppOptions& out, std::string& error);
const char* appUsage();

}  // namespace ink
