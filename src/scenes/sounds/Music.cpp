#include <array>
#include <iterator>
#include <span>

#include "scenes/sounds/Recipes.h"
#include "scenes/sounds/Synth.h"

// The loops. Every note ends inside the loop, so each loop begins and ends at silence and
// repeats without a click; a chord lasts one bar.
namespace scenes::sounds {
namespace {

constexpr float kMusicPeak = 0.7f;

struct Chord {
  int bass;                  // MIDI note
  std::array<int, 3> tones;  // MIDI notes
};

constexpr Partial kPad[] = {{1, 1.0f}, {2, 0.2f}};
constexpr Partial kRound[] = {{1, 1.0f}, {2, 0.3f}, {3, 0.1f}};
constexpr Partial kGlass[] = {{1, 1.0f}, {3, 0.12f}};
constexpr Partial kBassSaw[] = {{1, 1.0f},  {2, 0.5f}, {3, 0.33f},
                                {4, 0.25f}, {5, 0.2f}, {6, 0.16f}};
constexpr Partial kPluck[] = {{1, 1.0f}, {2, 0.4f}, {3, 0.15f}};
constexpr Partial kBell[] = {{1, 1.0f}, {2.76f, 0.2f}, {5.4f, 0.08f}};
constexpr Partial kDark[] = {{1, 1.0f}, {2, 0.4f}, {3, 0.2f}, {4, 0.1f}};

// Calm: Cmaj7, Am7, Fmaj7, G at 80 beats a minute, two beats a chord; a soft pad, a round
// bass and a glassy arpeggio in eighths.
void MenuBars(Samples& samples, std::span<const Chord> chords, double bar) {
  const Timbre pad{kPad, 0.35, 0, 0.45};
  const Timbre bass{kRound, 0.01, 0.7, 0.1};
  const Timbre arpeggio{kGlass, 0.004, 0.22, 0.05};
  const double eighth = bar / 4;
  for (std::size_t index = 0; index < chords.size(); ++index) {
    const Chord& chord = chords[index];
    const double start = double(index) * bar;
    AddNote(samples, {start, bar, MidiToHz(chord.bass), 0.5f}, bass);
    for (int tone : chord.tones) AddNote(samples, {start, bar, MidiToHz(tone), 0.18f}, pad);
    const int climb[] = {chord.tones[0] + 12, chord.tones[1] + 12, chord.tones[2] + 12,
                         chord.tones[0] + 24};
    for (int step = 0; step < 4; ++step) {
      AddNote(samples, {start + step * eighth, eighth, MidiToHz(climb[step]), 0.22f}, arpeggio);
    }
  }
}

// The night shift: Am, F, C, E at 100 beats a minute, two beats a chord; a pulsing bass in
// eighths, off-beat chord stabs, ticking hats and a bell that creeps up a semitone.
void NightShiftBars(Samples& samples, std::span<const Chord> chords, double bar,
                    std::span<const int> bell) {
  const Timbre pulse{kBassSaw, 0.005, 0.09, 0.03};
  const Timbre stab{kPluck, 0.003, 0.15, 0.05};
  const Timbre chime{kBell, 0.003, 0.4, 0.2};
  const double eighth = bar / 4;
  for (std::size_t index = 0; index < chords.size(); ++index) {
    const Chord& chord = chords[index];
    const double start = double(index) * bar;
    const int bassLine[] = {chord.bass, chord.bass, chord.bass + 12, chord.bass};
    for (int step = 0; step < 4; ++step) {
      AddNote(samples, {start + step * eighth, 0.93 * eighth, MidiToHz(bassLine[step]), 0.35f},
              pulse);
    }
    for (int offBeat : {1, 3}) {
      for (int tone : chord.tones) {
        AddNote(samples, {start + offBeat * eighth, eighth, MidiToHz(tone), 0.1f}, stab);
      }
    }
    AddNote(samples, {start, 0.92 * bar, MidiToHz(bell[index]), 0.18f}, chime);
  }
}

void Hats(Samples& samples, double eighth) {
  Noise noise(0x4A75);
  Resonator sizzle(7000, 3);
  const int every = FrameCount(eighth);
  for (int i = 0; i < int(samples.size()); ++i) {
    const int beat = i / every;
    const double since = SecondsAt(i - beat * every);
    const float accent = beat % 2 == 1 ? 0.25f : 0.12f;
    samples[i] += accent * sizzle.Process(noise.Next()) * Decay(since, 0.012);
  }
}

// Two slow chords, A minor and a dark F with a raised fifth, each swelling from nothing
// and back, over a low wind.
void DroneBars(Samples& samples, std::span<const Chord> chords, double bar) {
  const Timbre swell{kDark, 0.8, 0, 0.9};
  for (std::size_t index = 0; index < chords.size(); ++index) {
    const Chord& chord = chords[index];
    const double start = double(index) * bar;
    AddNote(samples, {start, bar, MidiToHz(chord.bass), 0.4f}, swell);
    for (int tone : chord.tones) AddNote(samples, {start, bar, MidiToHz(tone), 0.16f}, swell);
  }
  Noise noise(0xD4A3);
  LowPass wind(400);
  for (int i = 0; i < int(samples.size()); ++i) {
    const double t = SecondsAt(i);
    const double inBar = t - bar * int(t / bar);
    samples[i] += 0.5f * wind.Process(noise.Next()) * Swell(inBar, 0, bar / 2, bar);
  }
}

}  // namespace

game::SoundClip MenuLoop(std::string name) {
  constexpr double kBar = 1.5;
  constexpr Chord kChords[] = {{48, {64, 67, 71}},   // Cmaj7
                               {45, {60, 64, 67}},   // Am7
                               {41, {57, 60, 64}},   // Fmaj7
                               {43, {59, 62, 67}}};  // G
  static_assert(std::size(kChords) * kBar == kMenuLoopLength);
  Samples samples = Silence(kMenuLoopLength);
  MenuBars(samples, kChords, kBar);
  return Finish(std::move(name), std::move(samples), kMusicPeak);
}

game::SoundClip NightShiftLoop(std::string name) {
  constexpr double kBar = 1.2;
  constexpr Chord kChords[] = {{45, {57, 60, 64}},   // Am
                               {41, {57, 60, 65}},   // F
                               {48, {55, 60, 64}},   // C
                               {40, {56, 59, 64}}};  // E
  constexpr int kBell[] = {76, 77, 76, 80};          // E5 F5 E5 G#5
  static_assert(std::size(kChords) * kBar == kNightShiftLoopLength);
  Samples samples = Silence(kNightShiftLoopLength);
  NightShiftBars(samples, kChords, kBar, kBell);
  Hats(samples, kBar / 4);
  return Finish(std::move(name), std::move(samples), kMusicPeak);
}

game::SoundClip CutSceneDrone(std::string name) {
  constexpr double kBar = 2.4;
  constexpr Chord kChords[] = {{45, {52, 57, 60}},   // Am
                               {41, {53, 57, 61}}};  // F augmented
  static_assert(std::size(kChords) * kBar == kCutSceneDroneLength);
  Samples samples = Silence(kCutSceneDroneLength);
  DroneBars(samples, kChords, kBar);
  return Finish(std::move(name), std::move(samples), kMusicPeak);
}

}  // namespace scenes::sounds
