#pragma once
// A small stereo room (Schroeder/Moorer style: four damped combs and two allpasses per side)
// for the music's reverb send. Gives the synth parts a space to sit in instead of sounding dry.
#include <array>
#include <cstddef>
#include <vector>

namespace ink {

class Reverb {
 public:
  // size: comb feedback 0..0.98 (bigger = longer tail); damp: 0..1 high-frequency loss per pass.
  Reverb(float size, float damp);
  // Adds the reverb of the interleaved stereo `in` to `out`, times `level`. With `circular`,
  // runs twice round the buffer and keeps the second lap, so a loop hears its own tail.
  void process(const std::vector<float>& in, std::vector<float>& out, float level, bool circular);
  // Bytes of the delay lines.
  size_t bytes() const;

 private:
  struct Comb {
    std::vector<float> buf;
    size_t pos = 0;
    float store = 0.0f;
  };
  struct Allpass {
    std::vector<float> buf;
    size_t pos = 0;
  };
  std::array<std::array<Comb, 4>, 2> combs_;
  std::array<std::array<Allpass, 2>, 2> allpasses_;
  float feedback_;
  float damp_;
};

}  // namespace ink
