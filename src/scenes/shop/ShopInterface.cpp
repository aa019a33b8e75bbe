#include <string>

#include "controls/ActionButtons.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progress/coinUpdate.h"
#include "scenes/UncoveredByAds.h"
#include "scenes/shop/CoinCounter.h"
#include "scenes/shop/InterfaceArrangement.h"
#include "scenes/shop/ShopBuild.h"
#include "scenes/shop/ShopNames.h"
#include "scenes/shop/ShopPieces.h"
#include "scenes/shop/StepChime.h"
#include "shell/Subtitles.h"
#include "shell/TextSize.h"

namespace scenes::shop {
namespace {

using engine::Vector2;

// The screen is laid out for 1280 x 720 and stretched to the screen, width and height
// weighing the same.
constexpr Vector2 kReferenceScreen{1280, 720};
constexpr float kWidthOrHeight = 0.5f;

// Where an element hangs in its parent: an anchor point, the pivot on that point, an
// offset from it and a size, all in reference pixels.
struct Placement {
  Vector2 anchor;
  Vector2 offset;
  Vector2 size;
};

constexpr Vector2 kBottomLeft{0, 0};
constexpr Vector2 kBottomRight{1, 0};
constexpr Vector2 kBottomCentre{0.5f, 0};
constexpr Vector2 kTopLeft{0, 1};
constexpr Vector2 kTopRight{1, 1};
constexpr Vector2 kTopCentre{0.5f, 1};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kLeftCentre{0, 0.5f};
constexpr Vector2 kRightCentre{1, 0.5f};

// Night colours: dark glass panels, warm buttons that read at a glance.
const engine::Color kPanel = Rgb(0.05f, 0.04f, 0.10f, 0.72f);
const engine::Color kTaskColour = Rgb(0.20f, 0.45f, 0.90f);
const engine::Color kPickColour = Rgb(0.20f, 0.70f, 0.30f);
const engine::Color kDropColour = Rgb(0.95f, 0.55f, 0.15f);
const engine::Color kAdColour = Rgb(1.00f, 0.85f, 0.10f);
const engine::Color kHintColour = Rgb(0.80f, 0.50f, 0.05f);
const engine::Color kSkipColour = Rgb(0.75f, 0.25f, 0.85f);
const engine::Color kCameraButtonColour = Rgb(0.25f, 0.25f, 0.30f, 0.85f);
const engine::Color kCoinColour = Rgb(1.00f, 0.82f, 0.25f);
const engine::Color kCoinFace = Rgb(1.00f, 0.78f, 0.20f);
const engine::Color kCoinRim = Rgb(0.72f, 0.45f, 0.05f);
const engine::Color kPaymentColour = Rgb(0.55f, 1.00f, 0.45f);
const engine::Color kLabelColour = Rgb(1, 1, 1);
const engine::Color kMonitorCasing = Rgb(0.09f, 0.09f, 0.11f);
const engine::Color kPizzaMarkerColour = Rgb(0.95f, 0.70f, 0.30f);

// The top band of a wide window: the tutorial on the left, the coins on the right and the
// oven's timer in the middle of the gap between them (the tutorial ends 590 units from the
// left, the coins start 230 from the right); what the oven offers hangs under its timer.
// In a window too narrow for that, the tutorial spans the top, the oven and the coins sit
// side by side under it, and the oven's offer under the oven.
// The panels start under a strip that is the banners' (50 units tall).
constexpr float kPanelsTop = 60;
constexpr float kTopBandHeight = 220;
constexpr float kOvenColumnX = 180;
// The oven's 240-unit offer fits between the tutorial and the coins from here on.
constexpr float kNarrowestWideScreen = 1070;
// A tall window's tutorial spans the top, lower than a wide one's to keep the oven and the
// coins where they were.
constexpr float kTallTutorialHeight = 130;
constexpr float kTallStatusTop = 195;
constexpr float kTallOfferTop = 280;
constexpr float kTallTopBandHeight = 360;

// The action buttons' column at the right edge, bottom up: drop, pick, task. The crosshair
// sits at the centre, far left of it on any screen wider than tall.
constexpr float kEdgeMargin = 40;
constexpr Vector2 kActionButtonSize{220, 84};
constexpr float kActionButtonStep = kActionButtonSize.y + 16;
constexpr Placement kDropSlot{kBottomRight, {-kEdgeMargin, kEdgeMargin}, kActionButtonSize};
constexpr Placement kPickSlot{kBottomRight, {-kEdgeMargin, kEdgeMargin + kActionButtonStep}, kActionButtonSize};
constexpr Placement kTaskSlot{kBottomRight, {-kEdgeMargin, kEdgeMargin + 2 * kActionButtonStep}, kActionButtonSize};
// What the hands hold: at the bottom, just left of the column.
// What the hands hold: just left of the column, over the spoken lines' strip.
constexpr Placement kHeldItemSlot{kBottomRight, {-(kEdgeMargin + kActionButtonSize.x + 20), 64}, {320, 60}};

// The spoken lines' words: a strip along the bottom centre, under the stick and what the
// hands hold, two lines tall, clear each side of the action buttons' column and of the
// opening's medium rectangle (300 units wide) in the bottom-left corner.
// A window too narrow for that has them just under the crosshair, above the ad countdown
// (65 to 115 units under the centre).
constexpr float kSubtitleSideClearance = 310;
constexpr Vector2 kSubtitleStrip{-2 * kSubtitleSideClearance, 52};
constexpr float kSubtitleBottom = 6;
constexpr float kCameraControlsBottom = 64;
const RectPlacement kTallSubtitleSlot{kCentre, kCentre, kTopCentre, {0, -14}, {600, 50}};

// How many "+N" labels can rise at once.
constexpr int kPaymentLabels = 3;
// How long the word at the end of the tutorial stays up.
constexpr float kHintSeconds = 8;

// Goes back to sleep a while after it wakes.
class ShownFor : public engine::Behaviour {
 public:
  float seconds = 1;

