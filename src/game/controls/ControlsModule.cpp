/*
 * Sets up the controls at start: it creates the bindings, their store and the touch layout, loads
 * what was saved, passes the table to the input devices and publishes the objects as world
 * services. It then exposes them to scripts, along with the devices and the two on-screen classes.
 * Script operations go through the same ControlBindings methods as the controls screen, and those
 * that change the bindings apply or save the result themselves. The registered functions hold
 * references to the objects, which the engine owns.
 */
#include "game/controls/ControlsModule.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/scene/TextMesh.h"
#include "engine/script/ScriptRegistry.h"
#include "game/controls/ControlActions.h"
#include "game/controls/ControlBindings.h"
#include "game/controls/ControlsScreen.h"
#include "game/controls/ControlsStore.h"
#include "game/controls/PadHud.h"
#include "game/controls/TouchLayout.h"

namespace game {

namespace {

using ink::GlobalField;

// Gives "A,Left" for walk left's default keys and an empty string for an action with none.
std::string joinedNames(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ",") + n;
  return out;
}

const char* deviceName(ink::InputDevice d) {
  // A device that is neither pad nor keyboard reads as "Touch".
  return d == ink::InputDevice::Pad ? "Pad" : (d == ink::InputDevice::Keyboard ? "Keyboard" : "Touch");
}

// "ControlBindings.Attack.keys", "call ControlBindings.rebind Attack button x": what the
// controls screen does, with the devices and controls.json following as they do for it.
void RegisterBindings(ink::Engine& engine, ControlBindings& bindings, ControlsStore& store) {
  ink::ScriptRegistry& reg = engine.registry;
  // Each getter captures the action by value, since the loop variable is gone by the time a script
  // reads the field. The bindings are captured by reference, so a read shows the current names.
  for (ink::Action a : rebindableActions()) {
    const std::string name = std::string("ControlBindings.") + actionName(a);
    // The second function is the setter; leaving it empty means names change only through the
    // rebind operation, with its checks and swaps.
    reg.global(name + ".keys",
               GlobalField{[&bindings, a] { return joinedNames(bindings.names(a, InputKind::Key)); }, {}});
    reg.global(name + ".buttons",
               GlobalField{[&bindings, a] { return joinedNames(bindings.names(a, InputKind::Button)); }, {}});
  }
  reg.global("ControlBindings.isDefault",
             GlobalField{[&bindings] { return ink::formatValue(bindings.isDefault()); }, {}});
  reg.global("ControlBindings.padFade",
             GlobalField{[&bindings] { return std::string(bindings.padFade == PadFade::Hidden ? "hidden" : "faint"); },
                         [&bindings, &store](const std::string& v) {
                           // Any other word is turned down before the bindings or the saved file
                           // are touched.
                           if (v != "faint" && v != "hidden") return false;
                           bindings.padFade = v == "hidden" ? PadFade::Hidden : PadFade::Faint;
                           // Saving is enough here: the fade choice is not part of the table that
                           // applyTo hands to the router.
                           store.save(bindings);
                           return true;
                         }});
  // Captured by copy in the operations below, because this local is gone when they run; the
  // references inside it still lead to the engine's own objects.
  auto keep = [&engine, &bindings, &store] {
    bindings.applyTo(engine.actions);
    store.save(bindings);
  };
  reg.globalOp("ControlBindings.rebind", [&bindings, keep](const ink::ScriptArgs& args) {
    // The first argument is matched against the action names, so an unknown action changes nothing
    // and saves nothing.
    for (ink::Action a : rebindableActions())
      if (args.s(0) == actionName(a)) {
        // Only the word "button" selects the pad; any other second argument means a key. The
        // outcome is not passed back, so a script checks the ".keys" or ".buttons" field to see
        // whether the name was taken.
        bindings.rebind(a, args.s(1) == "button" ? InputKind::Button : InputKind::Key, args.s(2));
        keep();
      }
  });
  reg.globalOp("ControlBindings.resetToDefaults", [&bindings, keep](const ink::ScriptArgs&) {
    bindings.resetToDefaults();
    keep();
  });
  reg.global("ControlsStore.path", GlobalField{[&store] { return store.path(); }, {}});
  reg.global("ControlsStore.keptAside", GlobalField{[&store] { return store.keptAside(); }, {}});
  reg.globalOp("ControlsStore.save", [&bindings, &store](const ink::ScriptArgs&) { store.save(bindings); });
}

// The devices as the window feeds them: "call Devices.padButton 1 x true".
void RegisterDevices(ink::Engine& engine) {
  ink::ScriptRegistry& reg = engine.registry;
  // These operations call the same DeviceMapping the engine uses, so a scripted press goes through
  // the current bindings. Press and release are separate calls, told apart by the last argument.
  ink::DeviceMapping& d = engine.devices;
  reg.global("Devices.lastDevice",
             GlobalField{[&engine] { return std::string(deviceName(engine.actions.lastDevice())); }, {}});
  reg.global("Devices.padsConnected", GlobalField{[&d] { return ink::formatValue(d.padsConnected()); }, {}});
  reg.globalOp("Devices.key", [&d](const ink::ScriptArgs& a) { d.key(a.s(0), a.b(1)); });
  reg.globalOp("Devices.padButton", [&d](const ink::ScriptArgs& a) { d.padButton(a.i(0), a.s(1), a.b(2)); });
  reg.globalOp("Devices.stickX", [&d](const ink::ScriptArgs& a) { d.stickX(a.i(0), a.f(1)); });
  reg.globalOp("Devices.padAdded", [&d](const ink::ScriptArgs& a) { d.padAdded(a.i(0)); });
  reg.globalOp("Devices.padRemoved", [&d](const ink::ScriptArgs& a) { d.padRemoved(a.i(0)); });
}

void RegisterScreens(ink::ScriptRegistry& reg) {
  // The strings are the names scripts use, so renaming a member in C++ need not change them.
  reg.cls<ControlsScreen>("ControlsScreen")
      .field("rows", &ControlsScreen::rows)
      .field("texhMeshKeys", &ControlsScreen::texhMeshKeys)
      .field("texhMeshPads", &ControlsScreen::texhMeshPads)
      .field("texhMeshPadFade", &ControlsScreen::texhMeshPadFade)
      .field("texhMeshStatus", &ControlsScreen::texhMeshStatus)
      .field("cursor", &ControlsScreen::cursor)
      .field("selected", &ControlsScreen::selected)
      .field("listening", &ControlsScreen::listening)
      .field("closes", &ControlsScreen::closes)
      .op("OnclickRow", &ControlsScreen::OnclickRow)
      .op("OnclickReset", &ControlsScreen::OnclickReset)
      .op("OnclickPadFade", &ControlsScreen::OnclickPadFade)
      .op("OnclickBack", &ControlsScreen::OnclickBack)
      .op("Refresh", &ControlsScreen::Refresh);
  // The last three fields are worked out by PadHud's methods, so they are given as reading
  // functions instead of member pointers.
  reg.cls<PadHud>("PadHud")
      .field("buttons", &PadHud::buttons)
      .field("faint", &PadHud::faint)
      .field("easeSeconds", &PadHud::easeSeconds)
      .field("opacity", [](PadHud& p) { return ink::formatValue(p.opacity()); })
      .field("padInUse", [](PadHud& p) { return ink::formatValue(p.padInUse()); })
      .field("glyphs", [](PadHud& p) { return p.glyphsShown(); });
}

}  // namespace

