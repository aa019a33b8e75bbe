#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "autoplay/AutoPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectBuilder.h"
#include "customers/CustomerNPC.h"
#include "customers/orderdata.h"
#include "kitchen/Pizza.h"
#include "scenes/ShopTestWorld.h"
#include "support/LiveHeap.h"

namespace autoplay {
namespace {

using scenes::test::ShopWorld;
using test::RiseAlongTrend;

// How far the live objects and the heap may rise along their trend, after the warm-up, over
// the whole shift. A shift's own ups and downs (panels, copies, the report's lines) stay well
// inside; one object kept every few minutes, or a customer's worth of memory kept at each
// order, goes over.
constexpr double kMostObjectRise = 20;
constexpr double kMostHeapRise = 256 * 1024;

// The copies living in the shop at one moment of the shift, by kind: what Instantiate made
// and has not been destroyed yet.
struct Census {
  int customers = 0;
  int panels = 0;       // order panels, shown or waiting to be
  int pizzaCopies = 0;  // lifted off a pan, taken out of the oven or packed into a box
  int soundCopies = 0;  // positioned one-shot effects
  int otherCopies = 0;
  int objects = 0;
  double heapBytes = 0;
};

bool IsCopy(const engine::GameObject& object) { return object.name().ends_with("(Clone)"); }

Census Count(ShopWorld& shop) {
  Census census;
  const std::vector<engine::GameObject*> objects = shop.world.AllObjects();
  census.objects = int(objects.size());
  for (const engine::GameObject* object : objects) {
    if (!IsCopy(*object)) continue;
    if (object->GetComponent<game::CustomerNPC>()) ++census.customers;
    else if (object->GetComponent<game::orderdata>()) ++census.panels;
    else if (object->GetComponent<game::Pizza>()) ++census.pizzaCopies;
    else if (object->GetComponent<engine::AudioSource>()) ++census.soundCopies;
    else ++census.otherCopies;
  }
  census.heapBytes = double(test::LiveHeapBytes());
  return census;
}

// An hour unless MIDNIGHT_SOAK_MINUTES says otherwise (`./midnight soak` works eight).
int ShiftMinutes() {
  const char* text = std::getenv("MIDNIGHT_SOAK_MINUTES");
  return text && *text ? std::atoi(text) : 60;
}

// The first minutes fill the shop and every cache it keeps; from then on nothing may climb.
constexpr std::size_t kWarmUpMinutes = 5;

template <typename Field>
std::vector<double> AfterWarmUp(const std::vector<Census>& byMinute, Field field) {
  std::vector<double> samples;
  for (std::size_t minute = kWarmUpMinutes; minute < byMinute.size(); ++minute) {
    samples.push_back(double(byMinute[minute].*field));
  }
  return samples;
}

// An hour of the night shift worked without a break: whatever the shift makes for a moment
// (order panels, positioned sound copies, pizza copies) goes again, so the shop never holds
// more than its own objects and a few copies under way, and the till holds what the orders
// paid. Sampled every minute, the live objects and the heap stay flat.
TEST(ShiftSoakTest, AnHourOfServingKeepsTheShopBoundedAndTheTillRight) {
  const int kMinutes = ShiftMinutes();
  ShopWorld shop;
  auto& player = *engine::ObjectBuilder(shop.world, "AutoPlayer").Add<AutoPlayer>().Finish().GetComponent<AutoPlayer>();
  player.shiftSeconds = kMinutes * 60;

  std::vector<Census> byMinute;
  const int framesPerMinute = int(60 / ShopWorld::kFrame);
  while (!player.finished() && int(byMinute.size()) < kMinutes + 5) {
    shop.Frames(framesPerMinute);
    // The test's recording device remembers every sound started; nothing here reads them.
    shop.device.ClearPlays();
    byMinute.push_back(Count(shop));
  }
  ASSERT_TRUE(player.succeeded()) << player.failure();
  ASSERT_GT(byMinute.size(), 2u);

  // From the second minute on, four customers walk the shop. Each has at most a panel on
  // show and one playing out; a pizza copy lives in at most each of the four boxes, the
  // hands and on its way between; a positioned effect lasts ten seconds. Nothing else is
  // made, so the count of objects stays within the shop's own and these.
  const Census& start = byMinute[1];
  int mostObjects = 0;
  int fewestObjects = start.objects;
  for (std::size_t minute = 1; minute < byMinute.size(); ++minute) {
    SCOPED_TRACE("minute " + std::to_string(minute + 1));
    const Census& now = byMinute[minute];
    EXPECT_EQ(now.customers, 4);
    EXPECT_LE(now.panels, 2 * 4);
    EXPECT_LE(now.pizzaCopies, 4 + 2);
    EXPECT_LE(now.soundCopies, 16);
    EXPECT_EQ(now.otherCopies, start.otherCopies);
    mostObjects = std::max(mostObjects, now.objects);
    fewestObjects = std::min(fewestObjects, now.objects);
  }
  // A panel or a pizza copy is a handful of objects, never more than a few dozen in all.
  EXPECT_LE(mostObjects - fewestObjects, 80);
  ASSERT_GT(byMinute.size(), kWarmUpMinutes + 10);
  const double objectRise = RiseAlongTrend(AfterWarmUp(byMinute, &Census::objects));
  const double heapRise = RiseAlongTrend(AfterWarmUp(byMinute, &Census::heapBytes));
  RecordProperty("object_rise", std::to_string(objectRise));
  RecordProperty("heap_rise_bytes", std::to_string(heapRise));
  EXPECT_LE(objectRise, kMostObjectRise) << "live objects climb through the shift";
  EXPECT_LE(heapRise, kMostHeapRise) << "the heap climbs through the shift";

  const ShiftTally& tally = player.tally();
  EXPECT_GE(tally.served(), kMinutes / 3);
  EXPECT_GE(tally.pizzas(), tally.served());
  EXPECT_GT(tally.sodas(), 0) << "later orders want sodas, and the till pays for them";
  EXPECT_EQ(player.coinsEarned(), 20 * tally.served()) << "nothing else pays during a shift";
  EXPECT_EQ(shop.preferences.Coins(), player.coinsEarned());
  EXPECT_EQ(int(tally.objectCounts().size()), kMinutes) << "the player counted too, once a minute";
}

}  // namespace
}  // namespace autoplay
