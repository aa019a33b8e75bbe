#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "sdk/ads/AdTypes.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class World;
}  // namespace engine

namespace sdk {

// What a full-screen ad shows: whose it is, its format and how long its countdown runs.
struct FullScreenAdContent {
  // The network the game asked: "AdMob" or "AppLovin MAX".
  std::string network;
  // The network that served the ad under mediation; empty when it is the one asked.
  std::string servedBy;
  AdFormat format = AdFormat::Interstitial;
  double seconds = 5;
};

// Who hears of one showing. Each runs at most once; none runs after the showing was
// dismissed by its ad's owner.
struct FullScreenAdHandlers {
  // The ad is up, after the game lost focus and paused.
  std::function<void()> onShown;
  // The countdown has run out: a rewarded ad was watched.
  std::function<void()> onCountdownEnded;
  std::function<void()> onClicked;
  // The ad is down, after the game resumed and regained focus; `watched` tells whether the
  // countdown had run out.
  std::function<void(bool watched)> onClosed;
};

// The full-screen ad as the player sees it: a card over everything the game draws, with the
// network and format, an "Ad" badge, a countdown and a close button. While it is up the
// game has lost focus and is paused, as on a phone: the world's application notices go out
// when it opens (focus lost, then paused) and when it closes (resumed, then focus back).
// One at a time.
class FullScreenAdOverlay {
 public:
  using ShowingId = std::uint64_t;
  // Over every canvas of the game, the pause menu's included.
  static constexpr int kSortingOrder = 2000;

  // With `closeAtEnd` the ad leaves the screen by itself once its countdown has run out.
  FullScreenAdOverlay(engine::World& world, bool closeAtEnd);
  ~FullScreenAdOverlay();
  FullScreenAdOverlay(const FullScreenAdOverlay&) = delete;
  FullScreenAdOverlay& operator=(const FullScreenAdOverlay&) = delete;

  bool isUp() const { return showing_.has_value(); }
  // The showing's content, while one is up.
  const FullScreenAdContent* content() const { return showing_ ? &showing_->content : nullptr; }

  // Puts the ad up; 0 when another one is up already, and then nothing happens.
  ShowingId Show(FullScreenAdContent content, FullScreenAdHandlers handlers);
  // The close button: the ad up goes down, watched or not.
  void Close();
  // Runs the countdown of the ad up out at once, as if watched to its end, and closes it.
  void WatchToEnd();
  // The ad's owner let go of it: it goes down and the game resumes, with no handler told.
  void Dismiss(ShowingId id);
  // The call-to-action button.
  void Click();

 private:
  struct Showing {
    ShowingId id;
    FullScreenAdContent content;
    FullScreenAdHandlers handlers;
    double elapsed = 0;
    bool ended = false;
  };

  // Where an element of the card goes on a wide and on a tall screen.
  struct Spot {
    engine::Ref<engine::RectTransform> rect;
    engine::Vector2 wide;
    engine::Vector2 tall;
  };

  // Seconds left on the countdown of the ad up; 0 when none is.
  double SecondsLeft() const;
  void Build();
  void Present(const FullScreenAdContent& content);
  void Arrange();
  void Tick();
  void EndCountdown();
  void ShowCountdown();
  void TakeDown(bool tell);

  engine::World& world_;
  bool closeAtEnd_;
  std::optional<Showing> showing_;
  ShowingId lastId_ = 0;
  int shownSecond_ = -1;
  engine::SubscriptionToken frameToken_ = 0;

  engine::Ref<engine::GameObject> root_;
  engine::Ref<engine::Image> card_;
  engine::Ref<engine::Text> network_;
  engine::Ref<engine::Text> title_;
  engine::Ref<engine::Text> tagline_;
  engine::Ref<engine::Text> countdown_;
  engine::Ref<engine::Text> callToAction_;
  engine::Ref<engine::Image> progress_;
  std::vector<Spot> spots_;
  std::optional<bool> tall_;
};

}  // namespace sdk
