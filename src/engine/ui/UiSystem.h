#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/FrameOrder.h"
#include "engine/core/Math.h"
#include "engine/ui/Font.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class EventSystem;
class GameObject;
class Graphic;
class World;

// The screen the interface is laid out on, in pixels. Screen points are measured from its
// lower-left corner, y up.
struct Screen {
  int width = 1280;
  int height = 720;
};

// One graphic as the last layout placed it, in drawing order.
struct UiDrawItem {
  Graphic* graphic;
  Rect screenRect;
  float alpha;          // the graphic's own alpha times its canvas groups' alphas
  bool blocksRaycasts;  // every canvas group above it lets pointers reach it
};

// The interface of one world: the screen, the font, the canvases and their layout, and the
// event system that routes pointers to elements. Layout needs no GPU: it runs at the start
// of every frame, before input is handled, and whenever a caller needs it fresh (LayoutNow,
// or EnsureLayout, which lays out again if the frame or the set of interface parts changed
// since the last pass). Changes to rectangles within a frame show at the next pass.
class UiSystem {
 public:
  static UiSystem& Of(World& world);
  explicit UiSystem(World& world);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  const Screen& screen() const { return screen_; }
  // Sizes below one pixel are refused with a warning.
  void SetScreenSize(int width, int height);
  const Font& font() const { return *font_; }
  void SetFont(std::unique_ptr<Font> font);
  EventSystem& eventSystem() { return *events_; }

  void LayoutNow();
  void EnsureLayout();
  // Numbers the layout passes, so a rectangle can tell whether the last one reached it.
  int layoutPassCount() const { return passes_; }

  // Every graphic drawn, bottom first: canvases by sorting order, and within a canvas
  // parents before children and earlier siblings before later ones.
  const std::vector<UiDrawItem>& drawList();
  const UiDrawItem* FindDrawItem(const Graphic& graphic);
  // The object of the topmost graphic at a screen point that takes pointers, or none.
  GameObject* Raycast(const Vector2& screenPoint);

  // Called by the interface parts.
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);
  void MarkChanged() { ++version_; }

 private:
  std::vector<Canvas*> RootCanvasesInOrder() const;

  World& world_;
  Screen screen_;
  std::unique_ptr<Font> font_;
  std::unique_ptr<EventSystem> events_;
  std::vector<Canvas*> canvases_;  // enabled ones, in the order they were enabled
  std::vector<UiDrawItem> drawList_;
  FrameHook layoutHook_;
  int passes_ = 0;
  int laidOutFrame_ = -1;
  std::uint64_t version_ = 0;
  std::uint64_t laidOutVersion_ = ~std::uint64_t(0);
};

}  // namespace engine
