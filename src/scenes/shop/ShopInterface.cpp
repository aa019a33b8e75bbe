#include <string>

#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progress/coinUpdate.h"
#include "scenes/shop/ShopBuild.h"
#include "scenes/shop/ShopNames.h"
#include "scenes/shop/ShopPieces.h"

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
const engine::Color kSkipColour = Rgb(0.75f, 0.25f, 0.85f);
const engine::Color kCameraButtonColour = Rgb(0.25f, 0.25f, 0.30f, 0.85f);
const engine::Color kCoinColour = Rgb(1.00f, 0.82f, 0.25f);
const engine::Color kLabelColour = Rgb(1, 1, 1);
const engine::Color kMonitorCasing = Rgb(0.09f, 0.09f, 0.11f);

// The top band: the tutorial on the left, the coins on the right and the oven's timer
// between them, clear of the tutorial; what the oven offers hangs under its timer.
constexpr float kTopBandHeight = 190;
constexpr float kOvenColumnX = 110;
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

  void Build() {
    engine::ObjectBuilder builder(world_, "Interface");
    engine::GameObject& canvasObject = builder.object();
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.scaleMode = engine::Canvas::ScaleMode::ScaleWithScreenSize;
    canvas.referenceResolution = kReferenceScreen;
    canvas.matchWidthOrHeight = kWidthOrHeight;
    parts_.canvas = &canvasObject;
    engine::Transform& screen = canvasObject.transform();

    BuildPlayerControls(screen);
    // Under the status bar and the tutorial, which stay readable on its casing.
    BuildCameraPanel(screen);
    BuildStatusBar(screen);
    BuildTutorialBox(screen);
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

    Picture(Area("Crosshair", area, {kCentre, {0, 0}, {18, 18}}), Rgb(1, 1, 1, 0.9f), "crosshair");

    // Only one action is offered at a time; each button keeps its own place so the thumb
    // learns where it is.
    parts_.taskButton =
        &ButtonAt(std::string(kTaskButton), area, {kBottomRight, {-60, 300}, {210, 90}}, kTaskColour, "USE");
    parts_.pickButton =
        &ButtonAt(std::string(kPickButton), area, {kBottomRight, {-60, 180}, {210, 90}}, kPickColour, "PICK UP");
    parts_.dropButton =
        &ButtonAt(std::string(kDropButton), area, {kBottomRight, {-60, 60}, {210, 90}}, kDropColour, "PUT DOWN");
    for (engine::Button* button : {parts_.taskButton, parts_.pickButton, parts_.dropButton}) {
      button->gameObject().SetActive(false);
    }

    engine::GameObject& adIcon = Area("AdIcon", area, {kBottomRight, {-280, 225}, {64, 40}});
    Picture(adIcon, kAdColour, "ad_badge");
    Label(Stretch("AdIconLabel", adIcon.transform()), "AD", 22, engine::TextAnchor::MiddleCenter,
          Rgb(0.1f, 0.1f, 0.1f));
    adIcon.SetActive(false);
    parts_.adIcon = &adIcon;

    engine::GameObject& myPan = Area("MyPan", area, {kBottomCentre, {0, 40}, {260, 56}});
    Picture(myPan, kPanel, "pizza_icon");
    Label(Stretch("MyPanLabel", myPan.transform()), "Pizza in your hands", 22,
          engine::TextAnchor::MiddleCenter);
    myPan.SetActive(false);
    parts_.myPan = &myPan;
  }

  void BuildStatusBar(engine::Transform& screen) {
    engine::GameObject& coins = Area("CoinPanel", screen, {kTopRight, {-30, -30}, {200, 60}});
    Picture(coins, kPanel, "coin");
    engine::GameObject& coinText = Stretch("CoinText", coins.transform());
    engine::Text& coinLabel = Label(coinText, "0", 32, engine::TextAnchor::MiddleRight, kCoinColour);
    coinText.AddComponent<game::coinUpdate>().cointxt = coinLabel;

    engine::GameObject& oven = Area("OvenTimerPanel", screen, {kTopCentre, {kOvenColumnX, -30}, {220, 70}});
    Picture(oven, kPanel, "oven_icon");
    Label(Area("OvenTimerCaption", oven.transform(), {kTopCentre, {0, -4}, {220, 24}}), "OVEN", 18,
          engine::TextAnchor::UpperCenter, Rgb(1, 0.7f, 0.4f));
    parts_.ovenTimerText = &Label(Area(std::string(kOvenTimerText), oven.transform(), {kBottomCentre, {0, 4}, {220, 40}}),
                                  "00:00", 32, engine::TextAnchor::LowerCenter);

    parts_.skipOvenButton = &ButtonAt("SkipOvenButton", screen, {kTopCentre, {kOvenColumnX, -115}, {260, 64}},
                                      kSkipColour, "SKIP THE WAIT  (AD)", 22);
    parts_.skipOvenButton->gameObject().SetActive(false);

    engine::GameObject& countdown = Area("AdCountdown", screen, {kTopCentre, {kOvenColumnX, -200}, {320, 50}});
    Picture(countdown, kPanel);
    parts_.adCountdownText =
        &Label(Stretch("AdCountdownText", countdown.transform()), "", 26, engine::TextAnchor::MiddleCenter);
    countdown.SetActive(false);
    parts_.adCountdown = &countdown;
  }

  void BuildTutorialBox(engine::Transform& screen) {
    engine::GameObject& box = Area("TutorialPanel", screen, {kTopLeft, {30, -30}, {560, 150}});
    Picture(box, kPanel, "message_box");
    engine::GameObject& text = Area("TutorialText", box.transform(), {kCentre, {0, 0}, {520, 126}});
    parts_.tutorialText = &Label(text, "", 26, engine::TextAnchor::MiddleLeft);
    parts_.tutorialPanel = &box;

    engine::GameObject& hint = Area("TutorialHint", screen, {kTopLeft, {30, -30}, {560, 80}});
    Picture(hint, kPanel, "message_box");
    Label(Stretch("TutorialHintText", hint.transform()),
          "Nice shift! The arrow comes back\nwhenever you stop to think.", 24,
          engine::TextAnchor::MiddleCenter, Rgb(1, 0.9f, 0.5f));
    hint.SetActive(false);
    parts_.tutorialHint = &hint;
  }

  void BuildCameraPanel(engine::Transform& screen) {
    engine::GameObject& panel = Stretch("CameraPanel", screen);
    parts_.cameraPanel = &panel;
    engine::Transform& area = panel.transform();
    // The security camera's live picture fills the screen behind the casing and buttons.
    Picture(Stretch("CameraFeed", area), Rgb(1, 1, 1)).texture = kSecurityFeed;
    // The feed sits in a monitor's casing: the top band is the casing's, so the status bar
    // and the tutorial cover none of the picture, and the camera's name sits there under
    // the coins.
    engine::GameObject& casing = Stretch("CameraCasing", area, {0, 1}, {1, 1});
    engine::RectTransform& band = engine::RectTransformOf(casing);
    band.pivot = kTopCentre;
    band.sizeDelta = {0, kTopBandHeight};
    Picture(casing, kMonitorCasing);
    const Placement name{kTopRight, {-30, -110}, {330, 52}};
    Picture(Area("CameraFrame", area, name), kPanel, "message_box");
    parts_.cameraText = &Label(Area(std::string(kCameraText), area, name), "", 28, engine::TextAnchor::MiddleCenter,
                               Rgb(0.6f, 1, 0.6f));
    parts_.cameraPreviousButton = &ButtonAt("CameraPreviousButton", area,
                                            {kLeftCentre, {40, 0}, {110, 110}}, kCameraButtonColour, "<", 48);
    parts_.cameraNextButton = &ButtonAt(std::string(kCameraNextButton), area, {kRightCentre, {-40, 0}, {110, 110}},
                                        kCameraButtonColour, ">", 48);
    parts_.cameraExitButton = &ButtonAt(std::string(kCameraExitButton), area, {kBottomCentre, {0, 40}, {240, 80}},
                                        kCameraButtonColour, "EXIT", 30);
    panel.SetActive(false);
  }

  ShopParts& parts_;
  engine::World& world_;
};

}  // namespace

void BuildInterface(ShopParts& parts) { InterfaceBuilder(parts).Build(); }

}  // namespace scenes::shop