void installControls(ink::Engine& engine) {
  // Ownership moves to the engine while the references stay here for the services and script
  // functions. ControlBindings starts out with the defaults, which stand for whatever load does
  // not replace.
  auto& bindings = engine.own(std::make_unique<ControlBindings>());
  auto& store = engine.own(std::make_unique<ControlsStore>(engine.platform.dataDir()));
  auto& layout = engine.own(std::make_unique<TouchLayout>());
  // Comes before load, so the store already has the layout when it reads the file.
  store.keepLayout(&layout);
  store.load(bindings);
  // Must follow load, or the devices would run on the defaults until the next change.
  bindings.applyTo(engine.actions);
  engine.world.setService<ControlBindings>(&bindings);
  engine.world.setService<ControlsStore>(&store);
  engine.world.setService<TouchLayout>(&layout);
  engine.world.setService<ink::DeviceMapping>(&engine.devices);
  // Remembers which scene the controls screen goes back to; the screen reads it through the
  // service.
  auto& route = engine.own(std::make_unique<ControlsRoute>());
  engine.world.setService<ControlsRoute>(&route);
  engine.registry.global("ControlsRoute.from", ink::valueField(route.from));
  RegisterBindings(engine, bindings, store);
  RegisterDevices(engine);
  RegisterScreens(engine.registry);
}

}  // namespace game
