/*
 * Builds the lucky wheel's panel and connects three components on the managers object: SpinWheel,
 * SpinCountManager and WheelView. BuildWheelFace reads one slice table to fill both the rewards
 * and the view's colours and captions, so an index means the same slice in each. The buttons call
 * StartSpin, WatchAdToGetSpin, ClaimReward and NoThanks, while the view repaints the slices from
 * the wheel's angle. The components are added before the widgets because the builders fill them
 * and the listeners bind to them. Creation order matters too, since later siblings are drawn over
 * earlier ones.
 */
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progress/SpinCountManager.h"
#include "progress/SpinWheel.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuNames.h"
#include "scenes/menu/WheelView.h"

namespace scenes::menu {
namespace {

constexpr Vector2 kBoxSize{640, 690};
constexpr float kWheelSize = 400;
// Measured down from the box's top. The wheel covers 110 to 510 and its rim 98 to 522, while the
// spin count starts at 690 - 104 - 36 = 550.
constexpr float kWheelTop = -110;

// A losing slice has both flags false and no coins; the spin slice has both true and no coins.
struct Slice {
  const char* caption;
  int coins;
  bool isRewarded;
  bool extraSpin;
};

// The slices counter-clockwise from the wheel's right; one pays a spin, one nothing.
constexpr Slice kSlices[] = {
    {"50", 50, true, false},   {"100", 100, true, false}, {"SPIN", 0, true, true},   {"25", 25, true, false},
    {"250", 250, true, false}, {"OOPS", 0, false, false}, {"75", 75, true, false},   {"500", 500, true, false},
};

// One colour per slice, in the order of kSlices. The array is sized apart from that table, so a
// slice added without a colour would be read past the end. Neighbours differ, the last and the
// first included, or their edge would vanish.
const engine::Color kSliceColours[] = {
    {0.86f, 0.30f, 0.18f, 1}, {0.98f, 0.62f, 0.16f, 1}, {0.42f, 0.24f, 0.68f, 1}, {0.20f, 0.58f, 0.70f, 1},
    {0.86f, 0.30f, 0.18f, 1}, {0.30f, 0.28f, 0.36f, 1}, {0.20f, 0.58f, 0.70f, 1}, {0.98f, 0.62f, 0.16f, 1},
};

// The pointer over the wheel's top: a narrow wedge of a circle whose point, at the circle's
// middle, dips into the wheel. The wedge is two fills from the top, one each way.
void BuildPointer(MenuBuilder& build, engine::Transform& box) {
  // The circle's top lands at -110 + 38 - 16 = -88 and its middle at -126, which puts the point 16
  // units inside the wheel.
  constexpr float kSize = 76;
  engine::GameObject& pointer = build.Area("Pointer", box, {kTopCentre, {0, kWheelTop + kSize / 2 - 16}, {kSize, kSize}});
  for (bool clockwise : {true, false}) {
    engine::Image& half = build.Picture(build.Stretch("PointerHalf", pointer.transform()), {1, 1, 1, 1}, "circle");
    half.type = engine::Image::Type::Filled;
    half.fillMethod = engine::Image::FillMethod::Radial360;
    half.fillOrigin = 2;  // the top
    half.fillClockwise = clockwise;
    // Each half fills 0.06 of the circle, 21.6 degrees, so the wedge is 43.2 degrees wide and
    // centred on the top.
    half.SetFillAmount(0.06f);
  }
}

// The wheel: its rim, the stacked slices, the captions and the pointer over its top.
engine::GameObject& BuildWheelFace(MenuBuilder& build, engine::Transform& box, game::SpinWheel& spin,
                                   WheelView& view) {
  // The rim is 24 larger and starts 12 higher, so it shows as an even 12-unit border. It is made
  // first to lie behind the wheel.
  engine::GameObject& rim = build.Area("WheelRim", box, {kTopCentre, {0, kWheelTop + 12}, {kWheelSize + 24, kWheelSize + 24}});
  build.Picture(rim, colours::Gold(), "circle");
  engine::GameObject& wheel = build.Area("Wheel", box, {kTopCentre, {0, kWheelTop}, {kWheelSize, kWheelSize}});
  view.wheel = wheel.transform();
  // 136 units from the middle of a wheel whose radius is 200.
  view.captionRadius = kWheelSize * 0.34f;
  const int count = int(std::size(kSlices));
  // Nine layers for eight slices; PaintSlices paints nothing unless there is exactly one extra.
  // With the wheel at 10 degrees, slice 1 runs from 350 past the top to 35, so the bottom layer is
  // a full circle in its colour and the top one fills 35/360 with it again.
  for (int i = 0; i <= count; ++i) {
    engine::Image& layer = build.Picture(build.Stretch("SliceLayer", wheel.transform()), {}, "circle");
    layer.type = engine::Image::Type::Filled;
    layer.fillMethod = engine::Image::FillMethod::Radial360;
    layer.fillOrigin = 2;  // the top
    layer.fillClockwise = true;
    view.layers.emplace_back(layer);
  }
  // A second loop, so that the captions come after all the layers and are not painted over.
  for (int i = 0; i < count; ++i) {
    const Slice& slice = kSlices[i];
    view.sliceColours.push_back(kSliceColours[i]);
    // Object names count from 1, the lists from 0. The position here is provisional: the view's
    // LateUpdate moves each caption to its slice's middle.
    engine::GameObject& caption = build.Area("Slice" + std::to_string(i + 1), wheel.transform(), {kCentre, {0, 0}, {96, 40}});
    view.captions.emplace_back(engine::RectTransformOf(caption));
    engine::Text& text = build.Label(caption, "", 26);
    spin.rewards.push_back({std::string("") + slice.caption, slice.coins, slice.extraSpin ? "ring" : "coin",
                            slice.isRewarded, slice.extraSpin, {}, text});
  }
  engine::GameObject& hub = build.Area("Hub", wheel.transform(), {kCentre, {0, 0}, {70, 70}});
  build.Picture(hub, colours::Gold(), "circle");
  build.Picture(build.Area("HubFace", hub.transform(), {kCentre, {0, 0}, {50, 50}}), colours::Panel(), "circle");
  BuildPointer(build, box);
  return wheel;
}

engine::GameObject& BuildCongratulations(MenuBuilder& build, engine::Transform& box, game::SpinWheel& spin) {
  engine::GameObject& panel = build.Stretch("WheelCongrats", box);
  build.Picture(panel, colours::Backdrop(), {}, true);
  engine::GameObject& card = build.Area("Card", panel.transform(), {kCentre, {0, 0}, {440, 360}});
  build.Picture(card, colours::Panel(), "panel");
  engine::Transform& at = card.transform();
  build.LabelAt("Title", at, {kTopCentre, {0, -20}, {400, 50}}, "Congratulations!", 34, colours::Warm());
  engine::GameObject& icon = build.Area("Icon", at, {kTopCentre, {0, -84}, {90, 90}});
  build.Picture(build.Stretch("Rim", icon.transform()), {0.72f, 0.45f, 0.05f, 1}, "circle");
  // Inset by a tenth on each side, the face is 72 units across and leaves a 9-unit rim of the
  // 90-unit icon.
  spin.winIcon = build.Picture(build.Stretch("Face", icon.transform(), {0.1f, 0.1f}, {0.9f, 0.9f}), colours::Gold(), "coin");
  spin.winText = build.LabelAt("WinText", at, {kTopCentre, {0, -186}, {400, 44}}, "", 30, colours::Gold());
  spin.claimButton = build.ButtonAt("WheelClaim", at, {kBottomCentre, {0, 28}, {240, 62}}, colours::Play(), "Claim", 28);
  spin.claimButton->onClick.AddListener(spin, &game::SpinWheel::ClaimReward);
  // Shares the claim button's rectangle, so the two would overlap if both were active; both are
  // handed to SpinWheel.
  spin.noThanksButton = build.ButtonAt("WheelNoThanks", at, {kBottomCentre, {0, 28}, {240, 62}}, colours::Quiet(), "No thanks", 26);
  spin.noThanksButton->onClick.AddListener(spin, &game::SpinWheel::NoThanks);
  return panel;
}

}  // namespace

void BuildWheel(MenuParts& parts) {
  MenuBuilder build(parts);
  engine::GameObject& modal = build.Modal("WheelPanel", kBoxSize, "Lucky Wheel");
  engine::Transform& box = MenuBuilder::BoxOf(modal);

  auto& spins = parts.managers->AddComponent<game::SpinCountManager>();
  auto& spin = parts.managers->AddComponent<game::SpinWheel>();
  auto& view = parts.managers->AddComponent<WheelView>();
  // The same transform the view reads its angle from, so turning it is all the view needs to
  // repaint.
  spin.wheelTransform = BuildWheelFace(build, box, spin, view).transform();

  spins.spinCountText = build.LabelAt("SpinCount", box, {kBottomCentre, {0, 104}, {300, 36}}, "", 26, colours::Dim());
  engine::Button& spinButton = build.ButtonAt(kWheelSpin, box, {kBottomCentre, {0, 28}, {260, 66}}, colours::Warm(), "SPIN", 34);
  spinButton.onClick.AddListener(spin, &game::SpinWheel::StartSpin);
  spins.spinButton = spinButton.gameObject();
  // Stands in the same spot as the spin button and is a little wider. SpinCountManager holds both
  // objects, and showing both would cover the spin button.
  engine::Button& watch = build.ButtonAt("WheelWatchAd", box, {kBottomCentre, {0, 28}, {300, 66}}, colours::Ad(),
                                         "Watch an ad: +1 spin", 24);
  MenuBuilder::DarkCaption(watch);
  watch.onClick.AddListener(spins, &game::SpinCountManager::WatchAdToGetSpin);
  spins.watchAdButton = watch.gameObject();
  // Built after the wheel, the count and both buttons, so that it covers them.
  spin.congratsPanel = BuildCongratulations(build, box, spin);
  // Over the congratulations, which wait for the player's answer when the panel opens again.
  engine::Button& close = build.ButtonAt(kWheelClose, box, {kTopRight, {-14, -14}, {52, 52}}, colours::Close(), "X", 26);
  build.Closes(close, modal);

  engine::Text* line = nullptr;
  engine::Button& card = build.Card(kWheelButton, *parts.leftCards, 1, "Lucky Wheel", {0.42f, 0.24f, 0.68f, 1}, &line);
  build.Opens(card, modal);
  // The card's second line repeats the spin count. The mirror rewrites its target whenever the two
  // differ, so text written to that line elsewhere does not last.
  auto& mirror = parts.managers->AddComponent<TextMirror>();
  mirror.source = spins.spinCountText;
  mirror.target = line;
}

}  // namespace scenes::menu
