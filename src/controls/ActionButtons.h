#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Color.h"
#include "shell/GameSounds.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class CenterItemRaycast;
class PizzaHolder;
class SelectableItem;

// The action buttons as the player reads them. The aimed item binds its button; this keeps
// what the button says true while the aim rests: its caption names what a tap would do now,
// it is dimmed when the tap would only be refused (it still takes the tap), and when the
// item's state changes so that it wants another button, the item binds again. A tap that
// does a kitchen step chimes. Beside the buttons it names what the hands hold.
class ActionButtons : public engine::Behaviour {
 public:
  engine::Ref<CenterItemRaycast> aim;
  // The task, pick and drop buttons, and the caption on each.
  std::vector<engine::Ref<engine::Button>> buttons;
  std::vector<engine::Ref<engine::Text>> captions;
  // Shown while the hands hold something, naming it.
  engine::Ref<engine::GameObject> heldItemPanel;
  engine::Ref<engine::Text> heldItemText;
  SoundClip stepChime;

  void Start() override;
  void LateUpdate() override;

  // Bound by the scene to every action button; it runs before the item's action does, so
  // it sees the kitchen as the tap finds it.
  void OnActionTapped();

  // What the hands hold, in a few words ("Dough", "Boxed pizza + Cold drink"); empty for
  // empty hands.
  static std::string HeldItemName(const PizzaHolder& hands);

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  void RebindIfTheItemWantsAnotherButton(SelectableItem& item) const;
  void ShowWhatATapDoes(const SelectableItem& item);
  void ShowHeldItem();
  void SetLook(std::size_t index, bool dimmed);

  // Each button's lit colours, as the scene made them.
  std::vector<engine::Color> litFaces_;
  std::vector<engine::Color> litCaptions_;
};

}  // namespace game
