#include <cctype>
#include <cstdio>
#include <string>

#include "engine/anim/AnimSheet.h"
#include "engine/anim/SkeletonLibrary.h"
#include "engine/app/AppOptions.h"
#include "engine/app/Engine.h"
#include "game/tools/Tools.h"

namespace game {

// Lower-cases only the part before the first slash, so "Player/Big" becomes "player/Big"; a name
// without a slash is returned as it is.
std::string skeletonAssetName(const std::string& name) {
  size_t slash = name.find('/');
  if (slash == std::string::npos) return name;
  std::string head = name.substr(0, slash);
  for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return head + name.substr(slash);
}

int runTool(ink::Engine& engine, const ink::AppOptions& options) {
  if (!options.gallery.empty()) return writeGallery(engine, options.gallery);
  if (options.animSheet.size() == 3) {
    const std::string asset = skeletonAssetName(options.animSheet[0]);
    auto data = engine.skeletons.get(asset);
    if (!data) {
      std::string why = engine.skeletons.error(asset);
      std::fprintf(stderr, "inkblade: no skeleton '%s'%s%s\n", options.animSheet[0].c_str(), why.empty() ? "" : ": ",
                   why.c_str());
      return 2;
    }
    ink::anim::AnimSheetOptions sheet;
    sheet.assetDir = engine.config().assetDir;
    std::string err = ink::anim::writeAnimSheetPng(*data, options.animSheet[1], options.animSheet[2], 1600, sheet);
    if (!err.empty()) {
      std::fprintf(stderr, "inkblade: %s\n", err.c_str());
      return 2;
    }
    std::printf("wrote %s\n", options.animSheet[2].c_str());
    return 0;
  }
  return -1;
}

}  // namespace game
