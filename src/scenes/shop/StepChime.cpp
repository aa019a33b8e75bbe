#include "scenes/shop/StepChime.h"

#include "scenes/sounds/Synth.h"

namespace scenes::shop {
namespace {

using namespace scenes::sounds;

constexpr double kLength = 0.28;
constexpr double kUpperNoteAt = 0.045;
constexpr int kLowerNote = 79;  // G5
constexpr int kUpperNote = 86;  // D6, a fifth above: settled, never a question
constexpr float kPeak = 0.45f;  // under the refusal buzz and the prompts

}  // namespace

game::SoundClip StepChime() {
  // A glassy strike: a strong fundamental and a faint octave, gone in a quarter second.
  static constexpr Partial kGlass[] = {{1, 1.0f}, {2, 0.22f}, {5.4f, 0.04f}};
  const Timbre glass{kGlass, 0.001, 0.07, 0.03};
  Samples samples = Silence(kLength);
  AddNote(samples, {0, kLength, MidiToHz(kLowerNote), 0.8f}, glass);
  AddNote(samples, {kUpperNoteAt, kLength - kUpperNoteAt, MidiToHz(kUpperNote), 1}, glass);
  return Finish("StepChime", std::move(samples), kPeak);
}

}  // namespace scenes::shop
