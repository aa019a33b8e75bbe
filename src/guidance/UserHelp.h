#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class Oven;
class PizzaBox;
class PizzaPan;
struct HelpArrowData;
struct UserHelpData;

// Help from a hand-made table: each entry names a kind of kitchen work and the arrows
// placed beside the stations for it. Asked for help (HelpMyUser is bound in the scene), it
// shows the first arrow whose station is ready for its work, reading the table from its
// last entry to its first.
class UserHelp : public engine::Behaviour {
 public:
  enum class LastWorkType { bread = 0, pizzaMaking = 1, pizzaBaking = 2, pizzaPlacing = 3, pizzaServing = 4 };

  engine::Ref<engine::GameObject> activeArrowPrefab;  // the help arrow shown last
  std::vector<UserHelpData> userHelpData;

  // Hides the arrow shown last and shows the first that fits.
  void HelpMyUser();

  static std::string_view NameOf(LastWorkType type);

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  bool CheckWork(LastWorkType type, const std::vector<HelpArrowData>& arrows);
  bool PizzaMakingAvailable(const std::vector<HelpArrowData>& arrows);
  bool PizzaBakingAvailable(const std::vector<HelpArrowData>& arrows);
  bool PizzaPlacingAvailable(const std::vector<HelpArrowData>& arrows);
  bool PizzaServingAvailable(const std::vector<HelpArrowData>& arrows);
  void ActivateArrow(const HelpArrowData& arrow);
};

// One arrow of the table and the station it stands by; any of the stations may be empty.
struct HelpArrowData {
  engine::Ref<engine::GameObject> helpArrow;
  // Pizza Making / Placing
  engine::Ref<game::PizzaPan> PizzaPan;
  // Pizza Baking
  engine::Ref<game::Oven> oven;
  // Pizza Serving
  engine::Ref<game::PizzaBox> box;
};

struct UserHelpData {
  UserHelp::LastWorkType lastWorkType = UserHelp::LastWorkType::bread;
  std::vector<HelpArrowData> helpArrow;
};

}  // namespace game
