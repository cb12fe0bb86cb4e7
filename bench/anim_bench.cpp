// Skeleton runtime cost: 40 figures of 20 bones, as a busy stage has.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BuildPaths.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonLoader.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/render/Canvas.h"

namespace {

using namespace ink;
using namespace ink::anim;

// Takes every draw call and keeps only a count, so the figures measure our side alone.
class NullCanvas final : public Canvas {
 public:
  // Runs up over the canvas's whole life: clear, beginFrame and endFrame leave it alone, so
  // drawCalls() gives a total and not the count of one frame.
  long calls = 0;
  Vec2 pixelSize() const override { return {1280, 720}; }
  void setView(const Affine& v) override { view_ = v; }
  const Affine& view() const override { return view_; }
  void clear(Color) override {}
  void polyline(std::span<const Vec2>, float, Color, bool) override { ++calls; }
  void line(Vec2, Vec2, float, Color) override { ++calls; }
  void circle(Vec2, float, Color) override { ++calls; }
  void ring(Vec2, float, float, Color) override { ++calls; }
  void polygon(std::span<const Vec2>, Color) override { ++calls; }
  void polygonGradient(std::span<const Vec2>, std::span<const Color>) override { ++calls; }
  SpriteId findSprite(std::string_view) override { return kNoSprite; }
  const SpriteInfo* spriteInfo(SpriteId) const override { return nullptr; }
  void sprite(SpriteId, const Affine&, Color, const Rect&) override { ++calls; }
  Vec2 text(const TextStyle&, std::string_view, const Affine&) override { return {}; }
  Vec2 measureText(const TextStyle&, std::string_view) override { return {}; }
  void beginFrame() override {}
  void endFrame() override {}
  int drawCalls() const override { return static_cast<int>(calls); }

 private:
  Affine view_;
};

// skeletons[i] and animators[i] belong together. Each skeleton sits behind its own pointer, so the
// one handed to an animator stays put while the vector grows, and the animators, declared later,
// are destroyed first.
struct Crowd {
  SkeletonDataPtr data;
  std::vector<std::unique_ptr<Skeleton>> skeletons;
  std::vector<std::unique_ptr<Animator>> animators;
  long events = 0;

  explicit Crowd(int n) {
    data = loadSkeletonFile(std::string(INKBLADE_ASSET_DIR) + "/skeletons/test/bench20.json").data;
    // A failed load leaves both vectors empty, so callers must test data before they touch
    // skeletons.back().
    if (!data) return;
    for (int i = 0; i < n; ++i) {
      skeletons.push_back(std::make_unique<Skeleton>(data));
      skeletons.back()->position = {0.5f * static_cast<float>(i), 0};
      skeletons.back()->flipX = i % 2 == 1;
      animators.push_back(std::make_unique<Animator>(*skeletons.back()));
      // The listener captures this, so a Crowd must stay where it was built; a moved one would
      // still count into the old object.
      animators.back()->addEventListener([this](const Animation&, const EventKey&) { ++events; });
      animators.back()->setAnimation(0, "walk", true);
      // Figure 0 starts at 0 s and figure 39 at 39 * 0.013 = 0.507 s, so the crowd does not sample
      // the same keys in step.
      animators.back()->update(0.013f * static_cast<float>(i));  // spread the phases
    }
  }
};

void BM_Update40Skeletons(benchmark::State& state) {
  Crowd crowd(40);
  if (!crowd.data) {
    state.SkipWithError("bench20.json did not load");
    return;
  }
  for (auto _ : state) {
    for (auto& a : crowd.animators) a->update(1.0f / 60.0f);
    // Makes a computed bone transform count as used, so the optimiser cannot drop the updates as
    // dead work.
    benchmark::DoNotOptimize(crowd.skeletons.back()->bones().back().world);
  }
  // Bones of one skeleton, not of all 40 together.
  state.counters["bones"] = static_cast<double>(crowd.data->bones.size());
}
BENCHMARK(BM_Update40Skeletons)->Unit(benchmark::kMicrosecond);

void BM_UpdateAndDraw40Skeletons(benchmark::State& state) {
  Crowd crowd(40);
  if (!crowd.data) {
    state.SkipWithError("bench20.json did not load");
    return;
  }
  NullCanvas canvas;
  for (auto _ : state) {
    for (size_t i = 0; i < crowd.animators.size(); ++i) {
      crowd.animators[i]->update(1.0f / 60.0f);
      drawSkeleton(canvas, *crowd.skeletons[i]);
    }
  }
  // calls covers every iteration, so the division gives the draw calls of one frame with the whole
  // crowd in it.
  state.counters["calls/frame"] = static_cast<double>(canvas.calls) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UpdateAndDraw40Skeletons)->Unit(benchmark::kMicrosecond);

// The mix path: every figure cross-fading between two phases of the walk all the time.
void BM_Update40SkeletonsMixing(benchmark::State& state) {
  Crowd crowd(40);
  if (!crowd.data) {
    state.SkipWithError("bench20.json did not load");
    return;
  }
  // Against a mix this long, the half second between restarts is a tiny fraction, so no fade
  // finishes while it is timed.
  for (auto& a : crowd.animators) a->setDefaultMix(1e6f);
  int frame = 0;
  for (auto _ : state) {
    // True at frames 0, 30, 60 and so on: the very first timed update is already mixing, and the
    // cost of the restarts is timed too.
    if (frame++ % 30 == 0)
      for (auto& a : crowd.animators) a->setAnimation(0, "walk", true);
    for (auto& a : crowd.animators) a->update(1.0f / 60.0f);
  }
}
BENCHMARK(BM_Update40SkeletonsMixing)->Unit(benchmark::kMicrosecond);

}  // namespace
