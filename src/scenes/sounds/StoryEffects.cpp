/*
 * Builds one-shot clips for story moments. Each recipe starts from a silent buffer of the length
 * set in Recipes.h, layers notes and sometimes filtered noise, and hands the result to Finish.
 * Finish rescales the whole clip to a given peak, so gains inside a recipe only set the balance
 * between its layers. Filters and running phases carry state from one frame to the next, so the
 * loops must visit frames in order.
 */
#include <cmath>

#include "scenes/sounds/Recipes.h"
#include "scenes/sounds/Synth.h"

namespace scenes::sounds {
namespace {

constexpr float kStingPeak = 0.89f;
// New filter coefficients cost an exponential or a sine and cosine, so a sweep updates them once
// in 32 frames, about every 1.5 ms.
constexpr int kRetuneEvery = 32;

// A sawtooth's harmonics: bright and buzzing, like bowed strings or brass.
constexpr Partial kSaw[] = {{1, 1.0f}, {2, 0.5f},   {3, 0.333f}, {4, 0.25f},
                            {5, 0.2f}, {6, 0.167f}, {7, 0.143f}, {8, 0.125f}};
constexpr Partial kPluck[] = {{1, 1.0f}, {2, 0.45f}, {3, 0.2f}, {4, 0.1f}};

}  // namespace

game::SoundClip HorrorHit(std::string name) {
  constexpr double kLength = kHorrorHitLength;
  static constexpr Partial kScreech[] = {{1, 1.0f}, {2, 0.3f}};
  Samples samples = Silence(kLength);
  // A cluster a semitone apart with a tritone above: nothing here resolves.
  const Timbre strings{kSaw, 0.01, 0.55, 0.25};
  for (float frequency : {185.0f, 196.0f, 277.2f}) {
    AddNote(samples, {0, kLength, frequency, 0.35f}, strings);
  }
  // The semitone pair again, three octaves up: 8 * 185 = 1480 and 8 * 196 = 1568.
  for (float frequency : {1480.0f, 1568.0f}) {
    AddNote(samples, {0, kLength, frequency, 0.25f}, {kScreech, 0.02, 0.4, 0.2});
  }
  Noise noise(0x4011);
  LowPass crash(3000);
  double boom = 0;
  for (int i = 0; i < int(samples.size()); ++i) {
    const double t = SecondsAt(i);
    // The pitch drops from 102 Hz towards 42 Hz, passing about 64 Hz at 0.08 s. Summing the phase
    // keeps the wave continuous while its frequency moves.
    Advance(boom, (42 + 60 * std::exp(-t / 0.08)) * kSamplePeriod);
    samples[i] +=
        1.2f * SineAt(boom) * Decay(t, 0.45) + 0.9f * crash.Process(noise.Next()) * Decay(t, 0.12);
  }
  FadeEdges(samples, 0.2);
  return Finish(std::move(name), std::move(samples), kStingPeak);
}

game::SoundClip CutSceneSwell(std::string name) {
  constexpr double kLength = kCutSceneSwellLength;
  Samples drone = Silence(kLength);
  // The 1.6 s attack and 0.2 s release exactly fill the 1.8 s, so the drone climbs until its
  // release begins.
  const Timbre rising{kSaw, 1.6, 0, 0.2};
  AddNote(drone, {0, kLength, MidiToHz(33), 0.5f}, rising);  // A1
  AddNote(drone, {0, kLength, MidiToHz(40), 0.4f}, rising);  // E2
  Samples samples = Silence(kLength);
  Noise noise(0x5E11);
  LowPass opening(150);
  Resonator wind;
  for (int i = 0; i < int(samples.size()); ++i) {
    const double progress = SecondsAt(i) / kLength;
    // Frame 0 must tune too, as a default Resonator has zero coefficients and stays silent.
    // Halfway through, the cutoff is 612.5 Hz and the wind's centre 900 Hz.
    if (i % kRetuneEvery == 0) {
      opening.SetCutoff(float(150 + 1850 * progress * progress));
      wind.Tune(float(300 + 1200 * progress), 2);
    }
    samples[i] =
        opening.Process(drone[i]) + 0.5f * wind.Process(noise.Next()) * float(progress * progress);
  }
  // The wind is loudest at the very end, so it needs a longer fade than the one in Finish.
  FadeEdges(samples, 0.15);
  return Finish(std::move(name), std::move(samples), kStingPeak);
}

game::SoundClip CutSceneBong(std::string name) {
  constexpr double kLength = kCutSceneBongLength;
  // Ratios that are not whole numbers, such as 2.76, give the clang of struck metal.
  static constexpr Partial kBigBell[] = {
      {1, 1.0f}, {2.0f, 0.6f}, {2.76f, 0.4f}, {5.4f, 0.25f}, {8.9f, 0.1f}};
  Samples samples = Silence(kLength);
  AddNote(samples, {0, kLength, MidiToHz(43), 1}, {kBigBell, 0.003, 0.35, 0.2});  // G2
  return Finish(std::move(name), std::move(samples), kStingPeak);
}

game::SoundClip WinFanfare(std::string name) {
  constexpr double kLength = kWinFanfareLength;
  constexpr double kStep = 0.11;
  Samples samples = Silence(kLength);
  const Timbre quick{kPluck, 0.003, 0.18, 0.05};
  const int rising[] = {72, 76, 79};  // C5 E5 G5
  // Notes start 0.11 s apart but last 0.5 s, so they overlap and still ring under the chord at
  // 0.33 s.
  for (int step = 0; step < 3; ++step) {
    AddNote(samples, {step * kStep, 0.5, MidiToHz(rising[step]), 0.7f}, quick);
  }
  const Timbre ringing{kPluck, 0.003, 0.35, 0.1};
  const double top = 3 * kStep;
  AddNote(samples, {top, kLength - top, MidiToHz(84), 1}, ringing);      // C6
  AddNote(samples, {top, kLength - top, MidiToHz(79), 0.4f}, ringing);   // G5
  AddNote(samples, {top, kLength - top, MidiToHz(76), 0.35f}, ringing);  // E5
  return Finish(std::move(name), std::move(samples), 0.85f);
}

game::SoundClip LoseTones(std::string name) {
  constexpr double kLength = kLoseTonesLength;
  constexpr double kStep = 0.32;
  static constexpr Partial kMuted[] = {{1, 1.0f}, {2, 0.7f}, {3, 0.5f},
                                       {4, 0.3f}, {5, 0.2f}, {6, 0.1f}};
  Samples samples = Silence(kLength);
  const Timbre sighing{kMuted, 0.03, 0, 0.08};
  const int falling[] = {67, 66, 65};  // G4 F#4 F4
  // Each 0.3 s note ends 0.02 s before the next starts, which keeps the falling semitones apart.
  for (int step = 0; step < 3; ++step) {
    AddNote(samples, {step * kStep, 0.3, MidiToHz(falling[step]), 1}, sighing);
  }
  const double last = 3 * kStep;
  AddNote(samples, {last, kLength - last, MidiToHz(64), 1}, {kMuted, 0.03, 0.6, 0.15});  // E4
  return Finish(std::move(name), std::move(samples), 0.8f);
}

}  // namespace scenes::sounds
