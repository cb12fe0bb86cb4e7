/*
 * Turns one animation into a grid of still poses, first as a layout in units and then as drawing
 * or a PNG. The layout samples the animation twice over: once through a canvas that only gathers
 * extents, to size the cells, and again when each cell is drawn. Both passes pose the figure
 * through the same helper, so a pose measured at a time is the pose drawn at it. Errors travel as
 * text, with an empty string meaning success.
 */
#include "engine/anim/AnimSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/anim/BoundsCanvas.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/render/OffscreenTarget.h"

namespace ink::anim {
namespace {

constexpr float kTitleHeight = 0.5f;  // units

// Poses a skeleton at any time, independent of the poses asked for before. The shared pointer it
// builds owns nothing, so the data passed in must outlive it. The skeleton is declared before the
// animator because the animator is constructed from it.
struct Poser {
  Skeleton skeleton;
  Animator animator;
  Poser(const SkeletonData& data, const std::string& skin)
      : skeleton(std::shared_ptr<const SkeletonData>(std::shared_ptr<const SkeletonData>{}, &data)),
        animator(skeleton) {
    if (!skin.empty()) skeleton.setSkin(skin);
    animator.setDefaultMix(0.0f);
  }
  // Starts over from the setup pose each time, so parts the animation doesn't key can't keep
  // values from an earlier call; one update from the start then reaches t.
  void at(std::string_view name, float t) {
    skeleton.setToSetupPose();
    animator.clearTrack(0);
    animator.setAnimation(0, name, false);
    animator.update(t);
  }
};

std::string seconds(float t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f s", t);
  return buf;
}

}  // namespace

AnimSheetLayout layoutAnimSheet(const SkeletonData& data, std::string_view animation, const AnimSheetOptions& options,
                                Canvas* canvas) {
  AnimSheetLayout L;
  const Animation* anim = data.findAnimation(animation);
  if (!anim) {
    L.error = data.source + ": no animation \"" + std::string(animation) + "\"";
    return L;
  }
  L.animation = anim->name;
  L.duration = anim->duration;
  int n = options.frames;
  // With frames unset, 0.8 s at the default step gives lround(12) + 1 = 13 poses, the extra one
  // closing the last interval. An explicit count skips the clamp.
  if (n <= 0) {
    const float step = options.frameStep > 0 ? options.frameStep : 1.0f / 15.0f;
    n = std::clamp(static_cast<int>(std::lround(anim->duration / step)) + 1, 2, 48);
  }
  if (anim->duration <= 0) n = 1;
  L.columns = std::max(1, std::min(options.columns, n));
  // Rounds up so a partly filled last row counts: 13 poses in 6 columns need (13 + 5) / 6 = 3
  // rows.
  L.rows = (n + L.columns - 1) / L.columns;

  Poser poser(data, options.skin);
  BoundsCanvas bounds(canvas);
  // Keeps the origin inside the bounds even when the figure is in the air throughout.
  bounds.add({0, 0});  // the feet
  L.frames.resize(n);
  for (int i = 0; i < n; ++i) {
    // Dividing by n - 1 puts the first pose at 0 and the last at the full duration; a single pose
    // would divide by zero, hence the test.
    L.frames[i].time = n > 1 ? anim->duration * static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
    poser.at(animation, L.frames[i].time);
    drawSkeleton(bounds, poser.skeleton);
  }
  for (const EventKey& e : anim->events) {
    // Walks back to the latest pose not after the event: with 13 poses over 0.8 s, an event at 0.5
    // s lands on pose 7 (0.467 s), not pose 8 (0.533 s). The tolerance keeps an event that
    // coincides with a pose on that pose despite rounding.
    int i = n - 1;
    while (i > 0 && e.time < L.frames[i].time - 1e-6f) --i;
    L.frames[i].events.push_back(e.name);
    L.frames[i].eventTimes.push_back(e.time);
  }
  L.poseBounds = bounds.bounds();
  const float pad = options.padding;
  // The extra 0.3 is repeated where the figure's origin is computed in the drawing code; change
  // both together.
  L.cellSize = {L.poseBounds.w + 2 * pad, L.poseBounds.h + 2 * pad + 0.3f};  // room for labels
  L.titleHeight = kTitleHeight;
  L.sheetSize = {L.cellSize.x * L.columns, L.cellSize.y * L.rows + L.titleHeight};
  for (int i = 0; i < n; ++i) {
    const int col = i % L.columns, row = i / L.columns;
    // Y points up, so the first row takes the highest cells and reading order runs from the top.
    L.frames[i].cell = {col * L.cellSize.x, (L.rows - 1 - row) * L.cellSize.y, L.cellSize.x, L.cellSize.y};
  }
  return L;
}

std::string renderAnimSheet(const SkeletonData& data, std::string_view animation, Canvas& canvas,
                            const AnimSheetOptions& options) {
  const AnimSheetLayout L = layoutAnimSheet(data, animation, options, &canvas);
  if (!L.error.empty()) return L.error;
  const Vec2 px = canvas.pixelSize();
  const float s = std::min(px.x / L.sheetSize.x, px.y / L.sheetSize.y);
  const float ox = (px.x - L.sheetSize.x * s) * 0.5f, oy = (px.y - L.sheetSize.y * s) * 0.5f;
  // Flips y and centres the sheet: a 12 x 6 sheet on 1600 x 900 pixels gets s = 133.3, and its
  // bottom edge lands at pixel row 850, its top at 50.
  canvas.setView(Affine{s, 0, 0, -s, ox, oy + L.sheetSize.y * s});
  canvas.clear(options.background);

  TextStyle title;
  title.size = 0.26f;
  title.color = options.textColor;
  title.align = TextAlign::Left;
  TextStyle label = title;
  label.size = 0.15f;
  label.font = "body";
  TextStyle eventLabel = label;
  eventLabel.color = options.eventColor;

  const float top = L.sheetSize.y;
  std::string heading = data.name + "  \"" + L.animation + "\"  " + seconds(L.duration) + "  " +
                        std::to_string(L.frames.size()) + " poses";
  const float room = L.sheetSize.x - 0.3f, wide = canvas.measureText(title, heading).x;
  if (wide > room && wide > 0) title.size *= room / wide;  // narrow sheets shrink the heading
  canvas.text(title, heading, Affine::translate({0.15f, top - 0.35f}));

  // The layout found this animation, or its error would have returned above.
  const Animation& anim = *data.findAnimation(animation);
  Poser poser(data, options.skin);
  const float pad = options.padding;
  const float unit = 1.0f / s;  // one pixel in sheet units
  for (const AnimSheetFrame& f : L.frames) {
    const Rect& c = f.cell;
    const bool marked = !f.events.empty();
    const Vec2 box[4] = {{c.x, c.y}, {c.x + c.w, c.y}, {c.x + c.w, c.y + c.h}, {c.x, c.y + c.h}};
    canvas.polyline(box, marked ? 3 * unit : unit, marked ? options.eventColor : options.cellLine, true);

    // The figure stands on its ground line; the pose box sits above the label strip.
    const Vec2 origin{c.x + pad - L.poseBounds.x, c.y + 0.3f + pad - L.poseBounds.y};
    canvas.line({c.x + pad * 0.5f, origin.y}, {c.x + c.w - pad * 0.5f, origin.y}, unit, options.cellLine);
    poser.at(animation, f.time);
    drawSkeleton(canvas, poser.skeleton, Affine::translate(origin));

    // Time bar: where this pose is in the animation, event ticks, this frame's events in red.
    const float x0 = c.x + pad * 0.5f, x1 = c.x + c.w - pad * 0.5f, y = c.y + 0.08f;
    canvas.line({x0, y}, {x1, y}, 2 * unit, options.cellLine);
    // Stands in for a zero duration, which the divisions below can't take.
    const float d = L.duration > 0 ? L.duration : 1.0f;
    // Every cell shows the ticks of all events; only the names below are limited to the cell's
    // own.
    for (const EventKey& e : anim.events) {
      const float ex = x0 + (x1 - x0) * std::clamp(e.time / d, 0.0f, 1.0f);
      canvas.line({ex, y - 0.05f}, {ex, y + 0.05f}, 2 * unit, options.eventColor);
    }
    canvas.circle({x0 + (x1 - x0) * std::clamp(f.time / d, 0.0f, 1.0f), y}, 0.035f, options.textColor);
    canvas.text(label, seconds(f.time), Affine::translate({c.x + 0.08f, c.y + c.h - 0.2f}));
    std::string names;
    for (size_t k = 0; k < f.events.size(); ++k)
      names += (names.empty() ? "" : ", ") + f.events[k] + " " + seconds(f.eventTimes[k]);
    if (marked) canvas.text(eventLabel, names, Affine::translate({c.x + 0.08f, c.y + 0.16f}));
  }
  return "";
}

std::string writeAnimSheetPng(const SkeletonData& data, std::string_view animation, const std::string& path, int width,
                              const AnimSheetOptions& options) {
  const AnimSheetLayout L = layoutAnimSheet(data, animation, options);
  if (!L.error.empty()) return L.error;
  // Height follows the sheet's proportions. Drawing lays the sheet out again with a canvas, which
  // can widen the bounds, and any mismatch becomes an even margin.
  const int height = std::max(1, static_cast<int>(std::lround(width * L.sheetSize.y / L.sheetSize.x)));
  OffscreenTarget target(width, height,
                         options.assetDir.empty() ? SdlCanvasConfig{} : SdlCanvasConfig::forAssets(options.assetDir));
  if (!target.valid()) return path + ": no off-screen canvas could be made";
  Canvas& canvas = target.canvas();
  canvas.beginFrame();
  std::string error = renderAnimSheet(data, animation, canvas, options);
  // Closes the frame before the error is looked at, so a failed drawing doesn't leave it open.
  canvas.endFrame();
  if (!error.empty()) return error;
  if (!target.savePng(path)) return path + ": the picture could not be written";
  return "";
}

}  // namespace ink::anim