  void OnEnable() override { Invoke("Hide", &ShownFor::Hide, seconds); }
  void OnDisable() override { CancelInvoke("Hide"); }
  void Describe(engine::FieldVisitor& inspector) override { inspector.Field("seconds", seconds); }

 private:
  void Hide() { gameObject().SetActive(false); }
};

// Offers the hint only while the tutorial's message is away: bringing it back is what the
// hint buys.
class HintOffer : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> message;
  engine::Ref<engine::GameObject> offer;

  void LateUpdate() override {
    if (!message || !offer) return;
    const bool away = !message->activeSelf();
    if (offer->activeSelf() != away) offer->SetActive(away);
  }
  void Describe(engine::FieldVisitor& inspector) override {
    inspector.Field("message", message);
    inspector.Field("offer", offer);
  }
};

// The elements the screen is made of.
class InterfaceBuilder {
 public:
  explicit InterfaceBuilder(ShopParts& parts) : parts_(parts), world_(parts.world) {}

  engine::GameObject& Area(std::string name, engine::Transform& parent, const Placement& at) {
    engine::GameObject& object = world_.CreateGameObject(std::move(name), &parent);
    engine::RectTransform& rect = engine::RectTransformOf(object);
    rect.anchorMin = rect.anchorMax = rect.pivot = at.anchor;
    rect.anchoredPosition = at.offset;
    rect.sizeDelta = at.size;
    return object;
  }

  // Covers its parent from `min` to `max` (fractions of the parent's rectangle).
  engine::GameObject& Stretch(std::string name, engine::Transform& parent, Vector2 min = {0, 0},
                              Vector2 max = {1, 1}) {
    engine::GameObject& object = world_.CreateGameObject(std::move(name), &parent);
    engine::RectTransform& rect = engine::RectTransformOf(object);
    rect.anchorMin = min;
    rect.anchorMax = max;
    rect.sizeDelta = {0, 0};
    return object;
  }

  engine::Image& Picture(engine::GameObject& object, const engine::Color& color,
                         std::string sprite = {}, bool takesFingers = false) {
    auto& image = object.AddComponent<engine::Image>();
    image.color = color;
    image.sprite = std::move(sprite);
    image.raycastTarget = takesFingers;
    return image;
  }

  engine::Text& Label(engine::GameObject& object, std::string text, int fontSize,
                      engine::TextAnchor alignment, const engine::Color& color = kLabelColour) {
    auto& label = object.AddComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color = color;
    label.raycastTarget = false;
    object.AddComponent<game::TextFit>();
    return label;
  }

