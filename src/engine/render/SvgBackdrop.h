#pragma once
// The opaque rectangle a full-screen picture starts with (a sky or a backdrop: one colour, or a
// linear or radial gradient over the whole canvas), taken out of the document so that it can be
// filled by plain span code while nanosvg draws only the rest over transparency. Composited
// under that rest it gives the same picture: nanosvg spent most of a splash or menu backdrop's
// time on this one shape's per-pixel gradient. Only the plainest form qualifies (no corner
// radius, stroke, opacity, transform or unusual gradient setting); any other document is
// rasterised by nanosvg as a whole.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ink {

class SvgBackdrop {
 public:
  enum class Kind { Solid, Linear, Radial };
  struct Stop {
    float offset = 0;             // 0 .. 1 along the gradient
    uint8_t r = 0, g = 0, b = 0;  // opaque colour
  };

  // The backdrop of `document` and the document without it; nothing when it has none.
  static std::optional<SvgBackdrop> find(std::string_view document);

  Kind kind() const { return kind_; }
  // The document with the backdrop's element cut out, for nanosvg.
  const std::string& rest() const { return rest_; }

  // How much of the canvas's last row the backdrop covers when the document is drawn at
  // `width` x `height` pixels (nanosvg scales it by the smaller of the two ratios and samples
  // rows five times), 1 for all of it; nothing when it would leave more than that row, or any
  // column, uncovered: then only nanosvg draws that picture.
  std::optional<float> lastRowCoverage(int width, int height) const;
  // The colour of each of the 256 entries a pixel may take.
  const std::array<std::array<uint8_t, 3>, 256>& ramp() const { return ramp_; }

  // The backdrop over a canvas of `width` x `height` pixels, a row at a time, sampled as nanosvg
  // samples a shape's paint: at each pixel's top left corner, x stepping by one pixel's width in
  // the document's units (added, not multiplied, so the same floats come out), the entry t * 255
  // rounded down.
  class Sampler {
   public:
    Sampler(const SvgBackdrop& backdrop, int width, int height);
    // Row y as ramp entries, `width` of them.
    void row(int y, uint8_t* entries) const;

   private:
    const SvgBackdrop& backdrop_;
    int width_ = 0;
    float scale_ = 1;             // pixels per document unit
    std::vector<uint8_t> fixed_;  // a linear gradient along x: each column's entry
    std::vector<float> across_;   // radial: each column's offset from the centre, squared (radii)
  };

 private:
  // Reads the gradient `id` among the definitions; false if it is missing or not plain enough.
  bool readGradient(std::string_view defs, const std::string& id);
  // The colour at t (0 .. 1) in 256 steps, built and rounded as nanosvg's gradients are.
  void makeRamp();

  Kind kind_ = Kind::Solid;
  std::vector<Stop> stops_;                  // one for a solid colour
  float x1_ = 0, y1_ = 0, x2_ = 1, y2_ = 0;  // linear: the gradient's ends, fractions of the canvas's sides
  std::array<float, 2> size_{};              // the canvas, document units
  // radial: centre, fractions of the sides; radius, a fraction of the diagonal over root 2
  float cx_ = 0.5f, cy_ = 0.5f, r_ = 0.5f;
  std::array<std::array<uint8_t, 3>, 256> ramp_{};  // colour at t * 255
  std::string rest_;
};

}  // namespace ink
