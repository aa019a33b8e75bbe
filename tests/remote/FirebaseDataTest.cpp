/*
 * Checks a store of typed values kept by id: what it reads before anything is stored, what comes
 * back after a write, and which variant a launch number picks. Values go in through SetValue and
 * come out through named getters or the read functions of the property table, which let two tests
 * walk all properties. Each test gets a fresh world with one store in it, the one Instance()
 * returns.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "remote/FirebaseData.h"

namespace game {
namespace {

class FirebaseDataTest : public ::testing::Test {
 protected:
  engine::World world;
  // Must follow world, which the initializer builds the object in and which owns the component
  // behind this reference.
  FirebaseData& data = *engine::ObjectBuilder(world, "FirebaseData").Add<FirebaseData>().Finish()
                            .GetComponent<FirebaseData>();
};

TEST_F(FirebaseDataTest, AnEmptyStoreReadsTheBuiltInDefaults) {
  EXPECT_FALSE(data.enableOven_InterstitialAd());
  EXPECT_FALSE(data.enableAutoAd());
  EXPECT_EQ(data.autoAd_Time_S1(), 0.0);
}

// Every property of the table, by its id, with the type and built-in default it reads as
// before anything is stored (early ad code reads them so).
TEST_F(FirebaseDataTest, EveryPropertyReadsItsBuiltInDefaultBeforeTheFill) {
  using Value = FirebaseData::Value;
  // The held type counts as well as the number, since variants with different alternatives are
  // unequal: 0.0 and std::int32_t{0} don't match.
  const std::map<std::string, Value> expected = {
      {"closeAllAds", false}, {"Banners_Max_Priorty", false}, {"closeInterstitial_ForOrganicUser", false},
      {"Close_Appopen_after_Interstitial", false}, {"Appopen_after_Interstitial_S1", std::int32_t{0}},
      {"Appopen_after_Interstitial_S2", std::int32_t{0}}, {"Appopen_after_Interstitial_S3", std::int32_t{0}},
      {"enableOven_InterstitialAd", false}, {"directGamePlay", false}, {"enableAutoAd", false},
      {"autoAd_Time_S1", 0.0}, {"autoAd_Time_S2", 0.0}, {"autoAd_Time_S3", 0.0}, {"showConsectiveAd_S1", false},
      {"showConsectiveAd_S2", false}, {"showConsectiveAd_S3", false}, {"versionBool", false}, {"versionId", 0.0}};
  std::map<std::string, Value> read;
  for (const FirebaseData::Property& property : FirebaseData::Properties()) {
    read.emplace(std::string(property.id), property.read(data));
  }
  // Comparing whole maps also catches an id that was added to the table or went missing from it.
  EXPECT_EQ(read, expected);
}

// Each property reads its own id: a value stored under it, of its type, comes back.
TEST_F(FirebaseDataTest, EveryPropertyReadsItsOwnId) {
  for (const FirebaseData::Property& property : FirebaseData::Properties()) {
    // The default just read tells the property's type, and the visitor answers with a sample of
    // that type that differs from the default: true, 7, 2.5 or "set". The stated return type is
    // needed because the branches return different types and std::visit wants one.
    const FirebaseData::Value stored = std::visit(
        [](const auto& zero) -> FirebaseData::Value {
          using T = std::decay_t<decltype(zero)>;
          if constexpr (std::is_same_v<T, bool>) return true;
          else if constexpr (std::is_same_v<T, std::int32_t>) return std::int32_t{7};
          else if constexpr (std::is_same_v<T, double>) return 2.5;
          else return std::string("set");
        },
        property.read(data));
    data.SetValue(property.id, stored);
    EXPECT_EQ(property.read(data), stored) << property.id;
  }
}

// One launch number with the three values expected for it.
struct LaunchCase {
  int entryCount;
  double autoAdTime;
  std::int32_t appOpenAfter;
  bool consecutiveAd;
};

// _S1 on the first launch, _S2 on the second, _S3 on every other (a count not yet taken,
// 0, among them).
TEST_F(FirebaseDataTest, TheLaunchNumberPicksTheVariant) {
  data.SetValue("autoAd_Time_S1", 10.0);
  data.SetValue("autoAd_Time_S2", 20.0);
  data.SetValue("autoAd_Time_S3", 30.0);
  data.SetValue("Appopen_after_Interstitial_S1", std::int32_t{1});
  data.SetValue("Appopen_after_Interstitial_S2", std::int32_t{2});
  data.SetValue("Appopen_after_Interstitial_S3", std::int32_t{3});
  // The other two variants stay unset and read false, so true is expected on launch 2 alone.
  data.SetValue("showConsectiveAd_S2", true);
  // Launch 50 shows that the third variant has no upper end, and 0 that it also serves counts
  // below 1.
  for (const LaunchCase& launch : {LaunchCase{1, 10, 1, false}, LaunchCase{2, 20, 2, true}, LaunchCase{3, 30, 3, false},
                                   LaunchCase{50, 30, 3, false}, LaunchCase{0, 30, 3, false}}) {
    EXPECT_EQ(data.autoAd_Time(launch.entryCount), launch.autoAdTime) << launch.entryCount;
    EXPECT_EQ(data.Appopen_after_Interstitial(launch.entryCount), launch.appOpenAfter) << launch.entryCount;
    EXPECT_EQ(data.showConsectiveAd(launch.entryCount), launch.consecutiveAd) << launch.entryCount;
  }
}

TEST_F(FirebaseDataTest, AValueOfAnotherTypeReadsAsTheDefault) {
  // The stored 30 is not widened to 30.0, nor the text "true" turned into a bool: a getter takes
  // just a value of its own type.
  data.SetValue("autoAd_Time_S1", std::int32_t{30});
  data.SetValue("enableOven_InterstitialAd", std::string("true"));
  EXPECT_EQ(data.autoAd_Time_S1(), 0.0);
  EXPECT_FALSE(data.enableOven_InterstitialAd());
}

TEST_F(FirebaseDataTest, ALaterValueReplacesAnEarlierOne) {
  data.SetValue("enableAutoAd", true);
  // False after true tells the two apart: had the first value stayed, the getter would give true.
  data.SetValue("enableAutoAd", false);
  EXPECT_FALSE(data.enableAutoAd());
}

TEST_F(FirebaseDataTest, ASecondStoreRemovesItselfAndTheFirstStaysRegistered) {
  engine::ObjectBuilder(world, "Second").Add<FirebaseData>().Finish();
  // The lookup waits for a frame, as the second object may not be gone at once.
  world.Step(0.02);
  EXPECT_EQ(FirebaseData::Instance(), &data);
  EXPECT_EQ(world.Find("Second"), nullptr);
}

}  // namespace
}  // namespace game
