/*
 * Builds the daily reward window: seven day cards, a timer, buttons to claim, wait or skip ahead,
 * a popup for a claimed reward, and the menu card that opens it. BuildCalendar puts a
 * DailyRewardManager on parts.managers and fills its fields with references to what the helpers
 * create, so this code does the layout and wiring while the manager works on the results. The
 * overlays, managers and leftCards of parts must be set beforehand; BuildMainScreen sets
 * leftCards. CalendarLook is added last, with the manager and the card's second line.
 */
#include <array>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progress/DailyRewardManager.h"
#include "scenes/menu/CalendarLook.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuNames.h"

namespace scenes::menu {
namespace {

// The seven days' coins: a little more each day, and a big seventh.
constexpr std::array<int, 7> kDayCoins{100, 150, 200, 250, 300, 400, 1000};
constexpr Vector2 kBoxSize{640, 580};
// The wider row takes 4 * 140 + 3 * 12 = 596 units, which leaves 22 on either side of the 640-wide
// box.
constexpr Vector2 kDaySize{140, 146};
constexpr float kDayGap = 12;

// Where day `index` stands in the box: four on the first row, three under them.
Vector2 DayPlace(int index) {
  // Subtracting half the last column number centres a row. Index 0 gets (0 - 1.5) * 152 = -228 and
  // index 3 gets 228; index 4 opens the second row at (0 - 1) * 152 = -152, with y = -95 - 158 =
  // -253.
  const int row = index < 4 ? 0 : 1;
  const int inRow = row == 0 ? 4 : 3;
  const int column = row == 0 ? index : index - 4;
  const float x = (float(column) - float(inRow - 1) / 2) * (kDaySize.x + kDayGap);
  return {x, -95 - float(row) * (kDaySize.y + kDayGap)};
}

game::DailyRewardSlot& BuildDay(MenuBuilder& build, engine::Transform& box, int index, engine::GameObject& managers) {
  const std::string name = "Day" + std::to_string(index + 1);
  engine::Button& card = build.ButtonAt(name, box, {kTopCentre, DayPlace(index), kDaySize}, colours::Card(), "", 20);
  engine::Transform& at = card.transform();
  build.LabelAt("DayName", at, {kTopCentre, {0, -8}, {130, 30}}, "Day " + std::to_string(index + 1), 22, colours::Dim());
  engine::GameObject& coin = build.Area("Icon", at, {kCentre, {0, 10}, {index == 6 ? 58.0f : 44.0f, index == 6 ? 58.0f : 44.0f}});
  build.Picture(coin, {0.72f, 0.45f, 0.05f, 1}, "circle");
  // Given as fractions, 12% to 88%, so the darker rim shows in proportion at both coin sizes, 44
  // and 58.
  build.Picture(build.Stretch("Face", coin.transform(), {0.12f, 0.12f}, {0.88f, 0.88f}), colours::Gold(), "circle");
  // The slot hangs under managers, outside the modal's tree, so hiding the modal does not
  // deactivate it. It reaches the card through the references set below.
  auto& slot = build.world().CreateGameObject(name + "Slot", &managers.transform()).AddComponent<game::DailyRewardSlot>();
  slot.icon = coin.transform();
  slot.rewardText = build.LabelAt("Reward", at, {kBottomCentre, {0, 36}, {130, 30}}, "", 24, colours::Gold());
  slot.statusText = build.LabelAt("Status", at, {kBottomCentre, {0, 8}, {130, 26}}, "", 18);
  slot.claimButton = card;
  return slot;
}

// The popup for the reward just claimed, over the calendar.
engine::GameObject& BuildPopup(MenuBuilder& build, engine::Transform& box, game::DailyRewardManager& calendar) {
  engine::GameObject& popup = build.Stretch("RewardPopup", box);
  // Takes fingers so that touches on the popup do not reach the calendar's buttons underneath.
  build.Picture(popup, colours::Backdrop(), {}, true);
  engine::GameObject& card = build.Area("Card", popup.transform(), {kCentre, {0, 0}, {440, 400}});
  build.Picture(card, colours::Panel(), "panel");
  engine::Transform& at = card.transform();
  build.LabelAt("Title", at, {kTopCentre, {0, -20}, {400, 50}}, "Reward claimed!", 34, colours::Warm());
  engine::GameObject& icon = build.Area("Icon", at, {kTopCentre, {0, -84}, {96, 96}});
  build.Picture(build.Area("Rim", icon.transform(), {kCentre, {0, 0}, {96, 96}}), {0.72f, 0.45f, 0.05f, 1}, "circle");
  // The manager gets the face alone, so a change to this image leaves the rim as it is.
  calendar.rewardPopupIcon = build.Picture(build.Area("Face", icon.transform(), {kCentre, {0, 0}, {78, 78}}),
                                           colours::Gold(), "coin");
  calendar.rewardPopupText = build.LabelAt("Amount", at, {kTopCentre, {0, -188}, {400, 44}}, "", 32, colours::Gold());
  engine::Button& twice = build.ButtonAt("DailyRewardDouble", at, {kBottomCentre, {0, 92}, {340, 58}}, colours::Ad(),
                                         "Double it: watch an ad", 22);
  MenuBuilder::DarkCaption(twice);
  calendar.doubleRewardButton = twice;
  calendar.rewardPopupCloseButton =
      build.ButtonAt("DailyRewardCollect", at, {kBottomCentre, {0, 24}, {220, 56}}, colours::Play(), "Collect", 26);
  return popup;
}

}  // namespace

void BuildCalendar(MenuParts& parts) {
  MenuBuilder build(parts);
  engine::GameObject& modal = build.Modal("DailyRewardPanel", kBoxSize, "Daily Reward");
  engine::Transform& box = MenuBuilder::BoxOf(modal);
  auto& calendar = parts.managers->AddComponent<game::DailyRewardManager>();
  for (int i = 0; i < 7; ++i) {
    // Both lists grow together, so one index means the same day in each: entry 0 is {"100",
    // "coin", 100}, entry 6 is {"1000", "pizza_icon", 1000}. Another number of days also means
    // changing kDayCoins, DayPlace and the tests for index 6.
    calendar.rewards.push_back({std::to_string(kDayCoins[std::size_t(i)]), i == 6 ? "pizza_icon" : "coin",
                                kDayCoins[std::size_t(i)]});
    calendar.rewardSlots.emplace_back(BuildDay(build, box, i, *parts.managers));
  }
  build.LabelAt("NextIn", box, {kBottomCentre, {-70, 104}, {220, 36}}, "Next reward in", 22, colours::Dim());
  calendar.nextRewardTimerText = build.LabelAt("Timer", box, {kBottomCentre, {90, 104}, {120, 36}}, "00:00:00", 24);

  engine::Button& claim = build.ButtonAt(kDailyRewardClaim, box, {kBottomCentre, {-140, 26}, {250, 62}}, colours::Warm(), "Claim", 28);
  calendar.externalClaimButton = claim;
  // Shares its place and size with Claim, so the two should not be active together. The manager
  // holds both, this one as countinue.
  engine::Button& later = build.ButtonAt("DailyRewardLater", box, {kBottomCentre, {-140, 26}, {250, 62}}, colours::Quiet(),
                                         "See you tomorrow", 22);
  build.Closes(later, modal);
  calendar.countinue = later.gameObject();
  engine::Button& early = build.ButtonAt("DailyRewardEarly", box, {kBottomCentre, {140, 26}, {270, 62}}, colours::Ad(),
                                         "Next day now: watch an ad", 19);
  MenuBuilder::DarkCaption(early);
  early.onClick.AddListener(calendar, &game::DailyRewardManager::TestUnlockNextRewardEarly);
  calendar.rewardPopupPanel = BuildPopup(build, box, calendar);
  // Over the popup: the cross closes whatever is open.
  engine::Button& close = build.ButtonAt(kDailyRewardClose, box, {kTopRight, {-14, -14}, {52, 52}}, colours::Close(), "X", 26);
  close.onClick.AddListener(calendar, &game::DailyRewardManager::CloseRewardPopup);
  build.Closes(close, modal);

  engine::Text* line = nullptr;
  engine::Button& card = build.Card(kDailyRewardButton, *parts.leftCards, 0, "Daily Reward", colours::Warm(), &line);
  build.Opens(card, modal);
  auto& look = parts.managers->AddComponent<CalendarLook>();
  look.calendar = calendar;
  look.cardLine = line;
}

}  // namespace scenes::menu
