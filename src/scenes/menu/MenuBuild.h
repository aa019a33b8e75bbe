#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Color.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
class World;
}  // namespace engine

namespace scenes::shop {
class InterfaceArrangement;
struct RectPlacement;
}  // namespace scenes::shop

// The menu is built in stages, one per screen of it, under one canvas that sleeps until
// every stage is done.
namespace scenes::menu {

using engine::Vector2;

// Where an element hangs in its parent: an anchor point, the pivot on that point, an offset
// from it and a size, in reference units (the screen is laid out for 1280 x 720).
struct Placement {
  Vector2 anchor{0.5f, 0.5f};
  Vector2 offset{0, 0};
  Vector2 size{100, 100};
};

inline constexpr Vector2 kCentre{0.5f, 0.5f};
inline constexpr Vector2 kTopLeft{0, 1};
inline constexpr Vector2 kTopRight{1, 1};
inline constexpr Vector2 kTopCentre{0.5f, 1};
inline constexpr Vector2 kBottomCentre{0.5f, 0};
inline constexpr Vector2 kLeftCentre{0, 0.5f};
inline constexpr Vector2 kRightCentre{1, 0.5f};

// The menu's colours: a night sky, glass panels and warm buttons.
namespace colours {
engine::Color Sky();
engine::Color Panel();
engine::Color Card();
engine::Color Backdrop();
engine::Color Warm();
engine::Color Play();
engine::Color Ad();
engine::Color Quiet();
engine::Color Close();
engine::Color Text();
engine::Color Dim();
engine::Color Gold();
}  // namespace colours

struct MenuParts {
  explicit MenuParts(engine::World& world) : world(world) {}

  engine::World& world;
  engine::GameObject* canvas = nullptr;
  // The always-awake object the screens' managers live on, so that a closed panel stops
  // neither the calendar's countdown nor a spinning wheel.
  engine::GameObject* managers = nullptr;
  shop::InterfaceArrangement* arrangement = nullptr;
  // The main screen, and where its cards for the panels go.
  engine::Transform* screen = nullptr;
  engine::Transform* leftCards = nullptr;
  engine::Transform* rightCards = nullptr;
  // The row of small buttons along the top right, filled from the right.
  engine::Transform* topButtons = nullptr;
  // Modal panels, over the main screen.
  engine::Transform* overlays = nullptr;
};

// The small pieces every stage builds with.
class MenuBuilder {
 public:
  explicit MenuBuilder(MenuParts& parts);

  engine::GameObject& Area(std::string name, engine::Transform& parent, const Placement& at);
  engine::GameObject& Stretch(std::string name, engine::Transform& parent, Vector2 min = {0, 0},
                              Vector2 max = {1, 1});
  engine::Image& Picture(engine::GameObject& object, const engine::Color& color, std::string sprite = {},
                         bool takesFingers = false);
  engine::Text& Label(engine::GameObject& object, std::string text, int fontSize,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                      const engine::Color& color = colours::Text());
  engine::Text& LabelAt(std::string name, engine::Transform& parent, const Placement& at, std::string text,
                        int fontSize, const engine::Color& color = colours::Text());
  // A coloured button with its caption in the middle; clicks make the button sound.
  engine::Button& ButtonAt(std::string name, engine::Transform& parent, const Placement& at,
                           const engine::Color& color, std::string caption, int fontSize = 26);
  // Dark words on a light button, the ad buttons' yellow.
  static void DarkCaption(engine::Button& button);
  // A modal panel: a backdrop over the whole screen that takes every pointer, and a box of
  // `size` in its middle with a title. Asleep until opened.
  engine::GameObject& Modal(std::string name, Vector2 size, std::string title);
  // The modal's box, where its contents go.
  static engine::Transform& BoxOf(engine::GameObject& modal);
  // Opens `modal` when `button` is clicked, and closes it from `closeButton`.
  void Opens(engine::Button& button, engine::GameObject& modal);
  void Closes(engine::Button& button, engine::GameObject& modal);
  // Where the element goes in a window too narrow for the wide layout.
  void InTallWindow(engine::GameObject& object, const shop::RectPlacement& tall);
  // A button of the top row, `right` units from the row's right end.
  engine::Button& TopButton(std::string name, float right, float width, const engine::Color& color,
                            std::string caption);
  // A card on the main screen that opens a panel: a title and a line under it.
  engine::Button& Card(std::string name, engine::Transform& column, int slot, std::string title,
                       const engine::Color& accent, engine::Text** line);

  MenuParts& parts() { return parts_; }
  engine::World& world() { return world_; }

 private:
  MenuParts& parts_;
  engine::World& world_;
};

void BuildMainScreen(MenuParts& parts);  // the sky, the title, coins, the top buttons, Play
void BuildPizzaRow(MenuParts& parts);    // the preview, the row, the arrows and the unlock
void BuildCalendar(MenuParts& parts);    // the seven days and the reward popup
void BuildWheel(MenuParts& parts);       // the wheel, its spins and the congratulations
void BuildAdShop(MenuParts& parts);      // the items paid for in ads, remove-ads among them
void BuildNightSetup(MenuParts& parts);  // the five selection panels
void BuildSettings(MenuParts& parts);    // the volumes

}  // namespace scenes::menu
