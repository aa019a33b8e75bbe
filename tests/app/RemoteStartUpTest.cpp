#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "ads/AdsManager.h"
#include "engine/core/MainThread.h"
#include "engine/core/ObjectBuilder.h"
#include "game/Services.h"
#include "kitchen/Oven.h"
#include "platform/Stopwatch.h"
#include "platform/net/HttplibClient.h"
#include "remote/FirebaseData.h"
#include "remote/MyFirebase.h"
#include "scenes/ShopTestWorld.h"
#include "sdk/remoteconfig/SandboxRemoteConfig.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kDefaultsApplied = "FirebaseData defaults applied for missing values only";
constexpr const char* kFilled = "FirebaseData filled from the RemoteIds entries";
// The fetch's own limit in these runs, so the slow server is given up on quickly.
constexpr double kFetchTimeoutSeconds = 0.5;

// The remote document's server on loopback: the site's root for the probe, the document
// itself, one that answers too late and two that answer wrong.
void DocumentRoutes(httplib::Server& server) {
  server.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("shop", "text/plain"); });
  server.Get("/document", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"enableOven_InterstitialAd": true, "autoAd_Time_S1": 12.5})", "application/json");
  });
  server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(std::chrono::milliseconds(int(kFetchTimeoutSeconds * 1000 * 4)));
    res.set_content(R"({"enableOven_InterstitialAd": true})", "application/json");
  });
  server.Get("/failing", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
  server.Get("/garbage", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"enableOven_InterstitialAd": tr)", "application/json");
  });
}

class DocumentServer : public test::LoopbackServer {
 public:
  DocumentServer() : test::LoopbackServer(DocumentRoutes) {}
};

// Counts the interstitials asked for; it takes the ads slot from the scene's own manager.
class CountingAds final : public game::AdsManager {
 public:
  void Awake() override { game::Services::Install(*this); }
  void ShowInterstitialWithMediation() override { ++interstitials; }
  int interstitials = 0;
};

// The shop as the program opens it, with the real web client and remote configuration
// pointed at `documentUrl`, the probe at the server's root.
class RemoteShop {
 public:
  RemoteShop(const DocumentServer& server, const std::string& documentUrl)
      : http(engine::MainThread::Of(shop.world).mailbox()),
        remoteConfig({documentUrl, kFetchTimeoutSeconds, kFetchTimeoutSeconds}, http, shop.prefs,
                     [this] { return clock.Seconds(); }) {
    game::OutsideServices outside;
    outside.http = &http;
    outside.remoteConfig = &remoteConfig;
    outside.reachabilityUrl = server.Url("/");
    game::Services::Install(outside);
    ads = engine::ObjectBuilder(shop.world, "CountingAds").Add<CountingAds>().Finish().GetComponent<CountingAds>();
  }
  ~RemoteShop() { game::Services::Install(game::OutsideServices{}); }

  // Frames until the start-up has filled the store one way or the other; false when it has
  // not within `seconds` of real time.
  bool RunUntilFilled(double seconds) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < deadline) {
      shop.Frames(1);
      if (log.Contains(kFilled) || log.Contains(kDefaultsApplied)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  // A baked pizza waits in the oven, and the player takes it out.
  void TakeABakedPizzaOut() {
    game::Oven& oven = *shop.world.FindObjectOfType<game::Oven>();
    oven.PizzaCooked = true;
    oven.TakePizza();
  }

  test::LogCapture log;
  scenes::test::ShopWorld shop{scenes::test::ShopWorld::Begin::JustLoaded};
  platform::Stopwatch clock;
  platform::HttplibClient http;
  sdk::SandboxRemoteConfig remoteConfig;
  CountingAds* ads = nullptr;
};

TEST(RemoteStartUpTest, ARemoteSwitchFromTheServerAddsTheOvensInterstitial) {
  DocumentServer server;
  RemoteShop remote(server, server.Url("/document"));
  ASSERT_TRUE(remote.RunUntilFilled(20));
  EXPECT_TRUE(remote.log.Contains(kFilled));
  EXPECT_FALSE(remote.log.Contains("No internet. Using default values."));
  const game::FirebaseData& data = *game::FirebaseData::Instance();
  EXPECT_TRUE(data.enableOven_InterstitialAd());
  EXPECT_EQ(data.autoAd_Time_S1(), 12.5);
  EXPECT_EQ(game::MyFirebase::Instance()->OriginOf("enableOven_InterstitialAd"), game::MyFirebase::Origin::Remote);

  remote.TakeABakedPizzaOut();
  EXPECT_EQ(remote.ads->interstitials, 1);
}

// A server too slow, failing or talking nonsense: the start-up ends on the entries'
// defaults within the fetch's time-out, and the oven asks for no ad.
TEST(RemoteStartUpTest, AServerThatFailsLeavesTheDefaultsWithoutHanging) {
  DocumentServer server;
  for (const char* path : {"/slow", "/failing", "/garbage", "/missing"}) {
    SCOPED_TRACE(path);
    RemoteShop remote(server, server.Url(path));
    const auto started = Clock::now();
    ASSERT_TRUE(remote.RunUntilFilled(20));
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - started).count(), 10) << "the fetch's time-out ends it";
    EXPECT_TRUE(remote.log.Contains(engine::LogLevel::Warning, kDefaultsApplied));
    EXPECT_FALSE(remote.log.Contains("No internet. Using default values.")) << "the probe found the server";
    EXPECT_FALSE(game::FirebaseData::Instance()->enableOven_InterstitialAd());
    remote.TakeABakedPizzaOut();
    EXPECT_EQ(remote.ads->interstitials, 0);
  }
}

TEST(RemoteStartUpTest, NoServerAtAllIsNoInternet) {
  int closedPort = 0;
  {
    DocumentServer gone;
    closedPort = gone.port();
  }
  DocumentServer server;
  RemoteShop remote(server, "http://127.0.0.1:" + std::to_string(closedPort) + "/document");
  game::OutsideServices outside = game::Services::Outside();
  outside.reachabilityUrl = "http://127.0.0.1:" + std::to_string(closedPort) + "/";
  game::Services::Install(outside);
  ASSERT_TRUE(remote.RunUntilFilled(20));
  EXPECT_EQ(remote.log.Count("No internet. Using default values."), 1);
  EXPECT_FALSE(game::FirebaseData::Instance()->enableOven_InterstitialAd());
}

}  // namespace
}  // namespace app
