#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "shell/GameSounds.h"

// The small synthesiser the game's clips are made with: oscillators, noise, resonant
// filters, notes with envelopes, and the last step that turns a buffer into a clip. Every
// clip is mono at kSampleRate; every random choice comes from a seeded Noise, so the same
// recipe always gives the same samples.
namespace scenes::sounds {

inline constexpr int kSampleRate = 22050;
inline constexpr double kSamplePeriod = 1.0 / kSampleRate;

// A clip being made: one float sample per frame, -1..1 once finished.
using Samples = std::vector<float>;

int FrameCount(double seconds);
double SecondsAt(int frame);
Samples Silence(double seconds);

// The sine of a phase counted in cycles (only the fraction counts), from a table.
float SineAt(double cycles);
// A note's frequency in Hz from its MIDI number: 69 is A4, 440 Hz.
float MidiToHz(int note);

// Adds `cycles` to `phase` and keeps it in 0..1.
inline void Advance(double& phase, double cycles) {
  phase += cycles;
  if (phase >= 1) phase -= int(phase);
}

// Advances the phase and tells whether a new cycle began.
inline bool AdvanceAndWrap(double& phase, double cycles) {
  phase += cycles;
  if (phase < 1) return false;
  phase -= int(phase);
  return true;
}

// White noise in -1..1; the same seed gives the same sequence.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
  float Next();
  // Uniform in low..high.
  float Between(float low, float high);

 private:
  std::uint32_t state_;
};

// A two-pole band-pass filter with a peak gain of 1 at its centre: formants, wood and
// metal bodies. Retuning keeps its state, so a sweep does not click.
class Resonator {
 public:
  Resonator() = default;
  Resonator(float frequency, float q) { Tune(frequency, q); }
  void Tune(float frequency, float q);
  float Process(float input);

 private:
  float b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Resonators fed the same input and mixed, each at its own gain: the modes of a wooden
// door or of a metal plate.
class Body {
 public:
  struct Mode {
    float frequency;
    float q;
    float gain;
  };
  explicit Body(std::initializer_list<Mode> modes);
  float Process(float input);

 private:
  std::vector<Resonator> resonators_;
  std::vector<float> gains_;
};

// A one-pole low-pass filter.
class LowPass {
 public:
  explicit LowPass(float cutoff) { SetCutoff(cutoff); }
  void SetCutoff(float cutoff);
  float Process(float input) { return state_ += coefficient_ * (input - state_); }

 private:
  float coefficient_ = 1;
  float state_ = 0;
};

// An exponential fall with the time constant `tau`: 1 at t = 0, 0 before it.
float Decay(double t, double tau);
// Rises from 0 at `start` to 1 at `peak` and falls back to 0 at `end`, along half cosines.
float Swell(double t, double start, double peak, double end);

// One harmonic (or inharmonic) component of a timbre.
struct Partial {
  float ratio;  // of the note's frequency
  float gain;
};

// How a note sounds: its partials and its envelope. The envelope rises linearly over
// `attack`, falls exponentially with the time constant `decay` (0 holds it), and fades to
// silence over the last `release` seconds of the note.
struct Timbre {
  std::span<const Partial> partials;
  double attack = 0.005;
  double decay = 0;
  double release = 0.02;
};

struct Note {
  double start;   // seconds into the clip
  double length;  // seconds; the note is silent from start + length on
  float frequency;
  float gain;
};

// Mixes the note into `samples`; the part beyond the buffer's end is dropped.
void AddNote(Samples& samples, const Note& note, const Timbre& timbre);

// Scales the buffer so that its loudest sample reaches `peak` (below 1: nothing clips).
void NormalizePeak(Samples& samples, float peak);
// Short linear fades at both ends, so the clip starts and stops at silence.
void FadeEdges(Samples& samples, double seconds);
// Normalizes, fades the edges and stores the clip as 16-bit samples under `name`.
game::SoundClip Finish(std::string name, Samples samples, float peak);

}  // namespace scenes::sounds
