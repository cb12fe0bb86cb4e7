#include "game/controls/ControlsModule.h"

#include <memory>

#include "engine/app/Engine.h"
#include "game/controls/ControlBindings.h"
#include "game/controls/ControlsScreen.h"
#include "game/controls/ControlsStore.h"

namespace game {

void installControls(ink::Engine& engine) {
  auto& bindings = engine.own(std::make_unique<ControlBindings>());
  auto& store = engine.own(std::make_unique<ControlsStore>(engine.platform.dataDir()));
  store.load(bindings);
  bindings.applyTo(engine.actions);
  engine.world.setService<ControlBindings>(&bindings);
  engine.world.setService<ControlsStore>(&store);
  engine.world.setService<ink::DeviceMapping>(&engine.devices);
  engine.world.setService<ControlsRoute>(&engine.own(std::make_unique<ControlsRoute>()));
}

}  // namespace game
