/*
 * Shows the player one help arrow for work that can be done now. HelpMyUser hides the arrow it lit
 * last, then goes through userHelpData from the back, and CheckWork hands each entry to the test
 * for its kind of work. The first test that finds a matching station lights that station's arrow
 * and ends the search. activeArrowPrefab carries the lit arrow over to the next call, which is how
 * it gets hidden again.
 */
#include "guidance/UserHelp.h"

#include <string>

#include "engine/core/Log.h"
#include "kitchen/Oven.h"
#include "kitchen/PizzaBox.h"
#include "kitchen/PizzaPan.h"

namespace game {

// The views point at string literals, so they stay valid for the whole run. A value outside the
// enumeration gives an empty name.
std::string_view UserHelp::NameOf(LastWorkType type) {
  switch (type) {
    case LastWorkType::bread: return "bread";
    case LastWorkType::pizzaMaking: return "pizzaMaking";
    case LastWorkType::pizzaBaking: return "pizzaBaking";
    case LastWorkType::pizzaPlacing: return "pizzaPlacing";
    case LastWorkType::pizzaServing: return "pizzaServing";
  }
  return "";
}

void UserHelp::HelpMyUser() {
  // Done before the search, so that when nothing matches no outdated arrow stays on screen.
  if (activeArrowPrefab) {
    activeArrowPrefab->SetActive(false);
    activeArrowPrefab = nullptr;
  }
  // Later entries win, by their place in the list and not by the enumeration. With making listed
  // before placing, a cooked pizza in the oven is pointed out before a pan with cutPizza set.
  for (auto entry = userHelpData.rbegin(); entry != userHelpData.rend(); ++entry) {
    engine::Log::Info("Checking user help for " + std::string(NameOf(entry->lastWorkType)));
    if (CheckWork(entry->lastWorkType, entry->helpArrow)) return;
  }
}

bool UserHelp::CheckWork(LastWorkType type, const std::vector<HelpArrowData>& arrows) {
  switch (type) {
    case LastWorkType::bread: return false;  // no station shows bread work
    case LastWorkType::pizzaMaking: return PizzaMakingAvailable(arrows);
    case LastWorkType::pizzaBaking: return PizzaBakingAvailable(arrows);
    case LastWorkType::pizzaPlacing: return PizzaPlacingAvailable(arrows);
    case LastWorkType::pizzaServing: return PizzaServingAvailable(arrows);
  }
  return false;
}

bool UserHelp::PizzaMakingAvailable(const std::vector<HelpArrowData>& arrows) {
  for (const HelpArrowData& arrow : arrows) {
    if (arrow.PizzaPan && arrow.PizzaPan->cutPizza) {
      ActivateArrow(arrow);
      return true;
    }
  }
  return false;
}

// Worth showing only while a finished pizza waits on a making pan to be lifted off.
bool UserHelp::PizzaBakingAvailable(const std::vector<HelpArrowData>& arrows) {
  bool pizzaReady = false;
  for (const HelpArrowData& arrow : arrows) {
    // The pan and the oven may come from different entries, hence two passes. If entry 0 has only
    // a ready pan and entry 1 only an idle oven, entry 1's arrow lights.
    if (arrow.PizzaPan && arrow.PizzaPan->pickPizza) pizzaReady = true;
  }
  if (!pizzaReady) return false;
  for (const HelpArrowData& arrow : arrows) {
    if (arrow.oven && !arrow.oven->isCooking) {
      ActivateArrow(arrow);
      return true;
    }
  }
  return false;
}

bool UserHelp::PizzaPlacingAvailable(const std::vector<HelpArrowData>& arrows) {
  for (const HelpArrowData& arrow : arrows) {
    if (arrow.oven && arrow.oven->PizzaCooked) {
      ActivateArrow(arrow);
      return true;
    }
  }
  return false;
}

// A loaded pan or any box will do.
bool UserHelp::PizzaServingAvailable(const std::vector<HelpArrowData>& arrows) {
  for (const HelpArrowData& arrow : arrows) {
    // An entry with a box matches whatever its pan holds, so the entries listed after it are not
    // reached.
    if ((arrow.PizzaPan && arrow.PizzaPan->isPlaced) || arrow.box) {
      ActivateArrow(arrow);
      return true;
    }
  }
  return false;
}

// An entry without an arrow object still counts as found.
void UserHelp::ActivateArrow(const HelpArrowData& arrow) {
  // HelpMyUser has already cleared activeArrowPrefab, so in this case no arrow is shown, yet the
  // search still ends.
  if (!arrow.helpArrow) return;
  activeArrowPrefab = arrow.helpArrow;
  activeArrowPrefab->SetActive(true);
}

void UserHelp::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("activeArrowPrefab", activeArrowPrefab);
  for (std::size_t i = 0; i < userHelpData.size(); ++i) {
    UserHelpData& entry = userHelpData[i];
    const std::string prefix = "userHelpData[" + std::to_string(i) + "].";
    // The inspector gets a local copy of the name, so lastWorkType itself cannot be changed
    // through it.
    std::string type(NameOf(entry.lastWorkType));
    inspector.Field(prefix + "lastWorkType", type);
    for (std::size_t j = 0; j < entry.helpArrow.size(); ++j) {
      HelpArrowData& arrow = entry.helpArrow[j];
      // Builds nested names such as userHelpData[0].helpArrow[1].oven, which keep the fields of
      // different entries apart.
      const std::string at = prefix + "helpArrow[" + std::to_string(j) + "].";
      inspector.Field(at + "helpArrow", arrow.helpArrow);
      inspector.Field(at + "PizzaPan", arrow.PizzaPan);
      inspector.Field(at + "oven", arrow.oven);
      inspector.Field(at + "box", arrow.box);
    }
  }
}

}  // namespace game
