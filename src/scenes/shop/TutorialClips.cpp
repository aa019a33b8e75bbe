#include "scenes/shop/TutorialClips.h"

#include <array>
#include <string>

#include "scenes/sounds/Synth.h"

namespace scenes::shop {
namespace {

using namespace scenes::sounds;

// A major pentatonic scale climbing from C4: any two prompts sound friendly together.
constexpr std::array<int, 5> kScale = {0, 2, 4, 7, 9};
constexpr int kLowestNote = 60;
constexpr double kLength = 0.45;
constexpr double kSecondNoteAt = 0.11;

int NoteOfStep(int step) {
  const int octave = step / int(kScale.size());
  return kLowestNote + 12 * octave + kScale[std::size_t(step) % kScale.size()];
}

// A soft marimba-like "ding-ding": the step's note, then the note a fifth above.
game::SoundClip StepPrompt(int step) {
  static constexpr Partial kMallet[] = {{1, 1.0f}, {4, 0.25f}, {10, 0.05f}};
  const Timbre mallet{kMallet, 0.002, 0.12, 0.04};
  Samples samples = Silence(kLength);
  const int note = NoteOfStep(step);
  AddNote(samples, {0, kLength, MidiToHz(note), 1}, mallet);
  AddNote(samples, {kSecondNoteAt, kLength - kSecondNoteAt, MidiToHz(note + 7), 0.8f}, mallet);
  return Finish("TutorialStep" + std::to_string(step), std::move(samples), 0.7f);
}

}  // namespace

std::vector<game::SoundClip> TutorialStepClips(int steps) {
  std::vector<game::SoundClip> clips;
  for (int step = 0; step < steps; ++step) clips.push_back(StepPrompt(step));
  return clips;
}

}  // namespace scenes::shop
