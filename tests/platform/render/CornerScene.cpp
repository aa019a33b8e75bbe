/*
 * Fills a world with a fixed scene of meshes, lamps, a sprite and interface elements, so that
 * tests can compare frames of it by pixel. The constructor places the camera, then builds the
 * room, the props and the interface, which share small helpers that create an object, place it and
 * hand it back for further changes. On the way the builders store pointers to three objects in the
 * scene struct, for tests to alter afterwards. Positions and colours are literal, and some tests
 * depend on them.
 */
#include "platform/render/CornerScene.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace test {
namespace {

using namespace engine;

// Position and scale are local, so with a parent they count from it. The object comes back by
// reference, which lets callers add components or change the material.
GameObject& Mesh(World& world, const char* name, MeshShape shape, Vector3 position, Vector3 scale, Color color,
                 Transform* parent = nullptr) {
  GameObject& object = world.CreateGameObject(name, parent);
  object.transform().SetLocalPosition(position);
  object.transform().SetLocalScale(scale);
  auto& renderer = object.AddComponent<MeshRenderer>();
  renderer.shape = shape;
  renderer.material.color = color;
  return object;
}

// The sphere's glow and the light it casts are separate settings on one object: they move
// together, but a new colour has to be given to both.
void Lamp(World& world, Vector3 position) {
  GameObject& lamp = Mesh(world, "Lamp", MeshShape::Sphere, position, {0.25f, 0.25f, 0.25f}, {1, 0.8f, 0.5f, 1});
  lamp.GetComponent<MeshRenderer>()->material.emission = {1, 0.75f, 0.4f, 1};
  auto& light = lamp.AddComponent<Light>();
  light.color = {1, 0.72f, 0.42f, 1};
  light.intensity = 1.6f;
  light.range = 7;
}

void BuildRoom(World& world, CornerScene& scene) {
  for (int x = -3; x <= 3; ++x) {
    for (int z = 0; z <= 6; ++z) {
      // The remainder is compared with 0 because x + z can be negative: -3 + 0 leaves -1, not 1,
      // while -3 + 1 leaves 0 and is dark.
      const bool dark = (x + z) % 2 == 0;
      const Color tile = dark ? Color{0.32f, 0.30f, 0.30f, 1} : Color{0.78f, 0.76f, 0.72f, 1};
      // A centre at -0.05 with a thickness of 0.1 puts the top of the floor at y = 0, where the
      // counter, 0.9 high around 0.45, stands.
      Mesh(world, "Tile", MeshShape::Box, {float(x), -0.05f, float(z)}, {1, 0.1f, 1}, tile);
    }
  }
  // Seven wide to match the seven columns of tiles, and centred on z = 6.5, where the last row of
  // tiles ends.
  scene.backWall = &Mesh(world, "BackWall", MeshShape::Box, {0, 1.5f, 6.5f}, {7, 3, 0.2f}, {0.55f, 0.35f, 0.25f, 1});
  // The counter: red body, white top.
  Mesh(world, "Counter", MeshShape::Box, {0, 0.45f, 3}, {3, 0.9f, 0.8f}, {0.75f, 0.1f, 0.1f, 1});
  // Spans 0.90 to 0.96, so it rests on the body's upper face, and overhangs it by 0.05 on every
  // side.
  Mesh(world, "CounterTop", MeshShape::Box, {0, 0.93f, 3}, {3.1f, 0.06f, 0.9f}, {0.95f, 0.95f, 0.92f, 1});
  // The oven: steel with a glowing window.
  Mesh(world, "Oven", MeshShape::Box, {2.3f, 0.8f, 5.2f}, {1.4f, 1.6f, 1.2f}, {0.62f, 0.64f, 0.68f, 1});
  // The oven's front face is at 5.2 - 0.6 = 4.6; the quad stands 0.01 before it, as at the same
  // depth the two would fight for the pixels.
  GameObject& window = Mesh(world, "OvenWindow", MeshShape::Quad, {2.3f, 0.8f, 4.59f}, {1, 0.5f, 1}, {0.2f, 0.08f, 0.02f, 1});
  window.GetComponent<MeshRenderer>()->material.emission = {1, 0.45f, 0.1f, 1};
  Lamp(world, {-1, 2.7f, 3});
  Lamp(world, {1.5f, 2.7f, 4.5f});
}

void BuildProps(World& world, CornerScene& scene) {
  // A pizza on the counter: dough, sauce, cheese.
  Mesh(world, "Dough", MeshShape::Cylinder, {-0.6f, 0.98f, 3}, {0.6f, 0.03f, 0.6f}, {0.95f, 0.85f, 0.62f, 1});
  // Each layer is centred a little higher than the one below and is narrower (0.6, 0.5, 0.45),
  // which leaves a rim of the lower one showing.
  Mesh(world, "Sauce", MeshShape::Cylinder, {-0.6f, 1.0f, 3}, {0.5f, 0.02f, 0.5f}, {0.8f, 0.1f, 0.05f, 1});
  Mesh(world, "Cheese", MeshShape::Cylinder, {-0.6f, 1.015f, 3}, {0.45f, 0.02f, 0.45f}, {1, 0.85f, 0.2f, 1});
  // The item under the crosshair: a pizza box with an outline.
  GameObject& box = Mesh(world, "PizzaBox", MeshShape::Box, {0.6f, 1.03f, 3}, {0.5f, 0.12f, 0.5f}, {0.85f, 0.68f, 0.42f, 1});
  // The corner test in GlRenderDeviceTest.cpp looks for OutlineColor(1), so this index and that
  // test change together.
  box.AddComponent<Outline>().colorIndex = 1;
  scene.outlinedBox = &box;
  GameObject& arrow = world.CreateGameObject("Arrow");
  arrow.transform().SetLocalPosition({0.6f, 1.6f, 3});
  auto& sprite = arrow.AddComponent<SpriteRenderer>();
  sprite.sprite = "arrow";
  sprite.color = {0.2f, 1, 0.35f, 1};
  sprite.size = {0.35f, 0.5f};
  // A customer behind the counter, and a glass.
  Mesh(world, "Customer", MeshShape::Capsule, {-1.4f, 0.9f, 4.2f}, {0.5f, 1.8f, 0.5f}, {0.25f, 0.45f, 0.85f, 1});
  Mesh(world, "Head", MeshShape::Sphere, {-1.4f, 1.95f, 4.2f}, {0.35f, 0.35f, 0.35f}, {0.95f, 0.75f, 0.6f, 1});
  // The alpha of 0.4 goes with the material's transparent flag, set separately below; the other
  // meshes here are opaque in both.
  GameObject& glass = Mesh(world, "Glass", MeshShape::Cylinder, {1.2f, 1.1f, 3}, {0.15f, 0.3f, 0.15f}, {0.6f, 0.85f, 1, 0.4f});
  glass.GetComponent<MeshRenderer>()->material.transparent = true;
}

// With both anchors on one point the size is absolute and the position is an offset from that
// point: anchor {0, 1} with y = -50 lies 50 below the top edge.
GameObject& Element(World& world, const char* name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
  GameObject& object = world.CreateGameObject(name, &parent);
  RectTransform& rect = RectTransformOf(object);
  rect.anchorMin = rect.anchorMax = anchor;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return object;
}

Image& ImageOn(GameObject& object, const char* sprite, Color color) {
  auto& image = object.AddComponent<Image>();
  image.sprite = sprite;
  image.color = color;
  return image;
}

// Anchors stretched from corner to corner with no size of their own make the label fill its
// parent, so the centred text follows the parent's size.
Text& Label(World& world, Transform& parent, const char* text, int size, Color color) {
  GameObject& object = world.CreateGameObject("Label", &parent);
  RectTransform& rect = RectTransformOf(object);
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  auto& label = object.AddComponent<Text>();
  label.text = text;
  label.fontSize = size;
  label.color = color;
  label.alignment = TextAnchor::MiddleCenter;
  return label;
}

void BuildInterface(World& world, CornerScene& scene) {
  GameObject& canvasObject = world.CreateGameObject("Canvas");
  canvasObject.AddComponent<Canvas>();
  Transform& canvas = canvasObject.transform();
  const Color panel{0.08f, 0.08f, 0.12f, 0.85f};
  // Covers x 30 to 270 around row 50 of a 1280 by 720 frame, the very stretch the corner test
  // scans for white text.
  GameObject& coins = Element(world, "Coins", canvas, {0, 1}, {150, -50}, {240, 64});
  ImageOn(coins, "", panel);
  scene.coinsLabel = &Label(world, coins.transform(), "<color=#ffd23f>●</color> 1 250 coins", 26, Color::White()).gameObject();
  const char* actions[] = {"Pick [F]", "Task [E]", "Drop [Space]"};
  for (int i = 0; i < 3; ++i) {
    // Laid out from the right edge leftwards at x = -110, -300 and -490; a step of 190 for a width
    // of 170 leaves gaps of 20.
    GameObject& button = Element(world, "Action", canvas, {1, 0}, {-110 - 190.0f * float(i), 110}, {170, 170});
    ImageOn(button, "circle", i == 1 ? Color{0.95f, 0.55f, 0.1f, 0.95f} : Color{0.15f, 0.5f, 0.9f, 0.95f});
    auto& control = button.AddComponent<Button>();
    // The third button cannot be used, so a single frame holds both the normal and the disabled
    // look.
    control.interactable = i != 2;
    Label(world, button.transform(), actions[i], 24, Color::White());
  }
  GameObject& stick = Element(world, "Joystick", canvas, {0, 0}, {170, 170}, {240, 240});
  ImageOn(stick, "circle", {1, 1, 1, 0.18f});
  ImageOn(Element(world, "Rim", stick.transform(), {0.5f, 0.5f}, {0, 0}, {240, 240}), "ring", {1, 1, 1, 0.6f});
  ImageOn(Element(world, "Handle", stick.transform(), {0.5f, 0.5f}, {30, 20}, {100, 100}), "circle", {1, 1, 1, 0.8f});
  ImageOn(Element(world, "Crosshair", canvas, {0.5f, 0.5f}, {0, 0}, {10, 10}), "circle", {1, 1, 1, 0.9f});
  Image& countdown = ImageOn(Element(world, "Countdown", canvas, {1, 1}, {-80, -80}, {100, 100}), "circle", {1, 0.5f, 0.1f, 1});
  countdown.type = Image::Type::Filled;
  countdown.fillMethod = Image::FillMethod::Radial360;
  countdown.fillOrigin = 2;
  countdown.SetFillAmount(0.7f);
  GameObject& faded = Element(world, "Hint", canvas, {0.5f, 1}, {0, -60}, {520, 60});
  // The group's alpha multiplies into what it holds: the panel's 0.85 becomes 0.425.
  faded.AddComponent<CanvasGroup>().alpha = 0.5f;
  ImageOn(faded, "", panel);
  Label(world, faded.transform(), "Put the dough on a <b>making pan</b> — élan ñ ü", 24, Color::White());
}

}  // namespace

// The objects belong to the world and the scene merely points at them, so it may go out of scope
// before the frame is drawn. Once the constructor returns, its three pointers are set.
CornerScene::CornerScene(World& world) : world(world) {
  GameObject& camera = world.CreateGameObject("MainCamera");
  camera.SetTag("MainCamera");
  camera.transform().SetLocalPosition({0, 1.7f, 0.4f});
  // Aims from where the camera stands at the time of the call, so the position has to be set
  // first.
  camera.transform().LookAt(Vector3(0.4f, 1.0f, 3.2f));
  camera.AddComponent<Camera>();
  BuildRoom(world, *this);
  BuildProps(world, *this);
  BuildInterface(world, *this);
}

}  // namespace test
