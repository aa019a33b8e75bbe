#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {
class DailyRewardManager;
}

namespace scenes::menu {

// Colours the calendar's days by their state, words the reward just claimed in its popup
// (twice the day's coins once doubled) and tells the menu's calendar card whether a day waits.
class CalendarLook final : public engine::Behaviour {
 public:
  engine::Ref<game::DailyRewardManager> calendar;
  engine::Ref<engine::Text> cardLine;  // on the menu's calendar card

  void LateUpdate() override;
  void Describe(engine::FieldVisitor& inspector) override;

 private:
  void PaintDays();
  int PaidForTheDay() const;
  bool AnyDayClaimable() const;
};

}  // namespace scenes::menu
