#pragma once
// Keeps the player's bindings and touch layout as controls.json in the data folder: small and versioned, written
// atomically (temporary file, sync, rename, folder sync). A damaged or hostile file (not JSON,
// too large or too deep, wrong types, numbers out of range) is moved aside with one log line and
// the defaults used; a name the game does not know, or a key two actions share, is repaired
// (that action's defaults) and logged once.
#include <memory>
#include <string>

#include "engine/save/FileSystem.h"

namespace ink {
class Engine;
}

namespace game {

class ControlBindings;
class TouchLayout;

class ControlsStore {
 public:
  static constexpr const char* kFileName = "controls.json";
  static constexpr int kVersion = 2;              // 2: the touch layout (a file of 1 loads the default one)
  static constexpr size_t kMaxBytes = 64 * 1024;  // a full file is about 1 KB
  static constexpr int kMaxDepth = 6;             // root, bindings, action, lists (+ slack)

  // `dataDir` "" keeps the file in memory (headless runs without a data folder).
  explicit ControlsStore(const std::string& dataDir);
  ControlsStore(std::string dataDir, std::shared_ptr<ink::FileSystem> fs);

  // The touch layout load fills and save writes along with the bindings (none: not kept).
  void keepLayout(TouchLayout* layout) { layout_ = layout; }

  // Into `bindings` (and the kept layout): the defaults, then what the file holds that is good.
  void load(ControlBindings& bindings);
  bool save(const ControlBindings& bindings);  // false (logged) when the disk refused

  // The file's text as load reads it; false with `why` when the whole file must be set aside.
  static bool parseInto(const std::string& text, ControlBindings& bindings, std::string& why, std::string& repaired,
                        TouchLayout* layout = nullptr);

  const std::string& path() const { return path_; }
  // Where the last damaged file was moved ("" when none was).
  const std::string& keptAside() const { return keptAside_; }

 private:
  std::string keepAside();

  std::string dir_;
  std::shared_ptr<ink::FileSystem> fs_;
  std::string path_;
  std::string keptAside_;
  TouchLayout* layout_ = nullptr;
};

}  // namespace game
