#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "shell/BoundKeys.h"

namespace game {
class TutorialArrow;
}

namespace scenes::shop {

// Words the tutorial's prompts for the device the player last used: taps on a touch
// screen, clicks and keys on a desktop. It hands the arrow the matching messages, and a
// prompt on screen changes with them at once. The desktop's words name the keys the player
// bound, and follow a rebinding the same way.
class TutorialWording : public engine::Behaviour {
 public:
  engine::Ref<game::TutorialArrow> arrow;
  std::vector<std::string> touchMessages;    // one per step
  // One per step; "{Task}", "{Drop}"... stand for the keys bound to those actions.
  std::vector<std::string> desktopWording;
  // The desktop's words with the bound keys named: what the arrow is handed.
  std::vector<std::string> desktopMessages;

  void Update() override;

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  void NameTheBoundKeys();
  const std::vector<std::string>& MessagesFor(engine::InputDevice device) const;
  void ReplaceShownPrompt(const std::vector<std::string>& before, const std::vector<std::string>& after) const;

  // The arrow starts with the touch screen's words.
  engine::InputDevice shown_ = engine::InputDevice::Touch;
  // The keys desktopMessages name; none named yet.
  std::optional<game::KeyBindings> keysNamed_;
};

}  // namespace scenes::shop
