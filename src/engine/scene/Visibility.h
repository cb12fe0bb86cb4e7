#pragma once

namespace ink {

class GameObject;

// Whether the player can see an object: active in the hierarchy, and its position inside the
// view: the screen for screen-space objects, the camera's view for world ones. A panel parked
// outside the view (as the shop's dialogs are) is not shown. Without a camera service only
// the first test applies.
bool isShownToPlayer(const GameObject& obj);

}  // namespace ink