  // A coloured button with its caption in the middle.
  engine::Button& ButtonAt(std::string name, engine::Transform& parent, const Placement& at,
                           const engine::Color& color, std::string caption, int fontSize = 26) {
    engine::GameObject& object = Area(name, parent, at);
    Picture(object, color, "button", true);
    engine::GameObject& text = Stretch(name + "Label", object.transform());
    Label(text, std::move(caption), fontSize, engine::TextAnchor::MiddleCenter);
    return object.AddComponent<engine::Button>();
  }

  // Where the element goes in a window too narrow for the wide layout.
  void InTallWindow(engine::GameObject& object, const RectPlacement& tall) {
    parts_.arrangement->Add(engine::RectTransformOf(object), tall);
  }

  void Panel(engine::GameObject& object) { parts_.panels.push_back(&engine::RectTransformOf(object)); }
  // A panel the player reads while working, which no banner may cover.
  void Uncovered(engine::GameObject& object) {
    Panel(object);
    object.AddComponent<UncoveredByAds>();
  }
  void Panel(engine::Component& part) { Panel(part.gameObject()); }

  void Build() {
    engine::ObjectBuilder builder(world_, "Interface");
    engine::GameObject& canvasObject = builder.object();
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.scaleMode = engine::Canvas::ScaleMode::ScaleWithScreenSize;
    canvas.referenceResolution = kReferenceScreen;
    canvas.matchWidthOrHeight = kWidthOrHeight;
    parts_.canvas = &canvasObject;
    auto& arrangement = canvasObject.AddComponent<InterfaceArrangement>();
    arrangement.canvas = &canvas;
    arrangement.narrowestWide = kNarrowestWideScreen;
    parts_.arrangement = &arrangement;
    auto& textSize = canvasObject.AddComponent<game::TextSize>();
    textSize.canvas = &canvas;
    textSize.typeOnly = true;
    engine::Transform& screen = canvasObject.transform();

    BuildPlayerControls(screen);
    // Under the status bar and the tutorial, which stay readable on its casing.
    BuildCameraPanel(screen);
    BuildStatusBar(screen);
    BuildTutorialBox(screen);
    BuildSubtitles(screen);
    auto& hintOffer = canvasObject.AddComponent<HintOffer>();
    hintOffer.message = parts_.tutorialPanel;
    hintOffer.offer = &parts_.hintButton->gameObject();
    parts_.roots.push_back(&canvasObject);
  }

 private:
  // Everything the player works while looking through their own eyes; a security camera
  // hides it all.
  void BuildPlayerControls(engine::Transform& screen) {
    engine::GameObject& controls = Stretch("PlayerControls", screen);
    parts_.playerControls = &controls;
    engine::Transform& area = controls.transform();

    // A drag that starts on the right two thirds of the screen turns the view.
    parts_.lookArea = &engine::RectTransformOf(Stretch(std::string(kLookArea), area, {0.35f, 0}, {1, 1}));

    engine::GameObject& stick = Area("Joystick", area, {kBottomLeft, {60, 60}, {240, 240}});
    Picture(stick, Rgb(1, 1, 1, 0.30f), "joystick_base", true);
    engine::GameObject& handle = Area("JoystickHandle", stick.transform(), {kCentre, {0, 0}, {100, 100}});
    Picture(handle, Rgb(1, 1, 1, 0.75f), "joystick_handle");
    parts_.joystick = &stick.AddComponent<engine::Joystick>();
    parts_.joystick->handleRect = engine::RectTransformOf(handle);
    Panel(stick);

    Picture(Area("Crosshair", area, {kCentre, {0, 0}, {18, 18}}), Rgb(1, 1, 1, 0.9f), "crosshair");

    BuildActionButtons(area);
    BuildHintButton(area);
    BuildHeldItemLabel(area);
    BuildActionFeedback(controls);
  }

  // Only one action is offered at a time, and each button has a slot of its own in a column
  // at the right edge, clear of the crosshair, so the thumb learns where each one is.
  void BuildActionButtons(engine::Transform& area) {
    parts_.taskButton = &ActionButton(kTaskButton, area, kTaskSlot, kTaskColour);
    parts_.pickButton = &ActionButton(kPickButton, area, kPickSlot, kPickColour);
    parts_.dropButton = &ActionButton(kDropButton, area, kDropSlot, kDropColour);

    // The ad badge rides on the pick button, the only one whose tap may cost an ad, so it
    // is never seen without it.
    engine::GameObject& adIcon = Area("AdIcon", parts_.pickButton->transform(), {kTopRight, {8, 14}, {64, 36}});
    Picture(adIcon, kAdColour, "ad_badge");
    Label(Stretch("AdIconLabel", adIcon.transform()), "AD", 22, engine::TextAnchor::MiddleCenter,
          Rgb(0.1f, 0.1f, 0.1f));
    adIcon.SetActive(false);
    parts_.adIcon = &adIcon;
    Panel(adIcon);
  }

