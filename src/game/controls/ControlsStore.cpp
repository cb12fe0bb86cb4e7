/*
 * Turns the bindings and touch layout into JSON text and back. load starts from defaults, reads
 * the file through parseInto and moves it aside when parseInto rejects it. Small faults inside a
 * well-formed file are instead collected in `repaired` and logged. save writes the same members
 * that parseInto reads, so a member added to one needs its counterpart in the other. The layout
 * takes part only after keepLayout has given the store a pointer to it.
 */
#include "game/controls/ControlsStore.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/save/MemoryFileSystem.h"
#include "game/controls/ControlActions.h"
#include "game/controls/ControlBindings.h"
#include "game/controls/TouchLayoutJson.h"

namespace game {

using ink::Action;
using nlohmann::json;

namespace {

// A fifth name in one list rejects the whole file, not just that list.
constexpr size_t kMaxNamesPerList = 4;
constexpr int kFirstVersionWithLayout = 2;

// An empty folder name selects storage in memory, so nothing reaches the disk.
std::shared_ptr<ink::FileSystem> fileSystemFor(const std::string& dataDir) {
  if (dataDir.empty()) return std::make_shared<ink::MemoryFileSystem>();
  return ink::MakePosixFileSystem();
}

// Nesting depth of the brackets outside strings: checked before parsing, so a 100k-deep file
// never reaches the parser's recursion.
int nestingDepth(const std::string& text) {
  // `{"a":[{}]}` gives 3. A full file reaches 4 in its bindings: root, bindings, action, list.
  // Brackets inside strings are skipped, and the escape flag keeps a \" from ending the string
  // early.
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"')
      inString = true;
    else if (c == '[' || c == '{')
      deepest = std::max(deepest, ++depth);
    else if (c == ']' || c == '}')
      --depth;
  }
  return deepest;
}

// One list of names: false when it is not a short array of strings.
bool readNames(const json& list, InputKind kind, std::vector<std::string>& out, bool& dropped) {
  // A wrong type or too long a list fails the file, while an unknown name is only left out and
  // flagged through `dropped`, so the good names beside it survive.
  if (!list.is_array() || list.size() > kMaxNamesPerList) return false;
  for (const json& n : list) {
    if (!n.is_string()) return false;
    std::string name = n.get<std::string>();
    bool known = kind == InputKind::Key ? isKnownKeyName(name) : isKnownButtonName(name);
    if (known)
      out.push_back(name);
    else
      dropped = true;
  }
  return true;
}

// Leaves the reserved names to pause and every name to one action; false when it had to
// give up and keep the defaults.
bool consistent(const ControlBindings& b) {
  // Keys and buttons are checked apart, with a fresh `seen` for each kind, so the same name may
  // serve once as a key and once as a button.
  for (InputKind kind : {InputKind::Key, InputKind::Button}) {
    std::vector<std::string> seen;
    for (Action a : rebindableActions()) {
      for (const std::string& n : b.names(a, kind)) {
        bool reserved = kind == InputKind::Key ? isReservedKey(n) : isReservedButton(n);
        if (reserved && a != GameAction::Pause) return false;
        // This also catches a name listed twice under a single action.
        if (std::find(seen.begin(), seen.end(), n) != seen.end()) return false;
        seen.push_back(n);
      }
    }
    // Only pause's first name counts here: a reserved name in second place does not satisfy the
    // check.
    const auto& pause = b.names(GameAction::Pause, kind);
    bool hasReserved =
        !pause.empty() && (kind == InputKind::Key ? isReservedKey(pause[0]) : isReservedButton(pause[0]));
    if (!hasReserved) return false;
  }
  return true;
}

// Both save and readPadFade take the spelling from here, so what is written is what is recognised.
const char* padFadeName(PadFade fade) { return fade == PadFade::Hidden ? "hidden" : "faint"; }

// The buttons' look while a pad is in use: files older than the choice have none (the
// default stays), a name the game does not know is repaired.
bool readPadFade(const json& root, PadFade& out, std::string& why, std::string& repaired) {
  // `out` is left alone when the member is absent or its name unknown, so the caller must set the
  // default beforehand.
  auto it = root.find("padFade");
  if (it == root.end()) return true;
  if (!it->is_string()) return why = "padFade not a string", false;
  const std::string name = it->get<std::string>();
  if (name == padFadeName(PadFade::Faint))
    out = PadFade::Faint;
  else if (name == padFadeName(PadFade::Hidden))
    out = PadFade::Hidden;
  else
    repaired += std::string(repaired.empty() ? "" : ", ") + "padFade";
  return true;
}

}  // namespace

// The folder "/memory" stands in for an empty name, so that path_ is built from a folder in both
// cases.
ControlsStore::ControlsStore(const std::string& dataDir)
    : ControlsStore(dataDir.empty() ? "/memory" : dataDir, fileSystemFor(dataDir)) {}

// path_ is built from dir_ because dataDir has already been moved from; dir_ must therefore stay
// declared before path_ in the class.
ControlsStore::ControlsStore(std::string dataDir, std::shared_ptr<ink::FileSystem> fs)
    : dir_(std::move(dataDir)), fs_(std::move(fs)), path_(dir_ + "/" + kFileName) {}

