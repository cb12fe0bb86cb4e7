#pragma once
// The training room's screen pieces: the setup panel with its choices, the corner buttons
// (setup, back to the map) and the readouts with the chaining bar under the fighter.
namespace ink {
class GameObject;
}

namespace game {

class TrainingController;
class TrainingReadouts;

void BuildTrainingPanel(ink::GameObject& canvas, TrainingController& room);
void BuildTrainingReadouts(ink::GameObject& canvas, TrainingReadouts& readouts);

}  // namespace game
