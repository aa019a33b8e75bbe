#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Rect.h"
#include "sdk/ads/AdTypes.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace sdk {

// Banners and medium rectangles as the player sees them: coloured cards with the network's
// and the format's name and an "Ad" badge, each at its place on the screen, over the game's
// interface and under full-screen ads and menus. A card keeps clear of the places the
// program asks for (the action buttons): one that would cover them slides just past them.
class BannerLayer {
 public:
  using BannerId = std::uint64_t;
  // Where the program's interface must stay uncovered, in screen pixels.
  using KeepClear = std::function<void(std::vector<engine::Rect>& places)>;
  // Over the game's canvases, under the pause menu and full-screen ads.
  static constexpr int kSortingOrder = 900;

  explicit BannerLayer(engine::World& world);
  ~BannerLayer();
  BannerLayer(const BannerLayer&) = delete;
  BannerLayer& operator=(const BannerLayer&) = delete;

  void SetKeepClear(KeepClear keepClear) { keepClear_ = std::move(keepClear); }

  // A card, not drawn until Draw says so. `anchor` is a point of the screen (0..1 each way)
  // where the card hangs by the same point of itself: {0, 1} is the top-left corner.
  BannerId Add(std::string network, AdFormat format, AdSize size, engine::Vector2 anchor);
  void Move(BannerId id, engine::Vector2 anchor);
  void Draw(BannerId id, bool drawn);
  void Remove(BannerId id);

  bool IsDrawn(BannerId id) const;
  // Where the card was last laid out, in screen pixels; empty when it is not drawn.
  engine::Rect ScreenRect(BannerId id) const;
  // Places the cards now rather than at the next frame's start.
  void Arrange();

 private:
  struct Card {
    BannerId id;
    AdSize size;
    engine::Vector2 anchor;
    bool drawn = false;
    engine::Ref<engine::GameObject> object;
  };

  Card* Find(BannerId id);
  const Card* Find(BannerId id) const;
  engine::GameObject& Build(const Card& card, const std::string& network, AdFormat format);
  void Place(Card& card, const std::vector<engine::Rect>& clear, engine::Vector2 canvasSize);

  engine::World& world_;
  KeepClear keepClear_;
  std::vector<Card> cards_;
  BannerId lastId_ = 0;
  engine::Ref<engine::GameObject> root_;
  engine::SubscriptionToken frameToken_ = 0;
};

// The point of `canvas` where a `size` card hung at `anchor` lands clear of every rectangle
// in `clear`, moving it as little as it can: its lower-left corner. Where no place is clear
// the card stays where it hangs.
engine::Vector2 ClearPlace(engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 canvas,
                           const std::vector<engine::Rect>& clear);

}  // namespace sdk
