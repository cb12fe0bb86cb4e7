// A typical fight frame drawn through the software renderer at 1280x720: 40 stick figures,
// 200 particles and the HUD. The figure to watch is the median of BM_RenderFrame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/render/OffscreenTarget.h"

namespace {

using namespace ink;

// Each benchmark hands a draw function to runFrames, which builds a Bench once and then times a
// loop of clearing, drawing and finishing a frame. The scene's frame counter is all that changes
// between frames, so poses, particle positions, bar lengths and the score follow from it and not
// from the clock. drawWorld and drawHud each set their own view first, so either can run alone or
// after the other.
std::string fixtureSprites() {
  // The checkout's path, not __FILE__, which the compiler cache makes relative.
  return (std::filesystem::path(INKBLADE_ASSET_DIR).parent_path() / "tests/engine/render/fixtures/sprites").string();
}

struct FigureScene {
  struct Particle {
    Vec2 pos, vel;
    float radius;
    Color color;
  };
  std::vector<Vec2> figures;
  std::vector<Particle> particles;
  SpriteId bar = kNoSprite, icon = kNoSprite, sword = kNoSprite;
  int frame = 0;

  explicit FigureScene(SdlCanvas& canvas) {
    // A fixed seed gives the same figures and particles each time a scene is built, so runs draw
    // the same work.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-8.0f, 8.0f), y(-3.5f, 4.5f), u(0.0f, 1.0f);
    for (int i = 0; i < 40; ++i) figures.push_back({x(rng), -3.0f + (i % 4) * 0.4f});
    for (int i = 0; i < 200; ++i) {
      // Braced initialisers evaluate left to right, so the order in which these fields draw from
      // rng is fixed; reordering them changes the scene.
      particles.push_back({{x(rng), y(rng)},
                           {u(rng) - 0.5f, u(rng)},
                           0.03f + 0.05f * u(rng),
                           Color{1.0f, 0.3f + 0.6f * u(rng), 0.1f, 0.4f + 0.6f * u(rng)}});
    }
    // Looked up once here, before the timed loop, so finding a sprite by name is not part of a
    // frame's cost.
    bar = canvas.findSprite("ui/bars/two_tone");
    icon = canvas.findSprite("square");
    sword = canvas.findSprite("icon_kiem a");
  }
};

// One figure: 12 limb segments and a head, posed by a walk cycle.
void drawFigure(Canvas& c, Vec2 hip, float t, Color ink) {
  const float w = 0.12f;
  // Angle 0 points straight down and a positive angle turns towards +x: at(o, 0.5, 0) is o + (0,
  // -0.5).
  auto at = [](Vec2 o, float len, float ang) { return o + Vec2{std::sin(ang), -std::cos(ang)} * len; };
  float swing = std::sin(t * 6.0f) * 0.6f;
  Vec2 chest = hip + Vec2{0.05f, 0.75f}, neck = chest + Vec2{0.02f, 0.15f};
  c.line(hip, chest, w, ink);
  c.line(chest, neck, w, ink);
  for (float s : {1.0f, -1.0f}) {
    // The sign s puts the two legs in opposite phase. The shin trails the thigh by 0.3 * (1 + s *
    // swing), between 0.12 and 0.48 radians as swing runs over ±0.6, so the knee bends one way
    // only.
    Vec2 knee = at(hip, 0.5f, s * swing), foot = at(knee, 0.5f, s * swing - 0.3f * (1 + s * swing));
    c.line(hip, knee, w, ink);
    c.line(knee, foot, w, ink);
    c.line(foot, foot + Vec2{0.15f, 0}, w * 0.8f, ink);
    Vec2 elbow = at(chest, 0.4f, -s * swing * 0.8f), hand = at(elbow, 0.4f, -s * swing * 0.8f - 0.9f);
    c.line(chest, elbow, w, ink);
    c.line(elbow, hand, w, ink);
  }
  // The same formula as the loop's hand for s = 1, so the blade stays in that hand; change both
  // together.
  Vec2 hand = at(at(chest, 0.4f, -swing * 0.8f), 0.4f, -swing * 0.8f - 0.9f);
  c.line(hand, hand + Vec2{0.6f, 0.5f}, w * 0.7f, Color{0.6f, 0.6f, 0.65f, 1});
  c.circle(neck + Vec2{0.02f, 0.22f}, 0.2f, ink);
}

void drawWorld(SdlCanvas& c, FigureScene& s) {
  // 72 pixels to a unit, origin at the centre and y flipped: world (8, 4.5) lands on pixel (1216,
  // 36).
  c.setView(Affine{72, 0, 0, -72, 640, 360});
  float t = s.frame * (1.0f / 60.0f);
  for (size_t i = 0; i < s.figures.size(); ++i) {
    Color ink = i == 0 ? Color{0.1f, 0.1f, 0.1f, 1} : Color{0.55f, 0.1f, 0.1f, 1};
    drawFigure(c, s.figures[i], t + static_cast<float>(i) * 0.37f, ink);
  }
  for (auto& p : s.particles) {
    // The age wraps every 2 seconds, 120 frames, so particles return to their start and never
    // drift away for good.
    Vec2 pos = p.pos + p.vel * std::fmod(t, 2.0f);
    c.circle(pos, p.radius, p.color);
  }
}

void drawHud(SdlCanvas& c, FigureScene& s) {
  c.setView(Affine{1, 0, 0, -1, 0, 720});  // design pixels, y up
  float hp = 0.5f + 0.5f * std::sin(s.frame * 0.05f);
  TextStyle big;
  big.size = 36;
  big.outlineWidth = 2;
  TextStyle small;
  small.font = "body";
  small.size = 20;
  small.align = TextAlign::Left;
  small.shadow = Color{0, 0, 0, 0.5f};
  // Health and experience bars, back plates and icons.
  const Vec2 plate[] = {{20, 690}, {360, 690}, {360, 630}, {20, 630}};
  c.polygon(plate, Color{0, 0, 0, 0.4f});
  c.sprite(s.bar, Affine::trs({190, 672}, 0, {150, 40}), Color{0.3f, 0.3f, 0.3f, 1});
  // Drawn over the dim full-length bar, so the order matters. hp swings between 0 and 1 in about
  // 126 frames, and the bar below takes 1 - hp.
  c.sprite(s.bar, Affine::trs({190, 672}, 0, {150, 40}), Color::white(), {0, 0, hp, 1});
  c.sprite(s.bar, Affine::trs({190, 645}, 0, {150, 20}), Color{0.2f, 0.8f, 1, 1}, {0, 0, 1 - hp, 1});
  for (int i = 0; i < 4; ++i) {
    Affine at = Affine::trs({1060.0f + i * 60.0f, 80}, 0, {50, 50});
    c.sprite(s.icon, at, Color{0.2f, 0.2f, 0.3f, 0.8f});
    c.sprite(s.sword, at, Color::white());
    c.sprite(s.icon, at, Color{0, 0, 0, 0.5f}, {0, 0, 1, 0.25f * i});  // cooldown shade
  }
  c.text(big, "STAGE 12", Affine::translate({640, 680}));
  // Goes up by one every 30 frames, so one HUD string changes during the run.
  c.text(big, std::to_string(12345 + s.frame / 30), Affine::translate({1180, 680}));
  c.text(small, "Lv 37", Affine::translate({30, 600}));
  const char* labels[] = {"Coins",   "Kills",  "Wave 3/5",   "x1.3",          "Combo", "Skill 1",
                          "Skill 2", "Potion", "Big potion", "Không đủ tiền", "Pause", "Boss"};
  for (int i = 0; i < 12; ++i) {
    // Six columns and two rows: label 7 goes to x = 230, y = 100.
    c.text(small, labels[i], Affine::translate({30.0f + (i % 6) * 200.0f, 140.0f - (i / 6) * 40.0f}));
  }
}

struct Bench {
  SdlCanvasConfig config() {
    SdlCanvasConfig c;
    c.spriteRoot = fixtureSprites();
    return c;
  }
  OffscreenTarget target{1280, 720, config()};
  // Must stay declared after target: members initialise in declaration order, and the scene needs
  // the finished canvas.
  FigureScene scene{target.canvas()};
};

template <class Draw>
void runFrames(benchmark::State& state, Draw draw, bool savePng = false) {
  Bench b;
  SdlCanvas& c = b.target.canvas();
  for (auto _ : state) {
    c.beginFrame();
    c.clear(Color{0.93f, 0.9f, 0.84f, 1});
    draw(c, b.scene);
    c.endFrame();
    b.target.finish();
    ++b.scene.frame;
  }
  state.counters["drawCalls"] = c.drawCalls();
  state.counters["triangles"] = c.triangles();
  // INKBLADE_BENCH_PNG=path writes the last full frame, to look at.
  if (const char* out = std::getenv("INKBLADE_BENCH_PNG"); out && savePng) b.target.savePng(out);
}

void BM_RenderFrame(benchmark::State& state) {
  runFrames(
      state,
      [](SdlCanvas& c, FigureScene& s) {
        drawWorld(c, s);
        drawHud(c, s);
      },
      true);
}
void BM_RenderFiguresAndParticles(benchmark::State& state) { runFrames(state, drawWorld); }
void BM_RenderHud(benchmark::State& state) { runFrames(state, drawHud); }
// Draws nothing, which gives the fixed cost of a frame to set against the other figures.
void BM_RenderClearOnly(benchmark::State& state) {
  runFrames(state, [](SdlCanvas&, FigureScene&) {});
}

// The minimum shows the cost on a quiet machine; the median what a busy one gives.
double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
// Each statistic is taken over the seven repetitions. minimum dereferences its result, so it needs
// at least one value.
#define RENDER_BENCH(fn)              \
  BENCHMARK(fn)                       \
      ->Unit(benchmark::kMillisecond) \
      ->Repetitions(7)                \
      ->ReportAggregatesOnly(true)    \
      ->ComputeStatistics("min", minimum)
RENDER_BENCH(BM_RenderFrame);
RENDER_BENCH(BM_RenderFiguresAndParticles);
RENDER_BENCH(BM_RenderHud);
RENDER_BENCH(BM_RenderClearOnly);

}  // namespace
