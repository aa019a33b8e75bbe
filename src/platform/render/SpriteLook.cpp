/*
 * Turns a sprite's name into what is drawn for it: a UiShape, or the index of one of the
 * renderer's meshes. Both lookups ignore case and fall back to a plain shape for an unknown name,
 * but only the UiShape one logs it.
 */
#include "platform/render/SpriteLook.h"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "platform/render/SceneFrame.h"

namespace platform {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // non-ASCII bytes can be.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return lower;
}

void WarnOnce(const std::string& sprite) {
  static std::mutex mutex;
  static std::set<std::string> warned;
  const std::lock_guard lock(mutex);
  // Names are kept as the caller spelled them, so "Foo" and "foo" each warn once.
  if (warned.insert(sprite).second) {
    engine::Log::Warning(fmt::format("No picture named '{}': it is drawn as a panel", sprite));
  }
}

}  // namespace

UiShape UiShapeOf(std::string_view sprite) {
  static const std::pair<std::string_view, UiShape> kPictures[] = {
      {"", UiShape::Panel},
      {"panel", UiShape::Panel},
      {"message_box", UiShape::Panel},
      {"oven_icon", UiShape::Panel},
      {"pizza_icon", UiShape::Circle},
      {"ad_badge", UiShape::Circle},
      {"button", UiShape::Panel},
      {"square", UiShape::Square},
      {"circle", UiShape::Circle},
      {"crosshair", UiShape::Circle},
      {"coin", UiShape::Circle},
      {"joystick_base", UiShape::Circle},
      {"joystick_handle", UiShape::Circle},
      {"ring", UiShape::Ring},
      {"arrow", UiShape::Arrow},
  };
  const std::string name = Lower(sprite);
  for (const auto& [known, shape] : kPictures) {
    if (name == known) return shape;
  }
  WarnOnce(std::string(sprite));
  return UiShape::Panel;
}

// The result indexes the renderer's meshes: a MeshShape's value, or kArrowMesh (6), which follows
// them.
int SpriteMeshOf(std::string_view sprite) {
  const std::string name = Lower(sprite);
  if (name == "arrow" || name == "tutorial_arrow") return kArrowMesh;
  if (name == "circle") return int(engine::MeshShape::Disc);
  return int(engine::MeshShape::Quad);
}

}  // namespace platform
