/*
 * Drives the replay controls through clicks and keys and reads the result from stepsFor(), which
 * passes steps through, doubles them when fast and gives 0 while paused.
 */
#include <gtest/gtest.h>

#include "engine/replay/ReplayViewer.h"

namespace ink {
namespace {

TEST(ReplayViewer, ControlsByClickAndKeySetThePaceAndLeave) {
  const Vec2 screen{1280, 720};
  ReplayViewer v;
  EXPECT_EQ(v.stepsFor(3), 3);
  EXPECT_TRUE(v.click(ReplayViewer::pauseAt(screen), screen));
  EXPECT_TRUE(v.paused());
  EXPECT_EQ(v.stepsFor(3), 0);
  EXPECT_TRUE(v.key("Space"));  // and back
  EXPECT_FALSE(v.paused());
  // One unit inside the button's radius still hits; the leave button is tried one unit outside,
  // which must miss.
  EXPECT_TRUE(v.click(ReplayViewer::fastAt(screen) + Vec2{ReplayViewer::kButtonRadius - 1, 0}, screen));
  EXPECT_TRUE(v.fast());
  EXPECT_EQ(v.stepsFor(3), 6);
  // The key switches fast off again.
  EXPECT_TRUE(v.key("2"));
  EXPECT_EQ(v.stepsFor(1), 1);
  // Beside every control: nothing happens.
  EXPECT_FALSE(v.click({640, 360}, screen));
  EXPECT_FALSE(v.click(ReplayViewer::leaveAt(screen) + Vec2{0, ReplayViewer::kButtonRadius + 1}, screen));
  EXPECT_FALSE(v.key("J"));
  EXPECT_FALSE(v.leaving());
  EXPECT_TRUE(v.click(ReplayViewer::leaveAt(screen), screen));
  EXPECT_TRUE(v.leaving());
}

}  // namespace
}  // namespace ink
