/*
 * Keeps a world's interface laid out and answers drawing and pointer queries from the resulting
 * draw list. Changes raise a version number, and EnsureLayout compares it and the frame count with
 * those of the last pass to decide whether to run another. Queries go through drawList, so they
 * bring the layout up to date first.
 */
#include "engine/ui/UiSystem.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Creates the system on first use, so callers need no setup step.
UiSystem& UiSystem::Of(World& world) {
  if (auto* ui = world.GetService<UiSystem>()) return *ui;
  return world.AddService(std::make_unique<UiSystem>(world));
}

// The hook is declared after the font, event system and lists, so it is built once they exist and
// destroyed before them.
UiSystem::UiSystem(World& world)
    : world_(world),
      font_(std::make_unique<FixedAdvanceFont>()),
      events_(std::make_unique<EventSystem>(*this)),
      layoutHook_(world, FrameSystem::InterfaceLayout, [this] { EnsureLayout(); }) {}

// Defined here because destroying the event system needs its complete type, which the header only
// declares.
UiSystem::~UiSystem() = default;

void UiSystem::SetScreenSize(int width, int height) {
  if (width < 1 || height < 1) {
    Log::Warning(fmt::format("A screen of {}x{} pixels was refused; it stays {}x{}.", width, height,
                             screen_.width, screen_.height));
    return;
  }
  screen_ = {width, height};
  MarkChanged();
}

void UiSystem::SetFont(std::unique_ptr<Font> font) {
  // Refusing null keeps font_ set, which font() relies on when it dereferences it.
  if (!font) return;
  font_ = std::move(font);
  MarkChanged();
}

void UiSystem::LayoutNow() {
  ++passes_;
  // Frame and version are recorded before the pass, so a change made during it leaves the version
  // ahead and causes another pass at the next request.
  laidOutFrame_ = world_.time().frameCount();
  laidOutVersion_ = version_;
  drawList_.clear();
  LayoutPass pass(screen_, *font_, passes_, drawList_);
  for (Canvas* canvas : RootCanvasesInOrder()) pass.LayOut(*canvas);
}

void UiSystem::EnsureLayout() {
  if (laidOutFrame_ == world_.time().frameCount() && laidOutVersion_ == version_) return;
  LayoutNow();
}

// The reference is to the live list: the next pass clears it, so items and pointers into it must
// not be kept across layouts.
const std::vector<UiDrawItem>& UiSystem::drawList() {
  EnsureLayout();
  return drawList_;
}

const UiDrawItem* UiSystem::FindDrawItem(const Graphic& graphic) {
  for (const UiDrawItem& item : drawList()) {
    if (item.graphic == &graphic) return &item;
  }
  return nullptr;
}

GameObject* UiSystem::Raycast(const Vector2& screenPoint) {
  const std::vector<UiDrawItem>& items = drawList();
  // Walks backwards because the last item drawn lies on top.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (!item->blocksRaycasts || !item->graphic->raycastTarget) continue;
    if (item->screenRect.Contains(screenPoint)) return &item->graphic->gameObject();
  }
  return nullptr;
}

void UiSystem::AddCanvas(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) {
    canvases_.push_back(&canvas);
  }
  MarkChanged();
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
  std::erase(canvases_, &canvas);
  MarkChanged();
}

// A canvas under another enabled canvas belongs to that one's pass.
std::vector<Canvas*> UiSystem::RootCanvasesInOrder() const {
  std::vector<Canvas*> roots;
  for (Canvas* canvas : canvases_) {
    bool nested = false;
    // Checks the whole chain of ancestors, passing over objects without a RectTransform.
    for (Transform* at = canvas->transform().parent(); at && !nested; at = at->parent()) {
      RectTransform* rect = FindRectTransform(at->gameObject());
      nested = rect && rect->parts().canvas;
    }
    if (!nested) roots.push_back(canvas);
  }
  // A stable sort keeps the enabling order among equals: A, B and C with orders 1, 0 and 1 come
  // out as B, A, C.
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  return roots;
}

}  // namespace engine
