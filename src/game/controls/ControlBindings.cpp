/*
 * Keeps the player's copy of the binding table and changes it one name at a time. A rebind checks
 * the name, finds which rebindable action holds it and trades names between the two rows,
 * reporting what happened in a RebindResult. Changes stay in this table until applyTo copies it to
 * the router, so callers apply and save after a change.
 */
#include "game/controls/ControlBindings.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/ActionRouter.h"
#include "game/controls/ControlActions.h"

namespace game {

using ink::Action;

namespace {

std::vector<std::string>& listOf(ink::KeyBinding& b, InputKind kind) {
  return kind == InputKind::Key ? b.keys : b.buttons;
}

bool reserved(InputKind kind, const std::string& name) {
  return kind == InputKind::Key ? isReservedKey(name) : isReservedButton(name);
}

bool known(InputKind kind, const std::string& name) {
  return kind == InputKind::Key ? isKnownKeyName(name) : isKnownButtonName(name);
}

bool rebindable(Action a) {
  const auto& list = rebindableActions();
  return std::find(list.begin(), list.end(), a) != list.end();
}

}  // namespace

ControlBindings::ControlBindings() { resetToDefaults(); }

void ControlBindings::resetToDefaults() { rows_ = defaultControlBindings(); }

ink::KeyBinding& ControlBindings::row(Action a) {
  // Reuses the const lookup; casting const away is allowed because this object is not const here.
  return const_cast<ink::KeyBinding&>(static_cast<const ControlBindings*>(this)->row(a));
}

const ink::KeyBinding& ControlBindings::row(Action a) const {
  for (const ink::KeyBinding& b : rows_)
    if (b.action == a) return b;
  // The rows come from the defaults and none is removed here, so this is reached only with an id
  // that has no row, such as Count.
  throw std::logic_error(std::string("controls: no binding row for ") + actionName(a));
}

const std::vector<std::string>& ControlBindings::names(Action a, InputKind kind) const {
  return kind == InputKind::Key ? row(a).keys : row(a).buttons;
}

void ControlBindings::setNames(Action a, InputKind kind, std::vector<std::string> names) {
  listOf(row(a), kind) = std::move(names);
}

Action ControlBindings::holder(InputKind kind, const std::string& name) const {
  // Only rebindable actions are searched, so pad "b" is reported as Slide's although Back lists it
  // too.
  for (Action a : rebindableActions()) {
    const auto& list = names(a, kind);
    if (std::find(list.begin(), list.end(), name) != list.end()) return a;
  }
  return GameAction::Count;
}

RebindResult ControlBindings::rebind(Action a, InputKind kind, const std::string& name) {
  RebindResult result;
  if (!rebindable(a) || !known(kind, name)) {
    result.outcome = RebindResult::Outcome::Refused;
    result.reason = "unknown";
    return result;
  }
  std::vector<std::string>& mine = listOf(row(a), kind);
  if (reserved(kind, name)) {
    if (a != GameAction::Pause) {
      result.outcome = RebindResult::Outcome::Refused;
      result.reason = "reserved";
    }
    return result;  // pause holds it already
  }
  // Pause keeps Esc / Start first; the player's own choice sits beside it.
  const size_t slot = a == GameAction::Pause ? 1 : 0;
  // Empty when Pause has no second name yet, as with the default key list of just "Escape".
  std::string old = mine.size() > slot ? mine[slot] : "";
  if (old == name) return result;
  Action other = holder(kind, name);
  if (other != GameAction::Count && other != a) {
    std::vector<std::string>& theirs = listOf(row(other), kind);
    auto at = std::find(theirs.begin(), theirs.end(), name);
    // Attack on J taking K from Skill1 puts J where K was. With no old name to hand over, or one
    // the other action already has, that action just loses the name.
    if (!old.empty() && std::find(theirs.begin(), theirs.end(), old) == theirs.end())
      *at = old;
    else
      theirs.erase(at);
    result.outcome = RebindResult::Outcome::Swapped;
    result.other = other;
  }
  // Drops a copy elsewhere in this action's own list, so it never holds the name twice. The list
  // may shrink, hence the new size check.
  mine.erase(std::remove(mine.begin(), mine.end(), name), mine.end());
  if (mine.size() > slot)
    mine[slot] = name;
  else
    mine.push_back(name);
  return result;
}

bool ControlBindings::isDefault() const {
  const auto& defaults = defaultControlBindings();
  // Comparing by index works because rows_ starts as a copy of the defaults and only the names
  // inside its rows change. padFade is not considered.
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].keys != defaults[i].keys || rows_[i].buttons != defaults[i].buttons) return false;
  return true;
}

void ControlBindings::applyTo(ink::ActionRouter& router) const { router.table().set(rows_); }

std::string displayName(InputKind kind, const std::string& name) {
  if (kind == InputKind::Button) return padGlyph(name);
  if (name == "Escape") return "Esc";
  return name;
}

}  // namespace game
