/*
 * Turns recipe parameters into samples and finished samples into a clip. Recipes take a buffer
 * from Silence, mix in notes with AddNote or compute frames one by one from noise, filters and
 * envelope curves, then pass it to Finish. The sine table is built once and shared by SineAt and
 * AddNote; noise generators and filters keep their own state, so their output depends on the order
 * of calls.
 */
#include "scenes/sounds/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace scenes::sounds {
namespace {

// The top 11 bits of a phase pick one of 2048 table entries; the other 21 interpolate towards the
// next.
constexpr int kSineTableBits = 11;
constexpr int kSineTableSize = 1 << kSineTableBits;
// Phases count a cycle in 2^32 steps, so that a 32-bit phase wraps by itself.
constexpr double kPhaseCycle = 4294967296.0;
constexpr double kEdgeFade = 0.004;
// Comfortably below full scale, so that rounding to 16 bits never clips.
constexpr float kHighestPeak = 0.95f;
constexpr float kNyquist = kSampleRate / 2.0f;

// One cycle of a sine, with the first sample repeated at the end for interpolation.
using SineValues = std::array<float, kSineTableSize + 1>;

const SineValues& SineTable() {
  static const auto table = [] {
    SineValues values{};
    for (int i = 0; i <= kSineTableSize; ++i) {
      values[i] = float(std::sin(2 * std::numbers::pi * i / kSineTableSize));
    }
    return values;
  }();
  return table;
}

// Phase 2^30, a quarter cycle, gives index 512 and fraction 0, hence 1. The highest index is 2047,
// so index + 1 still falls inside the table.
float SineFrom(const SineValues& table, std::uint32_t phase) {
  constexpr int kFractionBits = 32 - kSineTableBits;
  constexpr float kFractionScale = 1.0f / float(1u << kFractionBits);
  const std::uint32_t index = phase >> kFractionBits;
  const float fraction = float(phase & ((1u << kFractionBits) - 1)) * kFractionScale;
  return table[index] + fraction * (table[index + 1] - table[index]);
}

}  // namespace

// Rounds to the nearest frame, so 0.004 s is 88 frames; negative times give 0.
int FrameCount(double seconds) { return std::max(0, int(std::lround(seconds * kSampleRate))); }

double SecondsAt(int frame) { return frame * kSamplePeriod; }

Samples Silence(double seconds) { return Samples(std::size_t(FrameCount(seconds)), 0.0f); }

float SineAt(double cycles) {
  // Floor, unlike truncation, also wraps negative phases: -0.25 becomes 0.75.
  const double fraction = cycles - std::floor(cycles);
  return SineFrom(SineTable(), std::uint32_t(fraction * kPhaseCycle));
}

float MidiToHz(int note) { return 440.0f * std::exp2((note - 69) / 12.0f); }

float Noise::Next() {
  // xorshift32: small, fast and the same on every machine.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The state is never 0: the constructor rules it out, and these shifts never turn a nonzero
  // state into zero. Dividing by 2^31 gives 0..2, then shifted to -1..1.
  return float(state_) / 2147483648.0f - 1.0f;
}

float Noise::Between(float low, float high) { return low + (Next() + 1) * 0.5f * (high - low); }

// Sets only the coefficients and leaves the past inputs and outputs alone. The clamps keep the
// centre below half the sample rate and the division by q away from zero.
void Resonator::Tune(float frequency, float q) {
  const float centre = std::clamp(frequency, 20.0f, 0.45f * kSampleRate);
  const float omega = 2 * std::numbers::pi_v<float> * centre / kSampleRate;
  const float alpha = std::sin(omega) / (2 * std::max(q, 0.1f));
  const float a0 = 1 + alpha;
  b0_ = alpha / a0;
  b2_ = -alpha / a0;
  a1_ = -2 * std::cos(omega) / a0;
  a2_ = (1 - alpha) / a0;
}

float Resonator::Process(float input) {
  // The previous input x1_ has no term here because its coefficient is zero in this band-pass; it
  // is kept only to become x2_.
  const float output = b0_ * input + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = input;
  y2_ = y1_;
  y1_ = output;
  return output;
}

Body::Body(std::initializer_list<Mode> modes) {
  // Both vectors grow together, since Process pairs them by index.
  for (const Mode& mode : modes) {
    resonators_.emplace_back(mode.frequency, mode.q);
    gains_.push_back(mode.gain);
  }
}

