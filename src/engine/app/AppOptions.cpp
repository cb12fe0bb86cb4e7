/*
 * Holds the usage text and turns the command line into AppOptions. The arguments are read once
 * from left to right: an option with a value moves the index past it, and a repeated option
 * overwrites what it set before. The first bad argument ends the parse with false and a message,
 * leaving earlier options already stored. Whether options fit together is decided in runApp.
 */
#include "engine/app/AppOptions.h"

#include <cstdlib>
#include <cstring>

namespace ink {

const char* appUsage() {
  return "usage: inkblade [options]\n"
         "  --version             print the version and the asset folder in use, then quit\n"
         "  --headless            run without window or audio device, as fast as possible\n"
         "  --data-dir DIR        where the save file and other files live\n"
         "  --assets DIR          the game's asset folder (default: found beside the binary,\n"
         "                        in the install's share/inkblade, then in the source tree)\n"
         "  --seed N              random seed\n"
         "  --scene NAME          first scene\n"
         "  --script FILE|-       run an automation script\n"
         "  --frames N            run N logic steps, then quit\n"
         "  --screenshot PATH     write the last frame as PNG\n"
         "  --settings FILE       settings over the shipped and user ones\n"
         "  --lang CODE           force the system language (en, vi, ...)\n"
         "  --size WxH            window or frame size in pixels\n"
         "  --fullscreen          start in full screen\n"
         "  --gallery DIR         write every sprite, background, effect and a sound table\n"
         "  --anim-sheet NAME ANIMATION OUT.png   contact sheet of an animation\n"
         "  --stage N             play stage N (1-60, 61 endless) straight from the start\n"
         "  --hard                with --stage: the hard series\n"
         "  --weapon W            with --stage: weapon W (0-9) equipped\n"
         "  --autoplay            a bot plays the fighter (headless: prints the stage's result)\n";
}

bool parseAppOptions(int argc, char** argv, AppOptions& o, std::string& error) {
  // Takes `i` by reference so that the loop skips the value: for `--seed 7` with i at 1 it returns
  // argv[2] and leaves i at 2. The next argument is taken whatever it looks like, so `--scene
  // --headless` names a scene "--headless". On null the error is already set, and the branches
  // just return false.
  auto value = [&](int& i, const char* flag) -> const char* {
    if (i + 1 >= argc) {
      error = std::string(flag) + " needs a value";
      return nullptr;
    }
    return argv[++i];
  };
  // Starts at 1 because argv[0] is the program's name.
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    const char* v = nullptr;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--data-dir") {
      if (!(v = value(i, "--data-dir"))) return false;
      o.dataDir = v;
    } else if (a == "--assets") {
      if (!(v = value(i, "--assets"))) return false;
      o.assetDir = v;
    } else if (a == "--seed") {
      if (!(v = value(i, "--seed"))) return false;
      char* end = nullptr;
      o.seed = std::strtoull(v, &end, 10);
      // strtoull stops at the first character it cannot use, so for `12a` end points at the `a`
      // and the value is refused.
      if (*end) {
        error = "--seed needs a number";
        return false;
      }
      o.seedGiven = true;
    } else if (a == "--scene") {
      if (!(v = value(i, "--scene"))) return false;
      o.scene = v;
    } else if (a == "--script") {
      if (!(v = value(i, "--script"))) return false;
      o.script = v;
    } else if (a == "--frames") {
      if (!(v = value(i, "--frames"))) return false;
      char* end = nullptr;
      o.frames = std::strtol(v, &end, 10);
      // Negative counts are refused because runApp and runHeadless read a value below 0 as
      // --frames not being given.
      if (*end || o.frames < 0) {
        error = "--frames needs a non-negative number";
        return false;
      }
    } else if (a == "--screenshot") {
      if (!(v = value(i, "--screenshot"))) return false;
      o.screenshot = v;
    } else if (a == "--settings") {
      if (!(v = value(i, "--settings"))) return false;
      o.settings = v;
    } else if (a == "--lang") {
      if (!(v = value(i, "--lang"))) return false;
      o.language = v;
    } else if (a == "--gallery") {
      if (!(v = value(i, "--gallery"))) return false;
      o.gallery = v;
    } else if (a == "--size") {
      if (!(v = value(i, "--size"))) return false;
      // Both numbers must be read, so `1280` alone is refused. Each side may be from 64 to 8192,
      // with both ends included.
      if (std::sscanf(v, "%dx%d", &o.width, &o.height) != 2 || o.width < 64 || o.height < 64 ||
          o.width > 8192 || o.height > 8192) {
        error = "--size needs WxH, e.g. 1280x720";
        return false;
      }
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--hard") {
      o.hard = true;
    } else if (a == "--stage" || a == "--weapon") {
      // The two options share one branch; passing `a` on makes a missing value be reported under
      // the flag that was typed.
      if (!(v = value(i, a.c_str()))) return false;
      char* end = nullptr;
      long n = std::strtol(v, &end, 10);
      bool stage = a == "--stage";
      // The bounds depend on the flag: 1 to 61 for a stage, 0 to 9 for a weapon. `--stage 0` is
      // refused while `--weapon 0` is accepted.
      if (*end || n < (stage ? 1 : 0) || n > (stage ? 61 : 9)) {
        error = stage ? "--stage needs a stage from 1 to 61" : "--weapon needs a weapon from 0 to 9";
        return false;
      }
      (stage ? o.stage : o.weapon) = static_cast<int>(n);
    } else if (a == "--anim-sheet") {
      // i + 3 is the index of the last value. With the flag at 1, an argc of 5 is enough and an
      // argc of 4 is refused.
      if (i + 3 >= argc) {
        error = "--anim-sheet needs NAME ANIMATION OUT.png";
        return false;
      }
      o.animSheet = {argv[i + 1], argv[i + 2], argv[i + 3]};
      // Steps over the three values, which would otherwise be read as options themselves.
      i += 3;
    } else {
      // There are no positional arguments, so a bare word ends up here as well.
      error = "unknown option '" + a + "'";
      return false;
    }
  }
  return true;
}

}  // namespace ink
