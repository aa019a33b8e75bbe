/*
 * Shows one full-screen ad at a time, counts it down and reports its events to the handlers of
 * whoever asked for it. Show fills the overlay and tells the world that the game lost focus and
 * paused; Tick advances the time each Input phase until EndCountdown, and TakeDown hides the ad
 * and resumes the game. `showing_` is the state they share, empty when no ad is up. Handlers may
 * dismiss the ad or start another from inside a call, so code that goes on after one compares the
 * showing's id first.
 */
#include "sdk/ads/FullScreenAdOverlay.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "sdk/ads/AdUi.h"

namespace sdk {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::Vector2;

const Color kAdMobCard{0.13f, 0.36f, 0.82f, 1};
const Color kMediationCard{0.05f, 0.46f, 0.52f, 1};
const Color kHeaderBand{0, 0, 0, 0.28f};
const Color kBadge{1, 0.82f, 0.1f, 1};
const Color kBadgeText{0.1f, 0.08f, 0.02f, 1};
const Color kCloseButton{0, 0, 0, 0.6f};
const Color kProduct{1, 0.62f, 0.18f, 1};
const Color kProductRing{1, 0.9f, 0.6f, 1};
const Color kCallToAction{1, 1, 1, 1};
const Color kCallToActionText{0.1f, 0.1f, 0.15f, 1};
const Color kTrack{1, 1, 1, 0.2f};
const Color kSoftText{1, 1, 1, 0.8f};

constexpr float kHeaderHeight = 64;
constexpr Vector2 kTopLeft{0, 1};
constexpr Vector2 kTopRight{1, 1};
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kBottomCentre{0.5f, 0};

std::string FormatTitle(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded video";
    case AdFormat::RewardedInterstitial: return "Rewarded interstitial";
    case AdFormat::AppOpen: return "App open";
    case AdFormat::Banner: return "Banner";
    case AdFormat::MediumRectangle: return "Medium rectangle";
  }
  return "Ad";
}

bool IsRewarded(AdFormat format) { return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial; }

}  // namespace

FullScreenAdOverlay::FullScreenAdOverlay(engine::World& world, bool closeAtEnd)
    : world_(world),
      closeAtEnd_(closeAtEnd),
      frameToken_(world.phase(engine::FramePhase::Input).Subscribe([this] { Tick(); })) {}

FullScreenAdOverlay::~FullScreenAdOverlay() { world_.phase(engine::FramePhase::Input).Unsubscribe(frameToken_); }

// Zero both when no ad is up and once the time has run out, never negative.
double FullScreenAdOverlay::SecondsLeft() const {
  return showing_ ? std::max(0.0, showing_->content.seconds - showing_->elapsed) : 0.0;
}

FullScreenAdOverlay::ShowingId FullScreenAdOverlay::Show(FullScreenAdContent content,
                                                         FullScreenAdHandlers handlers) {
  // Ids start at 1, so 0 tells the caller that another ad is up and that none of its handlers will
  // run.
  if (showing_) return 0;
  showing_ = Showing{++lastId_, std::move(content), std::move(handlers)};
  const ShowingId id = showing_->id;
  // Present reads the countdown through `showing_`, so the showing must be stored before this
  // call.
  Present(showing_->content);
  // Focus goes before the pause; TakeDown undoes them in the reverse order.
  world_.SendApplicationFocus(false);
  world_.SendApplicationPause(true);
  // A handler of the notices may have dismissed it already.
  if (showing_ && showing_->id == id && showing_->handlers.onShown) showing_->handlers.onShown();
  // An ad without a length ends here, after onShown. With `closeAtEnd_` it is also closed before
  // Show returns, so the id handed back may already be over.
  if (showing_ && showing_->id == id && showing_->content.seconds <= 0) EndCountdown();
  return id;
}

// Closing is allowed before the countdown ends; onClosed then receives false.
void FullScreenAdOverlay::Close() {
  if (showing_) TakeDown(true);
}

// Ends the countdown early, as if the full time had passed, then closes. EndCountdown may already
// have taken the ad down, through `closeAtEnd_` or a handler, so the id is checked again to avoid
// closing a newer one.
void FullScreenAdOverlay::WatchToEnd() {
  if (!showing_) return;
  const ShowingId id = showing_->id;
  if (!showing_->ended) EndCountdown();
  if (showing_ && showing_->id == id) TakeDown(true);
}

// An id from an earlier showing does nothing, so a late call cannot take down someone else's ad.
// The owner asked for this itself, so onClosed does not run.
void FullScreenAdOverlay::Dismiss(ShowingId id) {
  if (showing_ && showing_->id == id) TakeDown(false);
}

