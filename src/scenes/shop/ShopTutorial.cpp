#include <string>
#include <utility>
#include <vector>

#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "guidance/TutorialArrow.h"
#include "scenes/shop/ShopBuild.h"
#include "scenes/shop/ShopGuidance.h"
#include "scenes/shop/ShopNames.h"
#include "scenes/shop/ShopPieces.h"
#include "scenes/shop/TutorialClips.h"
#include "scenes/shop/TutorialWording.h"
#include "shell/Subtitles.h"

namespace scenes::shop {
namespace {

// What the arrow says at each step of the first night, in step order.
const std::vector<std::string> kMessages = {
    "Your night shift starts now!\nCheck the back door: open it,\nthen shut it tight.",
    "Roll up the shutter with the red\nswitch by the entrance.\nThe night crowd is waiting.",
    "Check the shop on the security\nmonitor. Flip through the cameras,\nthen tap EXIT.",
    "Time to cook! Take a dough ball\nfrom the board next to the oven.",
    "Put the dough on a making pan.",
    "Grab the tomato sauce.",
    "Spread the sauce: tap the pan.",
    "Now the mozzarella.",
    "Sprinkle it on: tap the pan.",
    "Last, the pepperoni.",
    "Top the pizza: tap the pan.",
    "Looks great! Lift the pizza\noff the pan.",
    "Slide it into the oven.",
    "Wait for the timer, then take\nthe hot pizza out.",
    "Put the pizza on a sale pan.",
    "Grab a pizza box from the stack.",
    "Tap the sale pan: the cutter slices\nthe pizza right into your box.",
    "Hand the box over the counter\nto the customer who ordered it.",
};

// The prompts that read differently for keys and mouse, by step: a click or a key instead
// of a tap, the keys named by their actions. The first also says how the mouse starts
// looking.
const std::vector<std::pair<int, std::string>> kDesktopWording = {
    {0, "Night shift! Click to look around.\nCheck the back door: open it,\nthen shut it tight."},
    {2, "Check the shop on the security\nmonitor. Flip through the cameras,\nthen click EXIT."},
    {6, "Spread the sauce: click the pan\nor press {Task}."},
    {8, "Sprinkle it on: click the pan\nor press {Task}."},
    {10, "Top the pizza: click the pan\nor press {Task}."},
    {16, "Click the sale pan or press {Drop}:\nthe cutter slices the pizza\nright into your box."},
};

std::vector<std::string> DesktopWording() {
  std::vector<std::string> messages = kMessages;
  for (const auto& [step, text] : kDesktopWording) messages[std::size_t(step)] = text;
  return messages;
}

const engine::Color kArrowColour = Rgb(1.0f, 0.9f, 0.2f);

// A dough and a box travel into the hands and on to the customer, so their steps point at
// the places they are taken from: the dough's tray and a mark where the stack's top box
// starts.
engine::GameObject& DoughSupply(const ShopParts& parts) { return parts.dough->transform().parent()->gameObject(); }

engine::GameObject& MarkBoxStack(const ShopParts& parts) {
  engine::Transform& box = parts.pizzaBox->transform();
  return Spot(parts.world, std::string(kBoxStack), *box.parent(), box.localPosition());
}

// The target of each step, as the kitchen reports them done.
std::vector<engine::Ref<engine::Transform>> StepTargets(const ShopParts& parts) {
  const auto at = [](engine::GameObject* object) { return engine::Ref<engine::Transform>(object->transform()); };
  engine::GameObject* doughs = &DoughSupply(parts);
  engine::GameObject* boxes = &MarkBoxStack(parts);
  return {at(parts.shopDoor),  at(parts.shutterSwitch), at(parts.cameraMonitor), at(doughs),
          at(parts.makingPan), at(parts.sauce),         at(parts.makingPan),     at(parts.cheese),
          at(parts.makingPan), at(parts.toppings),      at(parts.makingPan),     at(parts.makingPan),
          at(parts.oven),      at(parts.oven),          at(parts.salePan),       at(boxes),
          at(parts.salePan),   at(parts.counters.front())};
}

// Each step's prompt says the step's message, as the message box shows it at the time.
void SubtitleTheSteps(const ShopParts& parts, game::TutorialArrow& arrow) {
  if (!parts.subtitles) return;
  const engine::Ref<game::TutorialArrow> speaker(arrow);
  for (std::size_t step = 0; step < arrow.audioClips.size(); ++step) {
    game::SoundClip clip = arrow.audioClips[step];
    parts.subtitles->lines.push_back({[clip] { return clip; }, [speaker, step]() -> std::string {
                                        if (!speaker || step >= speaker->tutorialMessages.size()) return {};
                                        return speaker->tutorialMessages[step];
                                      }});
  }
}

}  // namespace

void BuildTutorial(ShopParts& parts) {
  engine::ObjectBuilder builder(parts.world, "TutorialArrow");
  engine::GameObject& arrowObject = builder.object();
  // It starts over the first target, so it does not fly in from the middle of the shop.
  arrowObject.transform().SetPosition(parts.shopDoor->transform().position() + engine::Vector3{0, 2, 0});
  auto& sprite = arrowObject.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = "tutorial_arrow";
  sprite.color = kArrowColour;
  sprite.size = {0.3f, 0.45f};

  auto& arrow = arrowObject.AddComponent<game::TutorialArrow>();
  arrow.targets = StepTargets(parts);
  arrow.hint = parts.tutorialHint;
  arrow.tutorialMessages = kMessages;
  arrow.audioClips = TutorialStepClips(int(kMessages.size()));
  arrow.arrowSpriteRenderer = sprite;
  arrow.player = parts.player->transform();
  arrow.textParent = parts.tutorialPanel;
  arrow.tutorialText = parts.tutorialText;
  auto& wording = arrowObject.AddComponent<TutorialWording>();
  wording.arrow = arrow;
  wording.touchMessages = kMessages;
  wording.desktopWording = DesktopWording();
  for (const std::string& words : wording.desktopWording) {
    wording.desktopMessages.push_back(game::NamingTheKeys(words, game::BoundKeys()));
  }
  parts.tutorialArrow = &arrow;
  SubtitleTheSteps(parts, arrow);
  if (parts.hintButton) parts.hintButton->onClick.AddPersistentListener(arrow, &game::TutorialArrow::HintOn);
  parts.roots.push_back(&arrowObject);
  // The helpers take over from the tutorial once it is done.
  BuildGuidance(parts);
}

}  // namespace scenes::shop
