#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "shell/GameSounds.h"

namespace engine {
class Text;
}

namespace game {

class SoundManager;

// Writes each line spoken aloud (a tutorial prompt, a customer's words) at the bottom of
// the screen while it is heard, and a moment longer so it can be read; a new line takes
// the place of the one before. A long line wraps in the box, and smaller type keeps it
// inside. Subtitles are on unless the player switched them off in the
// settings, which the next line obeys.
class Subtitles final : public engine::Behaviour {
 public:
  // A clip that speaks and its words, both asked for when the scene starts (the clips are
  // published by then) and the words again each time it is heard.
  struct SpokenLine {
    std::function<SoundClip()> clip;
    std::function<std::string()> words;
  };
  // Handed to the sound manager as it starts.
  std::vector<SpokenLine> lines;

  // The box the line is written in; it shows only while a line is up.
  engine::Ref<engine::GameObject> box;
  engine::Ref<engine::Text> line;
  // Seconds a line stays up at the least, however short its clip.
  float shortestSeconds = 2.5f;
  // The type of a line that fits, and the smallest a long one is set in.
  int largestFontSize = 22;
  int smallestFontSize = 15;

  void Start() override;
  void OnDestroy() override;
  void Update() override;
  void LateUpdate() override;
  void Describe(engine::FieldVisitor& inspector) override;

  // Shows `words` for `seconds` (at least shortestSeconds), if subtitles are on.
  void Show(const std::string& words, float seconds);

 private:
  static bool SwitchedOn();

  engine::Ref<SoundManager> sound_;
  engine::SubscriptionToken token_{};
  float secondsLeft_ = 0;
  bool fitting_ = false;  // the new line's type is chosen once the box is laid out
};

}  // namespace game