// A click is only reported: the ad stays up and its countdown goes on.
void FullScreenAdOverlay::Click() {
  if (showing_ && showing_->handlers.onClicked) showing_->handlers.onClicked();
}

void FullScreenAdOverlay::Tick() {
  if (!showing_) return;
  Arrange();
  // The layout still follows the screen after the end, but time stops counting, which keeps
  // EndCountdown from running again.
  if (showing_->ended) return;
  // Unscaled time keeps the countdown going even when the game has set its time scale to zero.
  showing_->elapsed += world_.time().unscaledDeltaTime();
  if (engine::Time::IsDue(showing_->elapsed, showing_->content.seconds)) EndCountdown();
  else ShowCountdown();
}

// Runs once per showing: the reward, when there is one, is earned here.
void FullScreenAdOverlay::EndCountdown() {
  const ShowingId id = showing_->id;
  // Set before the handler runs, so a Close or WatchToEnd called from it reports a finished ad and
  // does not end the countdown twice.
  showing_->ended = true;
  // WatchToEnd can arrive here early, so the time is raised to the full length; the countdown then
  // shows its final state.
  showing_->elapsed = std::max(showing_->elapsed, showing_->content.seconds);
  // Must come before the handler, which may clear `showing_`, and ShowCountdown reads it.
  ShowCountdown();
  if (showing_->handlers.onCountdownEnded) showing_->handlers.onCountdownEnded();
  if (closeAtEnd_ && showing_ && showing_->id == id) TakeDown(true);
}

void FullScreenAdOverlay::ShowCountdown() {
  // Rounded up, so 4.8 seconds left reads 5. Taking off the tolerance keeps a remainder a hair
  // over 4 from reading 5 as well.
  const int second = int(std::ceil(SecondsLeft() - engine::Time::kDueTolerance));
  // Text and bar change only when the whole second does, so the bar moves in steps: a 5 second ad
  // goes to 0.2 when the text turns to 4.
  if (second == shownSecond_ || !countdown_) return;
  shownSecond_ = second;
  const bool rewarded = IsRewarded(showing_->content.format);
  if (second > 0) {
    countdown_->text = fmt::format("{} {} s", rewarded ? "Reward in" : "Ad ends in", second);
  } else {
    countdown_->text = rewarded ? "Reward earned" : "";
  }
  const double length = showing_->content.seconds;
  if (progress_) progress_->SetFillAmount(length > 0 ? float(1 - SecondsLeft() / length) : 1.0f);
}

// The game comes back before the ad's owner hears of the close, as it does on a phone.
void FullScreenAdOverlay::TakeDown(bool tell) {
  // The showing is moved out and cleared first, so onClosed can call Show for the next ad, and the
  // handlers stay alive in this local while they run.
  Showing closing = std::move(*showing_);
  showing_.reset();
  if (root_) root_->SetActive(false);
  world_.SendApplicationPause(false);
  world_.SendApplicationFocus(true);
  if (tell && closing.handlers.onClosed) closing.handlers.onClosed(closing.ended);
}

void FullScreenAdOverlay::Present(const FullScreenAdContent& content) {
  if (!root_) Build();
  // Any network name other than "AdMob" gets the mediation colour.
  const bool mediated = content.network != "AdMob";
  card_->color = mediated ? kMediationCard : kAdMobCard;
  network_->text = content.servedBy.empty() ? content.network : content.network + "  ·  " + content.servedBy;
  title_->text = FormatTitle(content.format);
  tagline_->text = IsRewarded(content.format) ? "Watch to the end for your reward" : "A sandbox test ad";
  callToAction_->text = content.format == AdFormat::AppOpen ? "Continue to app" : "Play now";
  // No countdown gives a negative second, so this forces a redraw even when the last ad stopped on
  // the same number.
  shownSecond_ = -1;
  ShowCountdown();
  // Laid out before it is activated, so the ad does not appear in the other orientation's layout.
  Arrange();
  root_->SetActive(true);
}

void FullScreenAdOverlay::Arrange() {
  const engine::Screen& screen = engine::UiSystem::Of(world_).screen();
  const bool tall = screen.width < screen.height;
  // The anchors are rewritten only when the orientation changes; a square screen counts as wide.
  if (tall == tall_) return;
  tall_ = tall;
  for (const Spot& spot : spots_) {
    if (!spot.rect) continue;
    // The offsets stay zero and the pivot is the centre, so a spot says where the middle goes:
    // {0.25, 0.5} on a 1280 by 720 canvas is {320, 360}.
    spot.rect->anchorMin = spot.rect->anchorMax = tall ? spot.tall : spot.wide;
    spot.rect->pivot = kCentre;
  }
}