  // A button with an empty caption: the aimed item's action names itself there.
  engine::Button& ActionButton(std::string_view name, engine::Transform& area, const Placement& slot,
                               const engine::Color& colour) {
    engine::Button& button = ButtonAt(std::string(name), area, slot, colour, "");
    button.gameObject().SetActive(false);
    Panel(button);
    return button;
  }

  // Keeps the buttons' captions and looks true to the aimed item and names what the hands
  // hold; every action button tells it of a tap before the item's action runs.
  void BuildActionFeedback(engine::GameObject& controls) {
    auto& feedback = controls.AddComponent<game::ActionButtons>();
    for (engine::Button* button : {parts_.taskButton, parts_.pickButton, parts_.dropButton}) {
      feedback.buttons.push_back(button);
      engine::Transform* caption = button->transform().Find(button->name() + "Label");
      feedback.captions.push_back(caption ? caption->gameObject().GetComponent<engine::Text>() : nullptr);
      button->onClick.AddPersistentListener(feedback, &game::ActionButtons::OnActionTapped);
    }
    feedback.heldItemPanel = parts_.heldItemPanel;
    feedback.heldItemText = parts_.heldItemText;
    feedback.stepChime = StepChime();
    parts_.actionButtons = &feedback;
  }

  // What the hands hold, left of the buttons at the bottom; a pizza in hand also lights the
  // pizza marker at its left end.
  void BuildHeldItemLabel(engine::Transform& area) {
    engine::GameObject& panel = Area("HeldItem", area, kHeldItemSlot);
    Picture(panel, kPanel, "message_box");
    const Placement besideTheMarker{kRightCentre, {-14, 0}, {kHeldItemSlot.size.x - 64, 48}};
    parts_.heldItemText =
        &Label(Area("HeldItemText", panel.transform(), besideTheMarker), "", 24, engine::TextAnchor::MiddleCenter);
    panel.SetActive(false);
    parts_.heldItemPanel = &panel;

    // Too narrow a window has no room between the stick and the buttons: over the stick.
    InTallWindow(panel, RectPlacement::At(kBottomLeft, {40, 320}, kHeldItemSlot.size));
    Panel(panel);

    engine::GameObject& myPan = Area("MyPan", panel.transform(), {kLeftCentre, {10, 0}, {38, 38}});
    Picture(myPan, kPizzaMarkerColour, "pizza_icon");
    myPan.SetActive(false);
    parts_.myPan = &myPan;
  }

  // Over what the hands hold, left of the action buttons' column and clear of the thumbs on
  // them; in a tall window under the coins. Away while the tutorial speaks.
  void BuildHintButton(engine::Transform& area) {
    const Vector2 overHeldItem{kHeldItemSlot.offset.x, kHeldItemSlot.offset.y + kHeldItemSlot.size.y + 20};
    parts_.hintButton = &ButtonAt("HintButton", area, {kBottomRight, overHeldItem, {180, 60}}, kHintColour,
                                  "HINT  (AD)", 22);
    parts_.hintButton->gameObject().SetActive(false);
    InTallWindow(parts_.hintButton->gameObject(), RectPlacement::At(kTopRight, {-30, -kTallOfferTop}, {200, 60}));
    Panel(*parts_.hintButton);
  }

