#include <gtest/gtest.h>

#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "remote/FirebaseData.h"

namespace game {
namespace {

class FirebaseDataTest : public ::testing::Test {
 protected:
  engine::World world;
  FirebaseData& data = *engine::ObjectBuilder(world, "FirebaseData").Add<FirebaseData>().Finish()
                            .GetComponent<FirebaseData>();
};

TEST_F(FirebaseDataTest, AnEmptyStoreReadsTheBuiltInDefaults) {
  EXPECT_FALSE(data.enableOven_InterstitialAd());
  EXPECT_FALSE(data.enableAutoAd());
  EXPECT_EQ(data.autoAd_Time_S1(), 0.0);
}

TEST_F(FirebaseDataTest, AValueOfAnotherTypeReadsAsTheDefault) {
  data.SetValue("autoAd_Time_S1", std::int32_t{30});
  data.SetValue("enableOven_InterstitialAd", std::string("true"));
  EXPECT_EQ(data.autoAd_Time_S1(), 0.0);
  EXPECT_FALSE(data.enableOven_InterstitialAd());
}

TEST_F(FirebaseDataTest, ALaterValueReplacesAnEarlierOne) {
  data.SetValue("enableAutoAd", true);
  data.SetValue("enableAutoAd", false);
  EXPECT_FALSE(data.enableAutoAd());
}

TEST_F(FirebaseDataTest, ASecondStoreRemovesItselfAndTheFirstStaysRegistered) {
  engine::ObjectBuilder(world, "Second").Add<FirebaseData>().Finish();
  world.Step(0.02);
  EXPECT_EQ(FirebaseData::Instance(), &data);
  EXPECT_EQ(world.Find("Second"), nullptr);
}

}  // namespace
}  // namespace game
