#include <algorithm>
#include <array>
#include <cmath>

#include "scenes/sounds/Recipes.h"
#include "scenes/sounds/Synth.h"

// "I want pizza" without a speech synthesiser: a buzzing voice source shaped by three
// formant resonators that glide between vowels, one blob per word, with a pitch contour
// and noise bursts for the consonants.
namespace scenes::sounds {
namespace {

constexpr double kLength = kIWantPizzaVoiceLength;
constexpr int kRetuneEvery = 32;
constexpr int kFormantCount = 3;

// The centres of the first three formants, in hertz.
using Formants = std::array<float, kFormantCount>;

// A voiced stretch: pitch and formants glide from their first values to their last.
struct Syllable {
  double start;
  double end;
  float pitchFrom;
  float pitchTo;
  Formants from;
  Formants to;
};

// An unvoiced consonant: a short band of noise.
struct Hiss {
  double start;
  double length;
  float centre;
  float gain;
};

constexpr Syllable kSyllables[] = {
    {0.00, 0.30, 190, 215, {750, 1200, 2500}, {320, 2200, 2900}},  // "I": from a to i
    {0.36, 0.68, 205, 165, {300, 700, 2300}, {620, 1100, 2500}},   // "want": w opening to a
    {0.80, 1.16, 235, 160, {300, 2250, 3000}, {650, 1250, 2500}},  // "pizza": from i to a
};

constexpr Hiss kHisses[] = {
    {0.66, 0.03, 4000, 0.25f},  // the t of "want"
    {0.78, 0.02, 1500, 0.3f},   // the p of "pizza"
    {0.92, 0.07, 5500, 0.3f},   // its zz
};
// The voice nearly stops under the zz.
constexpr double kZzFrom = 0.91;
constexpr double kZzTo = 0.99;

// Formant bandwidths in hertz, and how loud each formant is heard.
constexpr Formants kBandwidths = {90, 110, 170};
constexpr Formants kFormantGains = {1.0f, 0.8f, 0.4f};

float Lerp(float from, float to, float u) { return from + (to - from) * u; }

float SmoothStep(double u) {
  const double clamped = std::clamp(u, 0.0, 1.0);
  return float(clamped * clamped * (3 - 2 * clamped));
}

const Syllable* SyllableAt(double t) {
  for (const Syllable& syllable : kSyllables) {
    if (t >= syllable.start && t < syllable.end) return &syllable;
  }
  return nullptr;
}

// How far the syllable has glided from its first sound to its last, 0..1.
float GlideOf(const Syllable& syllable, double t) {
  return SmoothStep((t - syllable.start) / (syllable.end - syllable.start));
}

float LoudnessOf(const Syllable& syllable, double t) {
  const double peak = syllable.start + 0.3 * (syllable.end - syllable.start);
  const float zz = Swell(t, kZzFrom, (kZzFrom + kZzTo) / 2, kZzTo);
  return Swell(t, syllable.start, peak, syllable.end) * (1 - 0.8f * zz);
}

void Voice(Samples& samples) {
  std::array<Resonator, kFormantCount> formants;
  double glottis = 0;
  for (int i = 0; i < int(samples.size()); ++i) {
    const double t = SecondsAt(i);
    const Syllable* syllable = SyllableAt(t);
    const float glide = syllable ? GlideOf(*syllable, t) : 0;
    if (syllable && i % kRetuneEvery == 0) {
      for (int k = 0; k < kFormantCount; ++k) {
        const float centre = Lerp(syllable->from[k], syllable->to[k], glide);
        formants[k].Tune(centre, centre / kBandwidths[k]);
      }
    }
    float source = 0;
    if (syllable) {
      const float pitch = Lerp(syllable->pitchFrom, syllable->pitchTo, glide);
      const float vibrato = 1 + 0.012f * SineAt(5.5 * t);
      Advance(glottis, pitch * vibrato * kSamplePeriod);
      source = float(1 - 2 * glottis) * LoudnessOf(*syllable, t);
    }
    float voiced = 0;
    for (int k = 0; k < kFormantCount; ++k)
      voiced += kFormantGains[k] * formants[k].Process(source);
    samples[i] = voiced;
  }
}

void Consonants(Samples& samples) {
  Noise noise(0x1A2B);
  for (const Hiss& hiss : kHisses) {
    Resonator band(hiss.centre, 2);
    const int first = FrameCount(hiss.start);
    const int count = FrameCount(hiss.length);
    for (int i = first; i < first + count && i < int(samples.size()); ++i) {
      const double t = SecondsAt(i);
      const float envelope =
          Swell(t, hiss.start, hiss.start + 0.3 * hiss.length, hiss.start + hiss.length);
      samples[i] += hiss.gain * band.Process(noise.Next()) * envelope;
    }
  }
}

}  // namespace

game::SoundClip IWantPizzaVoice(std::string name) {
  Samples samples = Silence(kLength);
  Voice(samples);
  Consonants(samples);
  return Finish(std::move(name), std::move(samples), 0.85f);
}

}  // namespace scenes::sounds
