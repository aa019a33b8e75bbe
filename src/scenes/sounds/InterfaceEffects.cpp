/*
 * Synthesises the short sounds of the interface: two clicks, a buzz, a chime and a whoosh. Each
 * recipe starts from a silent buffer of its fixed length, adds or writes its tones and noise, and
 * passes the result to Finish with its own peak. Noise generators get constant seeds, which keeps
 * the samples the same on every run.
 */
#include <cmath>

#include "scenes/sounds/Recipes.h"
#include "scenes/sounds/Synth.h"

namespace scenes::sounds {
namespace {

// Moves the resonator's centre along its sweep every few frames rather than at each one.
constexpr int kRetuneEvery = 32;

}  // namespace

game::SoundClip ButtonClick(std::string name) {
  constexpr double kLength = kButtonClickLength;
  static constexpr Partial kTick[] = {{1, 1.0f}, {1.5f, 0.4f}};
  Samples samples = Silence(kLength);
  AddNote(samples, {0, kLength, 2400, 1}, {kTick, 0.0005, 0.006, 0.005});
  Noise noise(0xC11C);
  // A burst of noise over the tone gives the click its edge; with a 0.002 second decay it fades
  // long before a listener could hear it as hiss.
  for (int i = 0; i < int(samples.size()); ++i) {
    samples[i] += 0.5f * noise.Next() * Decay(SecondsAt(i), 0.002);
  }
  return Finish(std::move(name), std::move(samples), 0.8f);
}

game::SoundClip BackClick(std::string name) {
  constexpr double kLength = kBackClickLength;
  static constexpr Partial kTock[] = {{1, 1.0f}, {2.1f, 0.2f}};
  Samples samples = Silence(kLength);
  AddNote(samples, {0, kLength, 1100, 1}, {kTock, 0.001, 0.012, 0.01});
  Noise noise(0xBAC4);
  // The noise is filtered before it is mixed in, so this click sounds duller than ButtonClick.
  LowPass soft(2000);
  for (int i = 0; i < int(samples.size()); ++i) {
    samples[i] += 0.6f * soft.Process(noise.Next()) * Decay(SecondsAt(i), 0.003);
  }
  return Finish(std::move(name), std::move(samples), 0.5f);
}

game::SoundClip RefusalBuzz(std::string name) {
  constexpr double kLength = kRefusalBuzzLength;
  // Two low saws a few hertz apart beat against each other: a rough, unhappy buzz.
  constexpr double kLow = 140;
  // 149 less 140 makes the pair beat nine times a second.
  constexpr double kHigh = 149;
  Samples samples = Silence(kLength);
  LowPass tone(2200);
  double low = 0;
  double high = 0;
  for (int i = 0; i < int(samples.size()); ++i) {
    Advance(low, kLow * kSamplePeriod);
    Advance(high, kHigh * kSamplePeriod);
    // Each phase runs from 0 to 1, so 2 * phase - 1 is a saw between -1 and 1; a phase of 0.75
    // gives 0.5.
    const float saws = float(2 * low - 1) + float(2 * high - 1);
    samples[i] = tone.Process(saws);
  }
  // The saws run at full level from end to end, so without the fades the clip would start and stop
  // with a click.
  FadeEdges(samples, 0.03);
  return Finish(std::move(name), std::move(samples), 0.6f);
}

game::SoundClip TaskChime(std::string name) {
  constexpr double kLength = kTaskChimeLength;
  constexpr double kSecondStrike = 0.13;
  static constexpr Partial kBell[] = {{1, 1.0f}, {2, 0.35f}, {3.01f, 0.15f}, {4.17f, 0.08f}};
  const Timbre bell{kBell, 0.002, 0.28, 0.05};
  Samples samples = Silence(kLength);
  AddNote(samples, {0, kLength, MidiToHz(84), 1}, bell);                                 // C6
  // The second strike is shortened by its own delay so that it ends with the buffer.
  AddNote(samples, {kSecondStrike, kLength - kSecondStrike, MidiToHz(91), 0.9f}, bell);  // G6
  return Finish(std::move(name), std::move(samples), 0.8f);
}

game::SoundClip PanelWhoosh(std::string name) {
  constexpr double kLength = kPanelWhooshLength;
  constexpr double kLowest = 400;
  constexpr double kHighest = 3200;
  Samples samples = Silence(kLength);
  Noise noise(0x3005);
  Resonator band;
  for (int i = 0; i < int(samples.size()); ++i) {
    const double t = SecondsAt(i);
    if (i % kRetuneEvery == 0) {
      // Rises by equal ratios rather than equal steps, which the ear hears as an even sweep:
      // halfway through, the centre is 400 * sqrt(8), about 1131 Hz.
      band.Tune(float(kLowest * std::pow(kHighest / kLowest, t / kLength)), 1.2f);
    }
    samples[i] = band.Process(noise.Next()) * Swell(t, 0, 0.26, kLength);
  }
  return Finish(std::move(name), std::move(samples), 0.7f);
}

}  // namespace scenes::sounds