  void BuildStatusBar(engine::Transform& screen) {
    BuildCoinPanel(screen);

    engine::GameObject& oven = Area("OvenTimerPanel", screen, {kTopCentre, {kOvenColumnX, -kPanelsTop}, {220, 70}});
    Picture(oven, kPanel, "oven_icon");
    Label(Area("OvenTimerCaption", oven.transform(), {kTopCentre, {0, -4}, {220, 24}}), "OVEN", 22,
          engine::TextAnchor::UpperCenter, Rgb(1, 0.7f, 0.4f));
    parts_.ovenTimerText = &Label(Area(std::string(kOvenTimerText), oven.transform(), {kBottomCentre, {0, 4}, {220, 40}}),
                                  "00:00", 32, engine::TextAnchor::LowerCenter);
    InTallWindow(oven, RectPlacement::At(kTopLeft, {30, -kTallStatusTop}, {220, 70}));
    Uncovered(oven);

    parts_.skipOvenButton = &ButtonAt("SkipOvenButton", screen, {kTopCentre, {kOvenColumnX, -kPanelsTop - 85}, {240, 64}},
                                      kSkipColour, "SKIP THE WAIT  (AD)", 22);
    parts_.skipOvenButton->gameObject().SetActive(false);
    InTallWindow(parts_.skipOvenButton->gameObject(), RectPlacement::At(kTopLeft, {30, -kTallOfferTop}, {240, 64}));
    Panel(*parts_.skipOvenButton);

    // Under the crosshair, where the eyes already are, and clear of every panel.
    engine::GameObject& countdown = Area("AdCountdown", screen, {kCentre, {0, -90}, {320, 50}});
    Picture(countdown, kPanel);
    parts_.adCountdownText =
        &Label(Stretch("AdCountdownText", countdown.transform()), "", 26, engine::TextAnchor::MiddleCenter);
    countdown.SetActive(false);
    parts_.adCountdown = &countdown;
    Panel(countdown);
  }

  // The balance beside a gold coin, and the labels that rise into it when an order pays.
  void BuildCoinPanel(engine::Transform& screen) {
    engine::GameObject& coins = Area("CoinPanel", screen, {kTopRight, {-30, -kPanelsTop}, {200, 60}});
    Picture(coins, kPanel, "panel");
    // A gold coin: a dark rim, the bright face and a stamped ring inside it.
    engine::GameObject& coin = Area("CoinIcon", coins.transform(), {kLeftCentre, {14, 0}, {40, 40}});
    Picture(coin, kCoinRim, "circle");
    Picture(Area("CoinFace", coin.transform(), {kCentre, {0, 0}, {32, 32}}), kCoinFace, "circle");
    Picture(Area("CoinStamp", coin.transform(), {kCentre, {0, 0}, {22, 22}}), kCoinRim, "ring");
    engine::GameObject& coinText = Stretch("CoinText", coins.transform());
    engine::RectTransform& textRect = engine::RectTransformOf(coinText);
    textRect.sizeDelta = {-80, 0};  // from just right of the coin to 16 units short of the edge
    textRect.anchoredPosition = {24, 0};
    engine::Text& coinLabel = Label(coinText, "0", 32, engine::TextAnchor::MiddleLeft, kCoinColour);
    coinText.AddComponent<game::coinUpdate>().cointxt = coinLabel;

    auto& counter = coins.AddComponent<CoinCounter>();
    counter.balanceText = coinLabel;
    for (int i = 0; i < kPaymentLabels; ++i) {
      // At the panel's right end, clear of the balance, and up out of it from there.
      engine::GameObject& payment =
          Area("CoinPayment" + std::to_string(i + 1), coins.transform(), {kRightCentre, {-14, 0}, {100, 36}});
      counter.paymentLabels.push_back(&Label(payment, "", 26, engine::TextAnchor::MiddleRight, kPaymentColour));
      payment.SetActive(false);
    }
    InTallWindow(coins, RectPlacement::At(kTopRight, {-30, -kTallStatusTop}, {200, 60}));
    Uncovered(coins);
  }

  void BuildTutorialBox(engine::Transform& screen) {
    engine::GameObject& box = Area("TutorialPanel", screen, {kTopLeft, {30, -kPanelsTop}, {560, 150}});
    Picture(box, kPanel, "message_box");
    engine::GameObject& text = Stretch("TutorialText", box.transform());
    engine::RectTransformOf(text).sizeDelta = {-40, -24};
    parts_.tutorialText = &Label(text, "", 26, engine::TextAnchor::MiddleLeft);
    parts_.tutorialPanel = &box;
    InTallWindow(box, RectPlacement::AcrossTop(30, kPanelsTop, kTallTutorialHeight));
    Uncovered(box);

    engine::GameObject& hint = Area("TutorialHint", screen, {kTopLeft, {30, -kPanelsTop}, {560, 80}});
    Picture(hint, kPanel, "message_box");
    Label(Stretch("TutorialHintText", hint.transform()),
          "Nice shift! The arrow comes back\nwhenever you stop to think.", 24,
          engine::TextAnchor::MiddleCenter, Rgb(1, 0.9f, 0.5f));
    // It says its piece and goes, so it never sits under the message box an idle hint brings back.
    hint.AddComponent<ShownFor>().seconds = kHintSeconds;
    hint.SetActive(false);
    parts_.tutorialHint = &hint;
    InTallWindow(hint, RectPlacement::AcrossTop(30, kPanelsTop, 80));
    Uncovered(hint);
  }

