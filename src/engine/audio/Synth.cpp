/*
 * Mixes synthesised voices into interleaved stereo buffers by adding samples, so voices and
 * repeats layer freely. A recipe goes through renderRaw, which sizes the buffer from the voice
 * lengths, has renderVoice add every voice, then applies the room, the DC blocker and the closing
 * fade; render finally levels the result. Length calculation and rendering both use gateOf, and
 * must keep doing so, or buffers would no longer fit their voices. Oscillator, filter and noise
 * state is local to one repeat, so nothing carries over between notes.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/Loudness.h"
#include "engine/audio/Reverb.h"
#include "engine/audio/SynthFilter.h"

namespace ink {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr double kRoomTailSeconds = 1.2;  // longest reverb tail a clip may grow by (60 dB at size 0.85)

// Band-limited step correction, so saw and square stay clean at high pitches.
inline float polyBlep(float t, float dt) {
  // t is the phase in 0..1 and dt the phase step per sample, so only the samples next to the wrap
  // are corrected. For dt 0.1 and t 0.05 the ratio is 0.5 and the result -0.25.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

// Padé soft clipper, close to tanh and far cheaper; flat at +-1 beyond |x| = 3.
inline float softClip(float x) {
  // The curve itself reaches 3 * 36 / 108 = 1 at x = 3, so the flat part joins without a step.
  if (x >= 3.0f) return 1.0f;
  if (x <= -3.0f) return -1.0f;
  const float x2 = x * x;
  return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

// The common curves skip std::pow. x is expected in 0..1, where every curve keeps both end points.
inline float shape(float x, float curve) {
  if (curve == 2.0f) return x * x;
  if (curve == 1.0f) return x;
  if (curve == 3.0f) return x * x * x;
  return std::pow(x, curve);
}

// Envelope level at time t (seconds since the voice start) with the gate closing at `gate`.
float envelopeAt(const Envelope& e, float t, float gate) {
  // Level while the gate is open. With attack 0.002, decay 0.1, sustain 0 and curve 2, u = 0.052
  // is halfway through the decay and gives 0.25. A zero attack or decay fails its comparison, so
  // it is never divided by.
  auto held = [&](float u) {
    if (u < e.attack) return u / e.attack;
    const float d = u - e.attack;
    if (d < e.decay) return e.sustain + (1.0f - e.sustain) * shape(1.0f - d / e.decay, e.curve);
    return e.sustain;
  };
  if (t < gate) return held(t);
  if (e.release <= 0.0f) return 0.0f;
  const float r = (t - gate) / e.release;
  if (r >= 1.0f) return 0.0f;
  // Release starts from the level reached when the gate closed, so a gate that ends during the
  // attack or decay causes no jump.
  return held(gate) * shape(1.0f - r, e.curve);
}

struct Noise {
  uint32_t state;
  explicit Noise(uint32_t seed) : state(seed * 2654435761u + 0x9E3779B9u) {
    // Zero is a fixed point of the xorshift steps below: the output would stay at -1 forever.
    if (state == 0) state = 1;
  }
  float next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) * (2.0f / 4294967296.0f) - 1.0f;
  }
};

// A percussive envelope (no sustain) always plays its whole decay; a short gate only matters
// for held sounds.
float gateOf(const VoiceDef& v, float gate) {
  // A negative gate selects the voice's own duration. With sustain 0, attack 0.002 and decay 0.1,
  // a gate of 0.05 is lengthened to 0.102.
  const float g = gate >= 0.0f ? gate : v.duration;
  return v.env.sustain <= 0.0f ? std::max(g, v.env.attack + v.env.decay) : g;
}

// Adds one repeat to the buffer; gate must already have gone through gateOf.
void renderOne(const VoiceDef& v, float pitchScale, float gain, float gate, size_t startFrame, uint32_t seed,
               std::span<float> out, bool wrap) {
  const float sr = static_cast<float>(kAudioSampleRate);
  const size_t outFrames = out.size() / kAudioChannels;
  if (outFrames == 0) return;
  const float total = gate + std::max(v.env.release, 0.0f);
  const size_t n = static_cast<size_t>(std::ceil(total * sr));
  const float detune = std::exp2(v.detune / 1200.0f);
  const float f0 = v.freq * pitchScale * detune;
  const float f1 = v.freqEnd > 0.0f ? v.freqEnd * pitchScale * detune : f0;
  const float sweep = v.sweepTime > 0.0f ? v.sweepTime : total;
  const float c0 = v.filter.cutoff;
  const float c1 = v.filter.cutoffEnd > 0.0f ? v.filter.cutoffEnd : c0;
  const bool sweepsCutoff = c1 != c0;
  const float drive = 1.0f + std::max(v.drive, 0.0f);
  // Brings a full-scale sample back to 1 after clipping: drive 1 gives softClip(2) = 0.984, hence
  // a factor of about 1.016.
  const float driveNorm = v.drive > 0.0f ? 1.0f / softClip(drive) : 1.0f;
  const float duty = std::clamp(v.duty, 0.05f, 0.95f);
  // Equal-power panning over a quarter circle, scaled so that the centre leaves both sides at gain
  // 1; hard left gives 1.41 and 0.
  const float panAngle = (std::clamp(v.pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> * 0.25f;
  const float gl = std::cos(panAngle) * std::numbers::sqrt2_v<float> * gain;
  const float gr = std::sin(panAngle) * std::numbers::sqrt2_v<float> * gain;

  SynthFilter filter(v.filter.kind, v.filter.q);
  filter.setCutoff(c0, sr);
  Noise noise(v.seed ^ seed);
  float phase = 0.0f;
  float vibPhase = 0.0f;
  // Sweeps run evenly in log-frequency: from 220 to 880 Hz the linear midpoint is 440. The start
  // frequency and cutoff must be above zero for this.
  const float logRatio = std::log(f1 / f0);
  const float cutLogRatio = std::log(c1 / c0);

  // Pitch, vibrato and cutoff move slowly: recomputing them every few samples is inaudible
  // and saves most of the transcendental calls.
  constexpr size_t kControlEvery = 8;
  float f = f0;
  float envNow = 0.0f, envStep = 0.0f;  // envelope interpolated linearly between control points
  for (size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / sr;
    if (i % kControlEvery == 0) {
      envNow = envelopeAt(v.env, t, gate);
      // The slope aims at the level eight frames ahead, and envNow is reset at each control point,
      // so rounding errors do not build up.
      envStep = (envelopeAt(v.env, t + kControlEvery / sr, gate) - envNow) / kControlEvery;
      const float x = std::min(t / sweep, 1.0f);
      const float sx = shape(x, v.sweepCurve);
      f = logRatio == 0.0f ? f0 : f0 * std::exp(logRatio * sx);
      if (v.vibratoDepth != 0.0f) {
        f *= std::exp2(v.vibratoDepth / 12.0f * std::sin(vibPhase));
        vibPhase += kTwoPi * v.vibratoRate * kControlEvery / sr;
      }
      if (sweepsCutoff && i % (2 * kControlEvery) == 0) filter.setCutoff(c0 * std::exp(cutLogRatio * sx), sr);
    }
    // Capping the step at half a cycle also means one subtraction is enough to wrap the phase.
    const float dt = std::min(f / sr, 0.5f);
    float s = 0.0f;
    switch (v.wave) {
      case Waveform::Sine:
        s = std::sin(kTwoPi * phase);
        break;
      case Waveform::Square: {
        s = (phase < duty ? 1.0f : -1.0f) + polyBlep(phase, dt);
        // The falling edge sits at phase == duty; this shifts the phase so that it wraps there and
        // polyBlep can smooth that edge too.
        float p2 = phase + 1.0f - duty;
        if (p2 >= 1.0f) p2 -= 1.0f;
        s -= polyBlep(p2, dt);
        break;
      }
      case Waveform::Saw:
        s = 2.0f * phase - 1.0f - polyBlep(phase, dt);
        break;
      case Waveform::Triangle: {
        // The quarter-cycle shift makes the triangle start at 0 and rise, like the sine.
        float p = phase + 0.25f;
        if (p >= 1.0f) p -= 1.0f;
        s = 1.0f - 4.0f * std::fabs(p - 0.5f);
        break;
      }
      case Waveform::Noise:
        s = noise.next();
        break;
    }
    phase += dt;
    if (phase >= 1.0f) phase -= 1.0f;
    s = filter.process(s);
    // Drive comes before the envelope, so the amount of distortion stays the same while the voice
    // fades.
    if (v.drive > 0.0f) s = softClip(s * drive) * driveNorm;
    s *= envNow;
    envNow += envStep;
    size_t at = startFrame + i;
    if (at >= outFrames) {
      // Positions only grow, so without wrapping nothing later can fit either.
      if (!wrap) break;
      at %= outFrames;
    }
    out[at * 2] += s * gl;
    out[at * 2 + 1] += s * gr;
  }
}

}  // namespace

double Synth::voiceSeconds(const VoiceDef& v, float gate) {
  const int reps = std::max(v.repeat, 1);
  return v.start + (reps - 1) * v.repeatEvery + gateOf(v, gate) + std::max(v.env.release, 0.0f);
}

double Synth::recipeSeconds(const SoundRecipe& recipe) {
  double len = 0.0;
  for (const VoiceDef& v : recipe.voices) len = std::max(len, voiceSeconds(v));
  return len;
}

void Synth::renderVoice(const VoiceDef& v, const VoicePlay& play, std::span<float> out, bool wrap) {
  const float gate = gateOf(v, play.gate);
  const int reps = std::max(v.repeat, 1);
  float pitch = play.pitchScale;
  float gain = v.gain * play.velocity;
  for (int k = 0; k < reps; ++k) {
    const double startSec = v.start + k * v.repeatEvery;
    // Each start is computed from the voice's offset, not from the previous frame number, so
    // rounding does not drift over many repeats.
    const size_t start = play.startFrame + static_cast<size_t>(std::lround(startSec * kAudioSampleRate));
    // k changes the noise seed, so repeats of a noise voice are not identical copies.
    renderOne(v, pitch, gain, gate, start, play.seedSalt * 7919u + static_cast<uint32_t>(k), out, wrap);
    pitch *= v.repeatPitch;
    gain *= v.repeatGain;
  }
}

PcmBuffer Synth::renderRaw(const SoundRecipe& recipe) {
  PcmBuffer buf;
  // The extra frame leaves space for rounding and keeps the buffer from being empty.
  buf.resizeFrames(static_cast<size_t>(std::ceil(recipeSeconds(recipe) * kAudioSampleRate)) + 1);
  for (const VoiceDef& v : recipe.voices) renderVoice(v, VoicePlay{}, buf.samples, false);
  if (recipe.room && recipe.room->level > 0.0f) {
    // Room for the tail, then cut where it has died away 60 dB under the peak.
    const std::vector<float> dry = [&] {
      std::vector<float> d = buf.samples;
      d.resize(d.size() + static_cast<size_t>(kRoomTailSeconds * kAudioSampleRate) * kAudioChannels, 0.0f);
      return d;
    }();
    buf.samples = dry;
    Reverb(recipe.room->size, recipe.room->damp).process(dry, buf.samples, recipe.room->level, false);
    float peak = 0.0f;
    for (float s : buf.samples) peak = std::max(peak, std::fabs(s));
    // For a silent buffer the floor is 0 and the strict comparison below trims nothing.
    const float floor = peak * 0.001f;
    size_t last = buf.frames();
    while (last > 1 && std::fabs(buf.frame(last - 1)[0]) < floor && std::fabs(buf.frame(last - 1)[1]) < floor) --last;
    buf.samples.resize(last * kAudioChannels);
  }
  // Gentle DC blocker: noise through drive and narrow pulses leave an offset that would thump.
  const float r = std::exp(-kTwoPi * 12.0f / kAudioSampleRate);
  // Each channel keeps its own history. r is about 0.9983, so a constant input decays to zero
  // while audible frequencies pass nearly unchanged.
  for (int c = 0; c < kAudioChannels; ++c) {
    float x1 = 0.0f, y1 = 0.0f;
    for (size_t i = 0; i < buf.frames(); ++i) {
      float& s = buf.samples[i * kAudioChannels + c];
      const float y = s - x1 + r * y1;
      x1 = s;
      y1 = y;
      s = y;
    }
  }
  // A few milliseconds of fade so a clip never ends on a step.
  const size_t fade = std::min<size_t>(buf.frames(), kAudioSampleRate * 3 / 1000);
  // Counts back from the last frame, which gets gain 0; at 44.1 kHz the fade spans 132 frames.
  for (size_t i = 0; i < fade; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(fade);
    float* f = buf.frame(buf.frames() - 1 - i);
    f[0] *= g;
    f[1] *= g;
  }
  return buf;
}

PcmBuffer Synth::render(const SoundRecipe& recipe, float ceilingDbfs) {
  PcmBuffer buf = renderRaw(recipe);
  // Levelling comes last so that it measures the finished sound, reverb tail included.
  levelTo(buf, recipe.loudness, ceilingDbfs);
  return buf;
}

}  // namespace ink
