/*
 * Runs the console command that lists the remote values inside a whole shop world and compares the
 * printed lines, so their wording is itself under test. The fixture registers the command and
 * steps one frame before any test looks at the listing.
 */
#include "remote/RemoteCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "remote/FirebaseData.h"
#include "scenes/ShopTestWorld.h"

namespace game {
namespace {

// The shop opened without network: its start-up has put the entries' defaults in.
class RemoteCommandsTest : public ::testing::Test {
 protected:
  RemoteCommandsTest() {
    RegisterRemoteCommands(shop.console);
    shop.Frames(1);
  }
  std::vector<std::string> Listing() {
    EXPECT_EQ(shop.Run("remote"), "");
    return shop.TakePrinted();
  }

  scenes::test::ShopWorld shop;
};

TEST_F(RemoteCommandsTest, ListsEveryValueWithItsTypeAndWhereItCameFrom) {
  FirebaseData& data = *FirebaseData::Instance();
  // With nothing stored under the name, the listing falls back to the built-in default, a
  // different source from the entry default.
  data.remoteValues.erase("closeAllAds");
  // The property is read as a double, so the stored int 30 is listed as 0 and the line names the
  // type that was passed over.
  data.SetValue("autoAd_Time_S1", std::int32_t{30});
  data.SetValue("directGamePlay", true);
  const std::vector<std::string> lines = Listing();
  ASSERT_EQ(lines.size(), FirebaseData::Properties().size());
  for (const char* line : {
           "closeAllAds = bool false (built-in default)",
           "Banners_Max_Priorty = bool true (entry default)",
           "Appopen_after_Interstitial_S1 = int 3 (entry default)",
           "autoAd_Time_S1 = double 0 (built-in default; the stored int is not read)",
           "autoAd_Time_S2 = double 75 (entry default)",
           "directGamePlay = bool true (set by hand)",
           "versionId = double 0 (entry default)",
       }) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  }
}

TEST_F(RemoteCommandsTest, RefusesArgumentsAndARunWithoutTheStore) {
  EXPECT_EQ(shop.Run("remote all"), "usage: remote");
  shop.world.Destroy(FirebaseData::Instance()->gameObject());
  shop.Frames(1);
  EXPECT_EQ(shop.Run("remote"), "this run has no remote values");
}

}  // namespace
}  // namespace game