float Body::Process(float input) {
  float output = 0;
  for (std::size_t i = 0; i < resonators_.size(); ++i) {
    output += gains_[i] * resonators_[i].Process(input);
  }
  return output;
}

void LowPass::SetCutoff(float cutoff) {
  // The result stays between 0 and 1, so the filter moves towards its input without overshooting;
  // 3000 Hz gives about 0.575. The 1 Hz floor keeps it from freezing at 0.
  coefficient_ =
      1 - std::exp(-2 * std::numbers::pi_v<float> * std::max(cutoff, 1.0f) / kSampleRate);
}

// The check for negative t lets callers delay a burst by subtracting its start time; the
// exponential alone would exceed 1 there.
float Decay(double t, double tau) { return t < 0 ? 0.0f : float(std::exp(-t / tau)); }

float Swell(double t, double start, double peak, double end) {
  // These exits also prevent division by zero when peak equals start or end.
  if (t <= start || t >= end) return 0;
  if (t < peak) return float(0.5 - 0.5 * std::cos(std::numbers::pi * (t - start) / (peak - start)));
  return float(0.5 + 0.5 * std::cos(std::numbers::pi * (t - peak) / (end - peak)));
}

void AddNote(Samples& samples, const Note& note, const Timbre& timbre) {
  const int first = FrameCount(note.start);
  const int length = FrameCount(note.length);
  // Clips the note to the buffer, while the release below still counts from the note's full
  // length.
  const int count = std::min(length, int(samples.size()) - first);
  if (count <= 0) return;

  const int attack = std::max(1, FrameCount(timbre.attack));
  const float rise = 1.0f / float(attack);
  const float fade = 1.0f / float(std::max(1, FrameCount(timbre.release)));
  // Multiplying by this factor once per frame follows the exponential without calling exp each
  // time.
  const float fall = timbre.decay > 0 ? float(std::exp(-kSamplePeriod / timbre.decay)) : 1.0f;
  std::vector<float> envelope(static_cast<std::size_t>(count));
  float level = note.gain;
  for (int i = 0; i < count; ++i) {
    envelope[i] =
        level * std::min(1.0f, float(i) * rise) * std::min(1.0f, float(length - i) * fade);
    // The decay waits until the attack is over, so the note reaches its full gain first.
    if (i >= attack) level *= fall;
  }

  const SineValues& sine = SineTable();
  float* out = samples.data() + first;
  for (const Partial& partial : timbre.partials) {
    const float frequency = note.frequency * partial.ratio;
    // A partial at or above half the sample rate would fold back as a false lower tone.
    if (frequency >= kNyquist) continue;
    // The phase step per frame: 440 Hz advances about 85.7 million of the 2^32 steps.
    const auto step = std::uint32_t(std::llround(frequency * kSamplePeriod * kPhaseCycle));
    const float gain = partial.gain;
    std::uint32_t phase = 0;
    for (int i = 0; i < count; ++i) {
      out[i] += gain * envelope[i] * SineFrom(sine, phase);
      phase += step;
    }
  }
}

void NormalizePeak(Samples& samples, float peak) {
  float loudest = 0;
  for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
  // A silent buffer has no peak to scale and would divide by zero.
  if (loudest == 0) return;
  const float scale = peak / loudest;
  for (float& sample : samples) sample *= scale;
}

void FadeEdges(Samples& samples, double seconds) {
  // Half the buffer at most, so the two fades never overlap.
  const int frames = std::min(FrameCount(seconds), int(samples.size() / 2));
  for (int i = 0; i < frames; ++i) {
    const float gain = float(i) / frames;
    samples[i] *= gain;
    samples[samples.size() - 1 - i] *= gain;
  }
}

game::SoundClip Finish(std::string name, Samples samples, float peak) {
  // Scaling comes before the fade, which can only lower samples; the largest value stored is thus
  // about 0.95 * 32767 = 31129.
  NormalizePeak(samples, std::min(peak, kHighestPeak));
  FadeEdges(samples, kEdgeFade);
  std::vector<std::int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(),
                 [](float sample) { return std::int16_t(std::lround(sample * 32767)); });
  return engine::AudioClip::Create(std::move(name), std::move(pcm), 1, kSampleRate);
}

}  // namespace scenes::sounds
