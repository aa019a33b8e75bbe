/*
 * Compares the last used device and the current key bindings with what the arrow was last given,
 * and does nothing while both match. On a change it renames the keys if they moved, swaps the
 * prompt on screen if it still shows the old words, then hands over the new list.
 */
#include "scenes/shop/TutorialWording.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "guidance/TutorialArrow.h"

namespace scenes::shop {
namespace {

bool HasStep(const std::vector<std::string>& messages, int step) {
  return step >= 0 && std::size_t(step) < messages.size();
}

}  // namespace

void TutorialWording::Update() {
  const engine::InputDevice device = engine::Input::Of(world()).lastDevice();
  // Empty until keys are first named, and an empty optional differs from every binding, so the
  // first update with an arrow goes through even on touch.
  const bool keysChanged = keysNamed_ != game::BoundKeys();
  if ((device == shown_ && !keysChanged) || !arrow) return;
  // A copy, not a reference: naming the keys rebuilds desktopMessages in place, and the old words
  // are still needed to recognise the prompt on screen.
  const std::vector<std::string> before = MessagesFor(shown_);
  if (keysChanged) NameTheBoundKeys();
  const std::vector<std::string>& after = MessagesFor(device);
  ReplaceShownPrompt(before, after);
  arrow->tutorialMessages = after;
  shown_ = device;
}

void TutorialWording::NameTheBoundKeys() {
  const game::KeyBindings& keys = game::BoundKeys();
  desktopMessages.clear();
  for (const std::string& words : desktopWording) desktopMessages.push_back(game::NamingTheKeys(words, keys));
  keysNamed_ = keys;
}

const std::vector<std::string>& TutorialWording::MessagesFor(engine::InputDevice device) const {
  return device == engine::InputDevice::KeyboardMouse ? desktopMessages : touchMessages;
}

// Only the step's own prompt is replaced: the box may be showing something else by now.
void TutorialWording::ReplaceShownPrompt(const std::vector<std::string>& before,
                                         const std::vector<std::string>& after) const {
  engine::Text* text = arrow->tutorialText.Get();
  const int step = arrow->currentIndex;
  if (!text || !HasStep(before, step) || !HasStep(after, step)) return;
  if (text->text == before[std::size_t(step)]) text->text = after[std::size_t(step)];
}

void TutorialWording::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("arrow", arrow);
  inspector.Field("touchMessages", touchMessages);
  inspector.Field("desktopWording", desktopWording);
  inspector.Field("desktopMessages", desktopMessages);
}

}  // namespace scenes::shop
