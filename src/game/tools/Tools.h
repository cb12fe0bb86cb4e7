#pragma once
#include <string>

namespace ink {
class Engine;
struct AppOptions;
}  // namespace ink

namespace game {

// Runs the review tool the options ask for (--gallery, --anim-sheet); -1 when none.
int runTool(ink::Engine& engine, const ink::AppOptions& options);

// "Player/4" -> "player/4", "Enemy/12" -> "enemy/12"; skeleton asset names pass through.
std::string skeletonAssetName(const std::string& name);

// Writes every sprite, background (with figures for scale), weather and effect as PNG files
// and a table of every clip and track into dir. Returns 0, or 1 when something failed.
int writeGallery(ink::Engine& engine, const std::string& dir);

}  // namespace game
