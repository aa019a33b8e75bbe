/*
 * Lays ad cards out on one shared canvas, shifting each away from places that must stay uncovered.
 * Add builds a hidden card, Draw shows or hides it, and Arrange, run in the Input phase and
 * whenever Draw changes a card, positions the drawn ones. Arrange turns the program's pixel
 * rectangles into canvas units; Place adds the cards earlier in the list and asks ClearPlace for a
 * corner. The order of `cards_` is therefore a priority, and callers hold ids because the vector's
 * elements can move in memory.
 */
#include "sdk/ads/BannerLayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "sdk/ads/AdUi.h"

namespace sdk {

namespace {

using engine::Color;
using engine::Rect;
using engine::TextAnchor;
using engine::Vector2;

const Color kCard{0.97f, 0.97f, 0.95f, 1};
const Color kAdMobStripe{0.13f, 0.36f, 0.82f, 1};
const Color kMediationStripe{0.05f, 0.46f, 0.52f, 1};
const Color kInk{0.12f, 0.12f, 0.16f, 1};
const Color kBadge{1, 0.82f, 0.1f, 1};
const Color kProduct{1, 0.62f, 0.18f, 1};

// The comparisons are strict, so rectangles that only share an edge do not overlap. MovesFrom
// depends on this: its moves end flush against a place.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// The whole card must also lie on the canvas, though it may touch the canvas's edges.
bool IsClear(const Rect& card, Vector2 canvas, const std::vector<Rect>& clear) {
  if (card.x < 0 || card.y < 0 || card.xMax() > canvas.x || card.yMax() > canvas.y) return false;
  return std::none_of(clear.begin(), clear.end(), [&](const Rect& place) { return Overlaps(card, place); });
}

// Just past each side of each place: the moves a card can make to leave it.
std::vector<Vector2> MovesFrom(Vector2 corner, Vector2 size, const std::vector<Rect>& clear) {
  std::vector<Vector2> moves;
  for (const Rect& place : clear) {
    moves.push_back({place.xMin() - size.x, corner.y});
    moves.push_back({place.xMax(), corner.y});
    moves.push_back({corner.x, place.yMin() - size.y});
    moves.push_back({corner.x, place.yMax()});
  }
  return moves;
}

std::string CardLabel(const std::string& network, AdFormat format) {
  return network + (format == AdFormat::MediumRectangle ? "\nMedium rectangle" : "  ·  Banner");
}

}  // namespace

Vector2 ClearPlace(Vector2 anchor, Vector2 size, Vector2 canvas, const std::vector<Rect>& clear) {
  // The anchor is a share of the space left over: a 320 by 50 card at {0.5, 0} on a 1280 by 720
  // canvas hangs at x = 0.5 * 960 = 480, y = 0.
  const Vector2 hung{anchor.x * (canvas.x - size.x), anchor.y * (canvas.y - size.y)};
  if (IsClear({hung.x, hung.y, size.x, size.y}, canvas, clear)) return hung;
  // One move, else two: the nearest place that is clear wins.
  std::vector<Vector2> tried = MovesFrom(hung, size, clear);
  // A second move helps when the first one lands on another place or off the canvas. The cost
  // grows with the square of the list: n places give 4n single moves and 16n² double ones.
  for (const Vector2& first : MovesFrom(hung, size, clear)) {
    for (const Vector2& second : MovesFrom(first, size, clear)) tried.push_back(second);
  }
  Vector2 best = hung;
  float nearest = std::numeric_limits<float>::infinity();
  for (const Vector2& corner : tried) {
    if (!IsClear({corner.x, corner.y, size.x, size.y}, canvas, clear)) continue;
    const float distance = std::abs(corner.x - hung.x) + std::abs(corner.y - hung.y);
    // On a tie the earlier candidate stays. For a 320 by 50 card hung at {480, 0} over a place at
    // {500, 0} sized 100 by 60, left costs 300, right 120, down leaves the canvas and up costs 60,
    // so {480, 60} wins.
    if (distance < nearest) {
      nearest = distance;
      best = corner;
    }
  }
  return best;
}

BannerLayer::BannerLayer(engine::World& world)
    : world_(world), frameToken_(world.phase(engine::FramePhase::Input).Subscribe([this] { Arrange(); })) {}

// The subscribed callback holds `this`, so it must be gone before the layer is.
BannerLayer::~BannerLayer() { world_.phase(engine::FramePhase::Input).Unsubscribe(frameToken_); }

BannerLayer::BannerId BannerLayer::Add(std::string network, AdFormat format, AdSize size, Vector2 anchor) {
  if (!root_) root_ = adui::Layer(world_, "AdBanners", kSortingOrder);
  // Ids count up from 1 and are not reused after Remove, so 0 names no card.
  Card card{++lastId_, size, anchor, false, {}};
  card.object = Build(card, network, format);
  cards_.push_back(card);
  return card.id;
}

// Only the anchor changes here; the card itself moves at the next Arrange.
void BannerLayer::Move(BannerId id, Vector2 anchor) {
  if (Card* card = Find(id)) card->anchor = anchor;
}

void BannerLayer::Draw(BannerId id, bool drawn) {
  Card* card = Find(id);
  if (!card || card->drawn == drawn) return;
  card->drawn = drawn;
  if (card->object) card->object->SetActive(drawn);
  const bool any = std::any_of(cards_.begin(), cards_.end(), [](const Card& each) { return each.drawn; });
  // The canvas is active only while some card is drawn. This has to be settled before Arrange,
  // which returns at once when the canvas is inactive.
  if (root_) root_->SetActive(any);
  Arrange();
}

void BannerLayer::Remove(BannerId id) {
  // Hiding first lets Draw switch the canvas off after the last drawn card, or lay out the others
  // without this one.
  Draw(id, false);
  Card* card = Find(id);
  if (!card) return;
  if (card->object) world_.Destroy(*card->object);
  std::erase_if(cards_, [id](const Card& each) { return each.id == id; });
}

bool BannerLayer::IsDrawn(BannerId id) const {
  const Card* card = Find(id);
  return card && card->drawn;
}

Rect BannerLayer::ScreenRect(BannerId id) const {
  const Card* card = Find(id);
  if (!card || !card->drawn || !card->object) return {};
  return engine::RectTransformOf(*card->object).screenRect();
}

void BannerLayer::Arrange() {
  if (!root_ || !root_->activeSelf()) return;
  engine::UiSystem& ui = engine::UiSystem::Of(world_);
  // `scale` is screen pixels per canvas unit: at 2, a 2560 by 1440 screen is a 1280 by 720 canvas,
  // and a place at pixel 200 lies at 100.
  const float scale = root_->GetComponent<engine::Canvas>()->ScaleFor(ui.screen());
  const Vector2 canvas = Vector2(float(ui.screen().width), float(ui.screen().height)) / scale;
  std::vector<Rect> clear;
  if (keepClear_) keepClear_(clear);
  for (Rect& place : clear) place = {place.x / scale, place.y / scale, place.width / scale, place.height / scale};
  // Going in list order means each card is placed against the new positions of the earlier ones,
  // not last frame's.
  for (Card& card : cards_) {
    if (card.drawn) Place(card, clear, canvas);
  }
}

// Cards that are drawn keep clear of one another too, in the order they were made.
void BannerLayer::Place(Card& card, const std::vector<Rect>& clear, Vector2 canvas) {
  std::vector<Rect> taken = clear;
  for (const Card& other : cards_) {
    // Later cards are left out, so a card gives way only to those made before it and two cards
    // cannot keep pushing each other.
    if (&other == &card) break;
    if (other.drawn && other.object) {
      // This is the lower-left corner in canvas units because Build hangs each card from {0, 0};
      // another anchor or pivot there would break this reading.
      const Vector2 corner = engine::RectTransformOf(*other.object).anchoredPosition;
      taken.push_back({corner.x, corner.y, float(other.size.width), float(other.size.height)});
    }
  }
  const Vector2 size{float(card.size.width), float(card.size.height)};
  const Vector2 corner = ClearPlace(card.anchor, size, canvas, taken);
  if (card.object) engine::RectTransformOf(*card.object).anchoredPosition = corner;
}

BannerLayer::Card* BannerLayer::Find(BannerId id) {
  for (Card& card : cards_) {
    if (card.id == id) return &card;
  }
  return nullptr;
}

const BannerLayer::Card* BannerLayer::Find(BannerId id) const {
  for (const Card& card : cards_) {
    if (card.id == id) return &card;
  }
  return nullptr;
}

// The shared canvas must exist already, as the card becomes its child. The card is switched off at
// once and stays hidden until Draw.
engine::GameObject& BannerLayer::Build(const Card& card, const std::string& network, AdFormat format) {
  using namespace adui;
  const Vector2 size{float(card.size.width), float(card.size.height)};
  engine::GameObject& object = Placed(world_, format == AdFormat::MediumRectangle ? "MediumRectangle" : "Banner",
                                      root_->transform(), {0, 0}, {0, 0}, size);
  object.SetActive(false);
  Paint(object, kCard, "panel", true);
  const bool tall = format == AdFormat::MediumRectangle;
  // A banner gets a stripe down the left 3% of its width; for a medium rectangle the block below
  // turns it into a band 8 units high along the bottom.
  engine::GameObject& stripe = Spanning(world_, "Stripe", object.transform(), {0, 0}, {tall ? 1.0f : 0.03f, 1});
  if (tall) {
    engine::RectTransform& rect = engine::RectTransformOf(stripe);
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.sizeDelta = {0, 8};
  }
  Paint(stripe, network == "AdMob" ? kAdMobStripe : kMediationStripe);
  // On a banner 50 high the circle is 36 across, leaving 7 units above and below.
  const float product = tall ? 120 : size.y - 14;
  Paint(Placed(world_, "Product", object.transform(), {tall ? 0.5f : 0.0f, tall ? 0.58f : 0.5f},
               {tall ? 0.0f : 16.0f, 0}, {product, product}),
        kProduct, "circle");
  // On a 320 by 50 banner the label runs from x = 64 to 274, which leaves 8 units before the "Ad"
  // badge that starts at 282.
  engine::GameObject& label = tall ? Placed(world_, "Label", object.transform(), {0.5f, 0}, {0, 20}, {size.x - 20, 60})
                                   : Placed(world_, "Label", object.transform(), {0, 0.5f}, {size.y + 14, 0},
                                            {size.x - size.y - 60, size.y});
  Write(label, CardLabel(network, format), tall ? 22 : 18, tall ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft,
        kInk);
  engine::GameObject& badge = Placed(world_, "AdBadge", object.transform(), {1, 1}, {-4, -4}, {34, 20});
  Paint(badge, kBadge, "button");
  Write(Spanning(world_, "Caption", badge.transform()), "Ad", 14, TextAnchor::MiddleCenter, kInk);
  return object;
}

}  // namespace sdk