void FullScreenAdOverlay::Build() {
  using namespace adui;
  engine::GameObject& root = Layer(world_, "FullScreenAd", kSortingOrder);
  // Edge to edge, as on a phone, and it takes every pointer meant for the game.
  engine::GameObject& card = Spanning(world_, "Card", root.transform());
  card_ = Paint(card, kAdMobCard, "", true);
  engine::Transform& face = card.transform();

  engine::GameObject& header = Spanning(world_, "Header", face, {0, 1}, {1, 1});
  // The header's anchors span the top edge with no height, so it follows the card's width and
  // hangs 64 units down from its top pivot.
  engine::RectTransformOf(header).pivot = {0.5f, 1};
  engine::RectTransformOf(header).sizeDelta = {0, kHeaderHeight};
  Paint(header, kHeaderBand);
  engine::GameObject& badge = Placed(world_, "AdBadge", header.transform(), {0, 0.5f}, {20, 0}, {64, 36});
  Paint(badge, kBadge, "button");
  Write(Spanning(world_, "Caption", badge.transform()), "Ad", 24, TextAnchor::MiddleCenter, kBadgeText);
  engine::GameObject& network = Placed(world_, "Network", header.transform(), {0, 0.5f}, {100, 0}, {560, 40});
  network_ = Write(network, "", 26, TextAnchor::MiddleLeft);
  // The text ends 90 units from the right edge; the close button takes 16 to 68, which leaves a
  // gap of 22.
  engine::GameObject& countdown = Placed(world_, "Countdown", header.transform(), {1, 0.5f}, {-90, 0}, {300, 40});
  countdown_ = Write(countdown, "", 24, TextAnchor::MiddleRight, kSoftText);
  CaptionedButton(world_, "CloseButton", header.transform(), {1, 0.5f}, {-16, 0}, {52, 52}, kCloseButton, "X", 28,
                  "circle")
      .onClick.AddListener([this] { Close(); });

  engine::GameObject& product = Placed(world_, "Product", face, kCentre, {0, 0}, {240, 240});
  Paint(product, kProductRing, "circle");
  Paint(Placed(world_, "Face", product.transform(), kCentre, {0, 0}, {200, 200}), kProduct, "circle");
  engine::GameObject& title = Placed(world_, "Title", face, kCentre, {0, 0}, {560, 80});
  title_ = Write(title, "", 56, TextAnchor::MiddleCenter);
  engine::GameObject& tagline = Placed(world_, "Tagline", face, kCentre, {0, 0}, {560, 40});
  tagline_ = Write(tagline, "", 26, TextAnchor::MiddleCenter, kSoftText);
  engine::Button& act =
      CaptionedButton(world_, "CallToAction", face, kCentre, {0, 0}, {300, 72}, kCallToAction, "", 30);
  act.onClick.AddListener([this] { Click(); });
  // Side by side on a wide screen, stacked on a tall one.
  spots_ = {{engine::RectTransformOf(product), {0.25f, 0.5f}, {0.5f, 0.68f}},
            {engine::RectTransformOf(title), {0.66f, 0.6f}, {0.5f, 0.47f}},
            {engine::RectTransformOf(tagline), {0.66f, 0.49f}, {0.5f, 0.41f}},
            {engine::RectTransformOf(act.gameObject()), {0.66f, 0.34f}, {0.5f, 0.31f}}};
  // The caption is kept because Present rewrites it for each ad's format.
  callToAction_ = act.transform().Find("Caption")->gameObject().GetComponent<engine::Text>();
  callToAction_->color = kCallToActionText;

  engine::GameObject& track = Placed(world_, "Progress", face, kBottomCentre, {0, 24}, {0, 10});
  engine::RectTransform& trackRect = engine::RectTransformOf(track);
  // Replaces the point anchor with a span from 4% to 96% of the width. The zero width given above
  // then adds nothing, and only the height of 10 is fixed.
  trackRect.anchorMin = {0.04f, 0};
  trackRect.anchorMax = {0.96f, 0};
  trackRect.pivot = {0.5f, 0};
  Paint(track, kTrack);
  engine::Image& bar = Paint(Spanning(world_, "Bar", track.transform()), engine::Color::White());
  // A filled image draws just the share given to SetFillAmount, so ShowCountdown can grow the bar
  // without resizing it.
  bar.type = engine::Image::Type::Filled;
  bar.fillMethod = engine::Image::FillMethod::Horizontal;
  progress_ = bar;
  root_ = root;
}

}  // namespace sdk
