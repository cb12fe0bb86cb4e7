// Feeds arbitrary bytes to the controls-file loader and checks that whatever it accepts is a
// consistent table (Esc and Start with pause, no key shared) and a touch layout that repairs to
// fit 16:9, 4:3 and 21:9, both surviving a save and a reload.
// Most inputs land on the defaults, whose round trip is the same every time: it is checked once
// at start, and each run saves and reloads only a table that differs from them (the round trip
// of two JSON documents under the sanitizers cost four fifths of every run).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/save/MemoryFileSystem.h"
#include "game/controls/ControlActions.h"
#include "game/controls/ControlBindings.h"
#include "game/controls/ControlsStore.h"
#include "game/controls/TouchLayout.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckConsistent(const game::ControlBindings& b) {
  for (game::InputKind kind : {game::InputKind::Key, game::InputKind::Button}) {
    Check(!b.names(game::GameAction::Pause, kind).empty());
    for (ink::Action a : game::rebindableActions())
      for (const std::string& n : b.names(a, kind)) Check(b.holder(kind, n) == a);
  }
}

// Whatever layout was read is brought within the limits of each aspect by its repair.
void CheckRepairs(const game::TouchLayout& layout) {
  for (ink::Vec2 screen : {ink::Vec2{1280, 720}, ink::Vec2{960, 720}, ink::Vec2{1680, 720}}) {
    game::TouchLayout shown = layout;
    const game::TouchLimits limits = game::TouchLimits::of(screen, 0, 0);
    shown.repair(limits);
    Check(shown.fits(limits));
  }
}

// Saves `bindings` and the store's layout and reads them back through a fresh store on the same
// files.
void CheckRoundTrip(const std::shared_ptr<ink::MemoryFileSystem>& fs, game::ControlsStore& store,
                    const game::ControlBindings& bindings, const game::TouchLayout& layout) {
  Check(store.save(bindings));
  game::ControlBindings again;
  game::TouchLayout layoutAgain = game::TouchLayout::leftHanded();
  game::ControlsStore reread(std::string("/data"), fs);
  reread.keepLayout(&layoutAgain);
  reread.load(again);
  Check(layoutAgain == layout);
  Check(again.rows().size() == bindings.rows().size());
  for (size_t i = 0; i < again.rows().size(); ++i) {
    Check(again.rows()[i].keys == bindings.rows()[i].keys);
    Check(again.rows()[i].buttons == bindings.rows()[i].buttons);
  }
}

bool DefaultsRoundTrip() {
  auto fs = std::make_shared<ink::MemoryFileSystem>();
  game::ControlsStore store("/data", fs);
  game::ControlBindings defaults;
  game::TouchLayout layout;
  store.keepLayout(&layout);
  CheckRoundTrip(fs, store, defaults, layout);
  CheckRepairs(layout);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    ink::setLogSink([](std::string_view) {});
    return true;
  }();
  static const bool defaultsChecked = DefaultsRoundTrip();
  (void)quiet;
  (void)defaultsChecked;
  std::string text(reinterpret_cast<const char*>(data), size);

  auto fs = std::make_shared<ink::MemoryFileSystem>();
  {
    auto f = fs->openForWrite("/data/controls.json");
    Check(f && f->write(text) && f->close());
  }
  game::ControlBindings bindings;
  game::TouchLayout layout;
  game::ControlsStore store("/data", fs);
  store.keepLayout(&layout);
  store.load(bindings);
  CheckConsistent(bindings);
  const bool defaultLayout = layout == game::TouchLayout();
  if (!defaultLayout) CheckRepairs(layout);
  // Refused files are kept whole; accepted ones come back the same after a save.
  if (!store.keptAside().empty()) Check(fs->readFile(store.keptAside(), 1 << 20).value_or("") == text);
  if (!bindings.isDefault() || !defaultLayout) CheckRoundTrip(fs, store, bindings, layout);
  return 0;
}