  // Over both views: a customer may speak while the player watches the cameras.
  void BuildSubtitles(engine::Transform& screen) {
    engine::GameObject& holder = Stretch("Subtitles", screen);
    engine::GameObject& box = Stretch("SubtitleBox", holder.transform(), {0, 0}, {1, 0});
    engine::RectTransform& strip = engine::RectTransformOf(box);
    strip.pivot = kBottomCentre;
    strip.anchoredPosition = {0, kSubtitleBottom};
    strip.sizeDelta = kSubtitleStrip;
    Picture(box, kPanel, "message_box");
    engine::GameObject& text = Stretch("SubtitleText", box.transform());
    engine::RectTransformOf(text).sizeDelta = {-24, -4};
    auto& subtitles = holder.AddComponent<game::Subtitles>();
    subtitles.box = box;
    subtitles.line = Label(text, "", subtitles.largestFontSize, engine::TextAnchor::MiddleCenter);
    parts_.subtitles = &subtitles;
    InTallWindow(box, kTallSubtitleSlot);
    Panel(box);
  }

  void BuildCameraPanel(engine::Transform& screen) {
    engine::GameObject& panel = Stretch("CameraPanel", screen);
    parts_.cameraPanel = &panel;
    engine::Transform& area = panel.transform();
    // The security camera's live picture fills the screen behind the casing and buttons.
    Picture(Stretch("CameraFeed", area), Rgb(1, 1, 1)).texture = kSecurityFeed;
    // The feed sits in a monitor's casing: the top band is the casing's, so the status bar
    // and the tutorial cover none of the picture.
    engine::GameObject& casing = Stretch("CameraCasing", area, {0, 1}, {1, 1});
    engine::RectTransform& band = engine::RectTransformOf(casing);
    band.pivot = kTopCentre;
    band.sizeDelta = {0, kTopBandHeight};
    Picture(casing, kMonitorCasing);
    InTallWindow(casing, {{0, 1}, {1, 1}, kTopCentre, {0, 0}, {0, kTallTopBandHeight}});
    // The controls run along the bottom over the spoken lines' strip, the camera's name over
    // EXIT as on a CCTV screen, clear of the order panels and of the double reward over the
    // action buttons' place.
    engine::GameObject& frame = Area("CameraFrame", area, {kBottomCentre, {0, kCameraControlsBottom + 82}, {220, 46}});
    Picture(frame, kPanel, "message_box");
    parts_.cameraText = &Label(Stretch(std::string(kCameraText), frame.transform()), "", 24,
                               engine::TextAnchor::MiddleCenter, Rgb(0.6f, 1, 0.6f));
    Panel(frame);
    parts_.cameraPreviousButton = &ButtonAt("CameraPreviousButton", area, {kBottomLeft, {40, kCameraControlsBottom}, {110, 110}},
                                            kCameraButtonColour, "<", 48);
    parts_.cameraNextButton = &ButtonAt(std::string(kCameraNextButton), area, {kBottomRight, {-40, kCameraControlsBottom}, {110, 110}},
                                        kCameraButtonColour, ">", 48);
    parts_.cameraExitButton = &ButtonAt(std::string(kCameraExitButton), area, {kBottomCentre, {0, kCameraControlsBottom}, {240, 80}},
                                        kCameraButtonColour, "EXIT", 30);
    for (engine::Button* button : {parts_.cameraPreviousButton, parts_.cameraNextButton, parts_.cameraExitButton}) {
      Panel(*button);
    }
    panel.SetActive(false);
  }

  ShopParts& parts_;
  engine::World& world_;
};

}  // namespace

void BuildInterface(ShopParts& parts) { InterfaceBuilder(parts).Build(); }

}  // namespace scenes::shop