bool ControlsStore::parseInto(const std::string& text, ControlBindings& bindings, std::string& why,
                              std::string& repaired, TouchLayout* layout) {
  // The depth check has to come before json::parse, which recurses or builds nested values
  // according to the text.
  if (nestingDepth(text) > kMaxDepth) return why = "nested too deep", false;
  // With exceptions turned off, bad text comes back as a discarded value instead of throwing.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) return why = "not JSON", false;
  if (!root.is_object()) return why = "not an object", false;
  // With kVersion at 2, the values 0, 3 and 1.5 are all refused, as is a version written as a
  // string.
  auto version = root.find("version");
  if (version == root.end() || !version->is_number_integer() || version->get<long long>() < 1 ||
      version->get<long long>() > kVersion)
    return why = "version missing or not 1.." + std::to_string(kVersion), false;
  PadFade padFade = PadFade::Faint;
  if (!readPadFade(root, padFade, why, repaired)) return false;
  // Set before the bindings are looked at, so a file without a "bindings" member still keeps its
  // padFade choice.
  bindings.padFade = padFade;
  // Files before the layout was kept load with the default one.
  if (auto member = root.find("layout");
      layout && member != root.end() && version->get<long long>() >= kFirstVersionWithLayout)
    readTouchLayout(*member, *layout, repaired);
  auto list = root.find("bindings");
  if (list == root.end()) return true;
  if (!list->is_object()) return why = "bindings not an object", false;
  // Names are gathered in a separate object, and the caller's bindings are replaced only once the
  // whole list has been read and checked.
  ControlBindings read;
  for (auto it = list->begin(); it != list->end(); ++it) {
    Action action = GameAction::Count;
    for (Action a : rebindableActions())
      if (it.key() == actionName(a)) action = a;
    // An unknown action holding an object is skipped and noted as repaired; a value that is not an
    // object fails the file, whatever its action is called.
    if (action == GameAction::Count || !it->is_object()) {
      if (!it->is_object()) return why = "binding " + it.key() + " not an object", false;
      repaired += (repaired.empty() ? "" : ", ") + it.key();
      continue;
    }
    for (InputKind kind : {InputKind::Key, InputKind::Button}) {
      auto names = it->find(kind == InputKind::Key ? "keys" : "buttons");
      if (names == it->end()) continue;
      std::vector<std::string> good;
      bool dropped = false;
      if (!readNames(*names, kind, good, dropped)) return why = it.key() + " names not a short list of strings", false;
      // When one of two names is unknown, the other is still used and the action is noted. When
      // none is left, setNames is not called and the action keeps what `read` started with.
      if (dropped || good.empty()) repaired += (repaired.empty() ? "" : ", ") + it.key();
      if (!good.empty()) read.setNames(action, kind, std::move(good));
    }
  }
  // Checked after merging, because a name from the file can also clash with one held by an action
  // the file does not list. One clash resets all the actions, since no single one can be blamed.
  if (!consistent(read)) {
    repaired += std::string(repaired.empty() ? "" : ", ") + "shared keys (all defaults)";
    read.resetToDefaults();
  }
  // `read` never received the file's padFade, so without this line the assignment below would
  // overwrite the choice made above.
  read.padFade = padFade;
  bindings = read;
  return true;
}

void ControlsStore::load(ControlBindings& bindings) {
  bindings.resetToDefaults();
  bindings.padFade = PadFade::Faint;
  if (layout_) *layout_ = TouchLayout();
  keptAside_.clear();
  // A missing file is the normal first run: defaults stay and nothing is logged.
  if (!fs_->exists(path_)) return;
  std::optional<std::string> text = fs_->readFile(path_, kMaxBytes);
  std::string why, repaired;
  if (!text) why = "unreadable or over " + std::to_string(kMaxBytes) + " bytes";
  if (text && parseInto(*text, bindings, why, repaired, layout_)) {
    if (!repaired.empty()) ink::logLine("controls: " + path_ + ": repaired with defaults: " + repaired);
    return;
  }
  // parseInto may have set padFade and filled the layout before it failed, so everything is put
  // back to defaults a second time.
  bindings.resetToDefaults();
  bindings.padFade = PadFade::Faint;
  if (layout_) *layout_ = TouchLayout();
  std::string aside = keepAside();
  ink::logLine("controls: " + path_ + " is damaged (" + why + "); kept as " + aside + ", defaults used");
}

std::string ControlsStore::keepAside() {
  std::string aside = path_ + ".damaged";
  // Tries controls.json.damaged, then .damaged.2, .damaged.3 and so on, so earlier copies are
  // kept; the search ends at .damaged.99.
  for (int n = 2; fs_->exists(aside) && n < 100; ++n) aside = path_ + ".damaged." + std::to_string(n);
  if (!fs_->rename(path_, aside) || !fs_->syncDirectory(dir_)) aside = "(could not move it)";
  keptAside_ = aside;
  return aside;
}

bool ControlsStore::save(const ControlBindings& bindings) {
  json root = {{"version", kVersion}, {"padFade", padFadeName(bindings.padFade)}, {"bindings", json::object()}};
  for (Action a : rebindableActions())
    root["bindings"][actionName(a)] = {{"keys", bindings.names(a, InputKind::Key)},
                                       {"buttons", bindings.names(a, InputKind::Button)}};
  if (layout_) root["layout"] = touchLayoutJson(*layout_);
  std::string text = root.dump(2) + "\n";
  // `step` names the first step that failed and, once set, makes the later ones skip. The old file
  // is not replaced until the temporary one is written, synced and closed, so a failure before the
  // rename leaves the old one in place.
  std::string temp = path_ + ".tmp", step;
  if (!fs_->createDirectories(dir_)) step = "create folder";
  auto file = step.empty() ? fs_->openForWrite(temp) : nullptr;
  if (step.empty() && !file) step = "open";
  if (step.empty() && !(file->write(text) && file->flush() && file->sync() && file->close())) step = "write";
  if (step.empty() && !fs_->rename(temp, path_)) step = "rename";
  // Syncing the folder makes the rename itself last through a power cut.
  if (step.empty() && !fs_->syncDirectory(dir_)) step = "folder sync";
  if (step.empty()) return true;
  ink::logLine("controls: cannot write " + path_ + " (" + step + " failed)");
  return false;
}

}  // namespace game
