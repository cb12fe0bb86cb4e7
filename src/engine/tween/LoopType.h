#pragma once

namespace ink {

// How a looping tween or sequence starts its next repetition.
enum class LoopType {
  Restart,  // jump back to the start value and play forward again
  Yoyo,     // play backward to the start, then forward again (one loop per direction)
};

}  // namespace ink
