/*
 * Builds two panels of the menu, the ad shop and the night setup, each opened by a card among the
 * right cards. Both follow one path: make the modal, fill its box with one row per entry of a
 * constant table, add the close button, then make the card that opens it. The rows hold no rules
 * of their own; they hang ShopItemAdReward or SelectionManager components on the row objects and
 * hand them their widgets. The ad shop also makes the remove-ads button and passes it to Adscript,
 * so the managers, the screen and the right cards in MenuParts must be set beforehand.
 */
#include <string>

#include "ads/Adscript.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progress/SelectionManager.h"
#include "progress/ShopItemAdReward.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuNames.h"
#include "scenes/RatingPrompt.h"
#include "shell/OnEnable_Disable.h"
#include "shell/PromoAdsRemove.h"

namespace scenes::menu {
namespace {

using RewardType = game::ShopItemAdReward::RewardType;

// One line of the shop's table. The key names the row object, begins the watch button's name and
// becomes the reward's itemKey, so it must differ between entries. Entries that pay no fixed sum
// leave coins at 0.
struct ShopItem {
  const char* key;
  const char* name;
  const char* line;
  RewardType type;
  int adsRequired;
  int coins;
};

// Four rows fit the 560-unit box: the last begins 92 + 3 * 108 = 416 below the top and ends at
// 512. A fifth would end at 620, so the box must grow with the table.
constexpr ShopItem kShopItems[] = {
    {"ShopItem_1", "Coins", "1000 coins for the shop", RewardType::cash, 3, 1000},
    {"ShopItem_Pizzas", "All Pizzas", "Unlocks the first four pizzas", RewardType::UnlockAllPizza, 5, 0},
    {"ShopItem_Unlimited", "Unlimited Cash", "More coins than a night can spend", RewardType::UnlimitedCash, 10, 0},
    {"ShopItem_Everything", "Everything", "Cash, no ads and the pizzas", RewardType::UnlockEveryThing, 15, 0},
};

constexpr Vector2 kShopBox{640, 560};
constexpr Vector2 kItemSize{580, 96};

// Copies the entry into a new reward component on the object. The caller must still set
// rewardButton and progressText, since those widgets are made by different code for the rows and
// the top button.
game::ShopItemAdReward& Item(engine::GameObject& object, const ShopItem& item) {
  auto& reward = object.AddComponent<game::ShopItemAdReward>();
  reward.itemKey = item.key;
  reward.rewardName = item.name;
  reward.type = item.type;
  reward.adsRequired = item.adsRequired;
  reward.rewardAmount = item.coins;
  return reward;
}

// Rows are 96 high and step by 108, which leaves 12 between them; index 2 sits at -92 - 216 =
// -308.
void BuildItemRow(MenuBuilder& build, engine::Transform& box, const ShopItem& item, int index) {
  engine::GameObject& row = build.Area(std::string(item.key), box, {kTopCentre, {0, -92 - float(index) * 108}, kItemSize});
  build.Picture(row, colours::Card(), "panel");
  build.Label(build.Area("Name", row.transform(), {kTopLeft, {20, -10}, {330, 40}}), item.name, 28,
              engine::TextAnchor::MiddleLeft);
  build.Label(build.Area("Line", row.transform(), {kTopLeft, {20, -50}, {330, 30}}), item.line, 18,
              engine::TextAnchor::MiddleLeft, colours::Dim());
  game::ShopItemAdReward& reward = Item(row, item);
  // The button is raised 12 from the row's middle to leave room for the progress label: it reaches
  // down to -13, and the label spans -17 to -43.
  engine::Button& watch = build.ButtonAt(std::string(item.key) + "Watch", row.transform(), {kRightCentre, {-16, 12}, {190, 50}},
                                         colours::Ad(), "Watch an ad", 22);
  MenuBuilder::DarkCaption(watch);
  reward.rewardButton = watch;
  reward.progressText = build.Label(build.Area("Progress", row.transform(), {kRightCentre, {-16, -30}, {190, 26}}), "",
                                    16, engine::TextAnchor::MiddleCenter, colours::Dim());
}

// Ad removal has its own button in the top row, with its count under it.
engine::Button& BuildRemoveAds(MenuBuilder& build) {
  engine::Button& button = build.TopButton(kRemoveAdsButton, 152, 190, colours::Ad(), "Remove Ads");
  MenuBuilder::DarkCaption(button);
  // The entry is a temporary, but its texts are string literals and outlive it. The line is empty
  // because this button has no description label.
  game::ShopItemAdReward& reward = Item(button.gameObject(), {"ShopItem_NoAds", "No Ads", "", RewardType::NoAds, 5, 0});
  reward.rewardButton = button;
  // Anchored to the button's bottom edge and moved down 26, the 22-high label hangs 4 units clear
  // of the button.
  reward.progressText = build.Label(build.Area("Progress", button.transform(), {kBottomCentre, {0, -26}, {190, 22}}), "",
                                    15, engine::TextAnchor::MiddleCenter, colours::Dim());
  return button;
}

// The menu has room for the top banner only: as the menu shows, the placement goes back to
// the top, which takes away the medium rectangle the splash left. The remove-ads button goes
// once ads are removed.
void BuildAdPlacement(MenuParts& parts, engine::Button& removeAds) {
  auto& ads = parts.managers->AddComponent<game::Adscript>();
  ads.removeAdButton = removeAds.gameObject();
  auto& shown = parts.screen->gameObject().AddComponent<game::OnEnable_Disable>();
  shown.OnEnableEvent.AddPersistentListener(ads, &game::Adscript::ShowTopBannerWithMediation);
}

// A row of the night setup. BuildChoiceRow loops over exactly three items and makes strings of
// them, so none may be left null and the two counts must change together.
struct Choice {
  game::SelectionType type;
  const char* name;
  const char* items[3];
};

// The fifth row begins 96 + 4 * 76 = 400 below the top and ends at 464, inside the 520-unit box; a
// sixth would end at 540.
constexpr Choice kChoices[] = {
    {game::SelectionType::Drink, "Drink", {"Cola", "Lemonade", "Orange"}},
    {game::SelectionType::Freezer, "Freezer", {"Small", "Big", "Double"}},
    {game::SelectionType::Shift, "Shift", {"Evening", "Night", "Dawn"}},
    {game::SelectionType::Knife, "Knife", {"Wheel", "Rocker", "Cleaver"}},
    {game::SelectionType::BeginTheNight, "Begin", {"Calm", "Busy", "Rush"}},
};

constexpr Vector2 kSetupBox{640, 520};

void BuildChoiceRow(MenuBuilder& build, engine::Transform& box, const Choice& choice, int index) {
  const float y = -96 - float(index) * 76;
  engine::GameObject& row = build.Area(std::string(choice.name) + "Choice", box, {kTopCentre, {0, y}, {580, 64}});
  build.Label(build.Area("Name", row.transform(), {kLeftCentre, {10, 0}, {150, 50}}), choice.name, 26,
              engine::TextAnchor::MiddleLeft, colours::Dim());
  auto& panel = row.AddComponent<game::SelectionManager>();
  panel.selectionType = choice.type;
  for (int i = 0; i < 3; ++i) {
    // Counted from the right edge, the three buttons sit at -276, -138 and 0, with 10 units
    // between them. The leftmost begins 176 from the row's left, clear of the name, which ends at
    // 160.
    const Placement at{kRightCentre, {-float(2 - i) * 138, 0}, {128, 52}};
    // Made before the button so that it is drawn behind it. The placement hangs from the right
    // edge, so 12 more width needs a shift of 6 to stick out evenly on both sides.
    engine::GameObject& glow = build.Area(std::string(choice.items[i]) + "Chosen", row.transform(),
                                          {at.anchor, at.offset + Vector2{6, 0}, at.size + Vector2{12, 12}});
    engine::Image& highlight = build.Picture(glow, colours::Warm(), "button");
    engine::Button& button = build.ButtonAt(choice.items[i], row.transform(), at, colours::Quiet(), choice.items[i], 22);
    // Items go in table order, so an item's index in the panel matches its place in the row.
    panel.items.push_back({choice.items[i], button, highlight});
  }
}

// The shop sells a night without ads, and a player who opens it and has not rated yet is
// asked for a rating over it.
void PromoteTheRating(engine::GameObject& modal) {
  auto& promo = modal.AddComponent<game::PromoAdsRemove>();
  promo.isReview = true;
  promo.ReviewPanel = RatingPanel(modal.world());
}

}  // namespace

void BuildAdShop(MenuParts& parts) {
  MenuBuilder build(parts);
  engine::GameObject& modal = build.Modal("AdShopPanel", kShopBox, "Ad Shop");
  engine::Transform& box = MenuBuilder::BoxOf(modal);
  int index = 0;
  for (const ShopItem& item : kShopItems) BuildItemRow(build, box, item, index++);
  engine::Button& close = build.ButtonAt("AdShopClose", box, {kTopRight, {-14, -14}, {52, 52}}, colours::Close(), "X", 26);
  build.Closes(close, modal);
  PromoteTheRating(modal);
  // Card fills this pointer in, so the text can be set only after the card is made.
  engine::Text* line = nullptr;
  build.Opens(build.Card("AdShopButton", *parts.rightCards, 0, "Ad Shop", colours::Ad(), &line), modal);
  line->text = "Coins and unlocks";
  // The button is built first, as the argument, because Adscript needs its object.
  BuildAdPlacement(parts, BuildRemoveAds(build));
}

void BuildNightSetup(MenuParts& parts) {
  MenuBuilder build(parts);
  engine::GameObject& modal = build.Modal("NightSetupPanel", kSetupBox, "Tonight's Shop");
  engine::Transform& box = MenuBuilder::BoxOf(modal);
  int index = 0;
  for (const Choice& choice : kChoices) BuildChoiceRow(build, box, choice, index++);
  engine::Button& close = build.ButtonAt("NightSetupClose", box, {kTopRight, {-14, -14}, {52, 52}}, colours::Close(), "X", 26);
  build.Closes(close, modal);
  engine::Text* line = nullptr;
  // Takes slot 1 among the right cards; the ad shop holds slot 0.
  build.Opens(build.Card("NightSetupButton", *parts.rightCards, 1, "Night Setup", {0.20f, 0.58f, 0.70f, 1}, &line), modal);
  line->text = "Tonight's choices";
}

}  // namespace scenes::menu
