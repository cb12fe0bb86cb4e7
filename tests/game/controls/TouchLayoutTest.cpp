#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/controls/TouchLayout.h"

namespace game {
namespace {

using ink::Vec2;

constexpr Vec2 kWide{1280, 720}, kNarrow{960, 720}, kUltra{1680, 720};

TouchLimits on(Vec2 screen) { return TouchLimits::of(screen, 0, 0); }

int index(const char* name) {
  const int i = touchButtonIndex(name);
  EXPECT_GE(i, 0) << name;
  return i;
}

TEST(TouchLayout, DefaultAndLeftHandedFitAtEveryAspect) {
  for (Vec2 screen : {kWide, kNarrow, kUltra}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)));
    EXPECT_TRUE(TouchLayout().fits(on(screen)));
    EXPECT_TRUE(TouchLayout::leftHanded().fits(on(screen)));
  }
}

// Walking goes to the right, fighting to the left, each button the mirror of its default
// place (the two arrows trade theirs, so left stays left of right); the stage corner (potions,
// speed, pause) keeps its side, the fighter's bars hold the other.
TEST(TouchLayout, LeftHandedMirrorsWalkingAndFighting) {
  const TouchLayout normal, left = TouchLayout::leftHanded();
  const std::pair<const char*, const char*> mirrors[] = {{"Left", "Right"},    {"Right", "Left"},
                                                         {"Attack", "Attack"}, {"Skill1", "Skill1"},
                                                         {"Skill2", "Skill2"}, {"Slide", "Slide"}};
  for (Vec2 screen : {kWide, kNarrow, kUltra}) {
    for (const auto& [name, of] : mirrors) {
      SCOPED_TRACE(name);
      const Vec2 a = normal.centre(index(of), screen), b = left.centre(index(name), screen);
      EXPECT_FLOAT_EQ(b.x, screen.x - a.x);
      EXPECT_FLOAT_EQ(b.y, a.y);
      EXPECT_EQ(left.place(index(name)).size, normal.place(index(name)).size);
    }
    for (const char* name : {"HelpHealth", "HelpBigHealth", "Speed", "Pause"})
      EXPECT_EQ(left.centre(index(name), screen), normal.centre(index(name), screen)) << name;
  }
  EXPECT_GT(left.centre(index("Left"), kWide).x, kWide.x / 2);
  EXPECT_LT(left.centre(index("Left"), kWide).x, left.centre(index("Right"), kWide).x);
  EXPECT_LT(left.centre(index("Attack"), kWide).x, kWide.x / 2);
}

