#include <algorithm>
#include <cmath>

#include "scenes/sounds/Recipes.h"
#include "scenes/sounds/Synth.h"

namespace scenes::sounds {
namespace {

constexpr float kEffectPeak = 0.89f;

}  // namespace

game::SoundClip DoorCreak(std::string name) {
  constexpr double kLength = kDoorCreakLength;
  Samples samples = Silence(kLength);
  Noise noise(0xD00A);
  // The wood of the door rings at each slip of the hinge.
  Body wood{{640, 9, 1.0f}, {1420, 11, 0.7f}, {2750, 7, 0.35f}};
  double slip = 0;
  for (int i = 0; i < int(samples.size()); ++i) {
    const double t = SecondsAt(i);
    const float level = Swell(t, 0, 0.25, kLength);
    // The hinge sticks and slips faster as the door swings, slower as it comes to rest.
    const double slipsPerSecond =
        55 + 140 * Swell(t, 0, 0.6 * kLength, kLength) + noise.Between(-15, 15);
    float excitation = 0.03f * level * noise.Next();
    if (AdvanceAndWrap(slip, slipsPerSecond * kSamplePeriod)) {
      excitation += level * noise.Between(0.6f, 1.0f);
    }
    samples[i] = wood.Process(excitation);
  }
  return Finish(std::move(name), std::move(samples), kEffectPeak);
}

game::SoundClip DoorThud(std::string name) {
  constexpr double kLength = kDoorThudLength;
  constexpr double kLatchAt = 0.035;
  Samples samples = Silence(kLength);
  Noise noise(0x7D0D);
  LowPass knock(500);
  Resonator latch(3200, 12);
  double phase = 0;
  for (int i = 0; i < int(samples.size()); ++i) {
    const double t = SecondsAt(i);
    // The door's weight: a low tone that drops as the frame takes the blow.
    Advance(phase, (55 + 45 * std::exp(-t / 0.05)) * kSamplePeriod);
    const float boom = SineAt(phase) * Decay(t, 0.1);
    const float thump = knock.Process(noise.Next()) * Decay(t, 0.025);
    const float click = latch.Process(noise.Next() * Decay(t - kLatchAt, 0.004));
    samples[i] = boom + 1.5f * thump + 8 * click;
  }
  return Finish(std::move(name), std::move(samples), kEffectPeak);
}

game::SoundClip ShutterRattle(std::string name) {
  constexpr double kLength = kShutterRattleLength;
  constexpr double kStopAt = 1.22;  // the last slat hits the stop
  Samples samples = Silence(kLength);
  Noise noise(0x5A77);
  Body slats{
      {900, 15, 0.6f}, {2100, 28, 1.0f}, {3350, 32, 0.8f}, {5150, 30, 0.6f}, {7050, 26, 0.4f}};
  LowPass roll(180);
  const int stop = FrameCount(kStopAt);
  int nextClick = 0;
  for (int i = 0; i < int(samples.size()); ++i) {
    const double t = SecondsAt(i);
    float strike = 0;
    if (i == nextClick && i < stop) {
      // The slats rattle on as the shutter rolls, a little less as it slows down.
      const double rolling = std::min(1.0, t / 0.1) * (1 - 0.3 * t / kStopAt);
      strike = noise.Between(0.4f, 1.0f) * float(rolling);
      nextClick += FrameCount(noise.Between(0.018f, 0.045f));
    }
    if (i == stop) strike = 1.8f;
    const float rumble = roll.Process(noise.Next()) * Swell(t, 0, 0.2, kStopAt + 0.1);
    // A one-sample strike sets narrow modes ringing only softly, hence the large gain.
    samples[i] = 25 * slats.Process(strike) + 1.2f * rumble;
  }
  return Finish(std::move(name), std::move(samples), kEffectPeak);
}

game::SoundClip OvenHum(std::string name) {
  constexpr double kLength = kOvenHumLength;
  // Mains hum: the transformer buzzes at twice the mains frequency and its harmonics.
  static constexpr Partial kBuzz[] = {{1, 1.0f}, {2, 0.6f}, {3, 0.45f},
                                      {4, 0.3f}, {5, 0.2f}, {6, 0.12f}};
  Samples samples = Silence(kLength);
  AddNote(samples, {0, kLength, 120, 0.5f}, {kBuzz, 0.1, 0, 0.2});
  Noise noise(0x0BE7);
  LowPass fan(700);
  for (int i = 0; i < int(samples.size()); ++i) {
    const double t = SecondsAt(i);
    const float wobble = 1 + 0.15f * SineAt(3 * t);
    samples[i] += 0.9f * fan.Process(noise.Next()) * wobble * Swell(t, 0, 0.12, kLength);
  }
  return Finish(std::move(name), std::move(samples), 0.75f);
}

game::SoundClip OvenDoorClunk(std::string name) {
  constexpr double kLength = kOvenDoorClunkLength;
  constexpr double kDoorAt = 0.02;  // the door meets the frame just after the latch
  static constexpr Partial kPanel[] = {{1, 1.0f}, {1.9f, 0.5f}, {3.1f, 0.2f}};
  Samples samples = Silence(kLength);
  AddNote(samples, {kDoorAt, kLength - kDoorAt, 170, 1}, {kPanel, 0.002, 0.045, 0.05});
  Noise noise(0xC1C2);
  Resonator latch(2600, 8);
  LowPass rattle(1200);
  for (int i = 0; i < int(samples.size()); ++i) {
    const double t = SecondsAt(i);
    samples[i] += 3 * latch.Process(noise.Next() * Decay(t, 0.003)) +
                  0.8f * rattle.Process(noise.Next()) * Decay(t - kDoorAt, 0.03);
  }
  return Finish(std::move(name), std::move(samples), 0.85f);
}

game::SoundClip OvenTimerBeeps(std::string name) {
  constexpr int kBeeps = 3;
  constexpr double kBeep = 0.16;
  constexpr double kEvery = 0.45;
  static constexpr Partial kSquarish[] = {{1, 1.0f}, {3, 0.25f}, {5, 0.1f}};
  static_assert((kBeeps - 1) * kEvery + kBeep + 0.05 == kOvenTimerBeepsLength);
  Samples samples = Silence(kOvenTimerBeepsLength);
  for (int beep = 0; beep < kBeeps; ++beep) {
    AddNote(samples, {beep * kEvery, kBeep, 1900, 1}, {kSquarish, 0.004, 0, 0.01});
  }
  return Finish(std::move(name), std::move(samples), 0.6f);
}

}  // namespace scenes::sounds