// Each attempt goes as far as the limit and no farther.
TEST(TouchLayout, MovesAndResizesStopAtTheLimits) {
  struct Case {
    const char* what;
    const char* button;
    std::vector<Vec2> path;  // the centre dragged through these points
    float resizeTo;          // 0: no resize
    TouchLayout::Stop stop;
    Vec2 centre;  // where it ends, design px on 1280x720
    float size;
  };
  const Case cases[] = {
      {"free move", "Left", {{104, 400}, {400, 400}}, 0, TouchLayout::Stop::None, {400, 400}, 150},
      {"off the left edge", "Left", {{-50, 104}}, 0, TouchLayout::Stop::Edge, {75, 104}, 150},
      {"off the top", "Left", {{104, 900}}, 0, TouchLayout::Stop::Edge, {104, 645}, 150},
      {"into the right button", "Left", {{400, 104}}, 0, TouchLayout::Stop::Button, {128, 104}, 150},
      {"toward a spot another button holds", "Skill1", {{100, 92}}, 0, TouchLayout::Stop::Button, {415, 92}, 124},
      {"to a free spot past a button", "Left", {{600, 104}}, 0, TouchLayout::Stop::None, {600, 104}, 150},
      {"along a wall, the free axis moves", "Left", {{-50, 300}}, 0, TouchLayout::Stop::Edge, {75, 300}, 150},
      {"shrunk below 10 mm", "Attack", {}, 20, TouchLayout::Stop::Size, {1144, 132}, 100},
      {"grown past the largest", "Left", {{104, 400}, {400, 400}}, 900, TouchLayout::Stop::Size, {400, 400}, 300},
      {"grown into the next button", "Left", {}, 250, TouchLayout::Stop::Button, {104, 104}, 198},
      {"grown off the left edge", "Left", {{100, 400}}, 250, TouchLayout::Stop::Edge, {100, 400}, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TouchLayout l;
    const TouchLimits limits = on(kWide);
    const int i = index(c.button);
    TouchLayout::Stop stop = TouchLayout::Stop::None;
    for (Vec2 to : c.path) stop = l.moveTo(i, to, limits);
    if (c.resizeTo > 0) stop = l.resize(i, c.resizeTo, limits);
    EXPECT_EQ(stop, c.stop);
    EXPECT_EQ(l.centre(i, kWide), c.centre);
    EXPECT_EQ(l.place(i).size, c.size);
    EXPECT_TRUE(l.fits(limits));
  }
}

// 10 mm in design pixels: from the display's density where it is known, else a 72 mm tall phone.
TEST(TouchLayout, SizeFloorIsTenMillimetres) {
  EXPECT_FLOAT_EQ(TouchLimits::of(kWide, 0, 0).minSize, 100.0f);
  // A 96 dpi desktop window 720 pixels tall is 190.5 mm: 10 mm are 37.8 design px.
  EXPECT_NEAR(TouchLimits::of(kWide, 720, 96).minSize, 37.8f, 0.05f);
  // A phone 1080 pixels tall at 400 dpi is 68.6 mm.
  EXPECT_NEAR(TouchLimits::of(kUltra, 1080, 400).minSize, 105.0f, 0.05f);
}

TEST(TouchLayout, RepairBringsDamagedPlacesWithinTheLimits) {
  struct Case {
    const char* what;
    TouchPlace place;  // given to "Attack"
    std::vector<std::string> changed;
  };
  const Case cases[] = {
      {"off screen", {{1, 0}, {400, -900}, 196}, {"Attack"}},
      {"too small", {{1, 0}, {-136, 132}, 10}, {"Attack"}},
      {"too big", {{1, 0}, {-400, 360}, 900}, {"Attack"}},
      {"on the right walk button", {{0, 0}, {278, 104}, 196}, {"Attack"}},
      {"in place", {{1, 0}, {-136, 132}, 196}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TouchLayout l;
    l.setPlace(index("Attack"), c.place);
    EXPECT_EQ(l.repair(on(kWide)), c.changed);
    EXPECT_TRUE(l.fits(on(kWide)));
  }
}

// Anchored to its nearest corner, a place keeps its distance to that corner at other aspects;
// what then collides is repaired there, not in the saved layout.
TEST(TouchLayout, PlacesKeepTheirCornerAcrossAspects) {
  TouchLayout l;
  const int skill = index("Skill2");
  ASSERT_EQ(l.moveTo(skill, {980, 430}, on(kWide)), TouchLayout::Stop::None);
  EXPECT_EQ(l.place(skill).anchor, (Vec2{1, 1}));
  EXPECT_EQ(l.centre(skill, kNarrow), (Vec2{660, 430}));
  // A walk button kept near the middle of a 21:9 screen lands on the other walk button at 4:3.
  l.setPlace(index("Left"), {{1, 0}, {-700, 104}, 150});
  EXPECT_TRUE(l.fits(on(kUltra)));
  EXPECT_FALSE(l.fits(on(kNarrow)));
  TouchLayout shown = l;
  EXPECT_FALSE(shown.repair(on(kNarrow)).empty());
  EXPECT_TRUE(shown.fits(on(kNarrow)));
  EXPECT_TRUE(l.fits(on(kUltra)));
}

}  // namespace
}  // namespace game
