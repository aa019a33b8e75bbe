/*
 * Runs HTTP exchanges against a server on loopback, so no outside network is needed. Exchange
 * blocks and returns the response, which is either ok or says in `error` why there is no reply.
 * HttplibClient does the work on another thread and leaves the reply in the main thread's mailbox,
 * from where a step of the world delivers it to the callback.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/core/World.h"
#include "platform/net/HttplibClient.h"
#include "support/LoopbackServer.h"
#include "support/TestFolder.h"

namespace platform {
namespace {

using engine::HttpRequest;
using engine::HttpResponse;

// The documents the tests ask for, each answering in its own way.
void Routes(httplib::Server& server) {
  server.Get("/document", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"enableAutoAd": true})", "application/json");
  });
  server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content(req.body, "application/json");
  });
  server.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
  server.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
    // 2 << 20 is 2097152 bytes, twice the limit of 1048576 that the expected message names.
    res.set_content(std::string(2 << 20, 'x'), "text/plain");
  });
  // The redirect leads back to itself, so only a limit on the number of redirects ends it.
  server.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
  server.Get("/trickle", [](const httplib::Request&, httplib::Response& res) {
    // The stream never ends, yet a byte comes about every 200 ms, so no single read waits as long
    // as the one-second time-out. Only a limit on the whole exchange stops it.
    res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      return sink.write("x", 1);
    });
  });
}

// A web server on loopback with those documents, for as long as the test runs.
class LoopbackServer : public test::LoopbackServer {
 public:
  LoopbackServer() : test::LoopbackServer(Routes) {}
};

HttpRequest Request(std::string method, std::string url) {
  HttpRequest request;
  request.method = std::move(method);
  request.url = std::move(url);
  // One second is ample on loopback and keeps the case that runs into the time-out short.
  request.timeoutSeconds = 1;
  return request;
}

TEST(HttplibClientTest, GetsHeadsAndPostsOnLoopback) {
  LoopbackServer server;
  const HttpResponse got = Exchange(Request("GET", server.Url("/document")));
  EXPECT_TRUE(got.ok()) << got.error;
  EXPECT_EQ(got.status, 200);
  EXPECT_EQ(got.body, R"({"enableAutoAd": true})");

  const HttpResponse headed = Exchange(Request("HEAD", server.Url("/document")));
  EXPECT_TRUE(headed.ok()) << headed.error;
  // A reply to HEAD carries no body, and that must not count as a failure.
  EXPECT_EQ(headed.body, "");

  HttpRequest post = Request("POST", server.Url("/echo"));
  post.body = R"([{"name":"NewcheckAtt"}])";
  const HttpResponse posted = Exchange(post);
  EXPECT_TRUE(posted.ok()) << posted.error;
  EXPECT_EQ(posted.body, post.body);
}

struct FailureCase {
  const char* path;
  const char* saying;
  // 0 when the client itself gave up, even if the server had answered with a good status, as it
  // does for /huge.
  int status;
};

class HttplibFailureTest : public ::testing::TestWithParam<FailureCase> {};

// Every way a reply can go wrong ends in one clear reason, within the request's time-out.
TEST_P(HttplibFailureTest, SaysWhyThereIsNoReply) {
  LoopbackServer server;
  const FailureCase& failure = GetParam();
  const HttpResponse response = Exchange(Request("GET", server.Url(failure.path)));
  EXPECT_FALSE(response.ok());
  EXPECT_NE(response.error.find(failure.saying), std::string::npos) << response.error;
  EXPECT_EQ(response.status, failure.status);
  // Whatever arrived before the failure is dropped, such as the first bytes of /trickle, so a
  // caller never gets part of a document.
  EXPECT_EQ(response.body, "");
}

INSTANTIATE_TEST_SUITE_P(Replies, HttplibFailureTest,
                         ::testing::Values(FailureCase{"/missing", "HTTP 404", 404},
                                           FailureCase{"/huge", "larger than 1048576 bytes", 0},
                                           FailureCase{"/loop", "too many redirects", 0},
                                           FailureCase{"/trickle", "timed out", 0}));

TEST(HttplibClientTest, SaysSoWhenNobodyAnswersOrTheAddressIsNotTheWebs) {
  int closedPort = 0;
  {
    // The server takes a port and gives it up at the end of the scope, which leaves a number on
    // which nothing listens any more.
    LoopbackServer gone;
    closedPort = gone.port();
  }
  const HttpResponse refused = Exchange(Request("GET", "http://127.0.0.1:" + std::to_string(closedPort) + "/"));
  EXPECT_EQ(refused.error, "no connection");

  for (const char* address : {"ftp://example.org/x", "http://", "document.json", ""}) {
    EXPECT_EQ(Exchange(Request("GET", address)).error, "not an http://, https:// or file:// address") << address;
  }
}

TEST(HttplibClientTest, ReadsADocumentFromAFileWithinTheSameLimit) {
  const std::string folder = test::FreshTestFolder("http-file");
  const std::string path = folder + "/remote.json";
  std::ofstream(path) << R"({"directGamePlay": true})";
  const HttpResponse read = Exchange(Request("GET", "file://" + path));
  EXPECT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.body, R"({"directGamePlay": true})");

  HttpRequest small = Request("GET", "file://" + path);
  // The document has 24 bytes against a limit of 4. It is refused as a whole and not cut to size.
  small.maxBodyBytes = 4;
  EXPECT_EQ(Exchange(small).error, "the reply is larger than 4 bytes");
  EXPECT_EQ(Exchange(Request("GET", "file://" + folder + "/none.json")).error, "cannot read " + folder + "/none.json");
}

// Steps the world until `done` or a generous bound: the reply comes from another thread.
template <class Done>
bool StepUntil(engine::World& world, Done done) {
  // 500 frames with 10 ms of sleep give the other thread at least five seconds, and the stepping
  // is what delivers its reply. `done` is asked once more after the loop, so a reply delivered by
  // the last step still counts.
  for (int frame = 0; frame < 500 && !done(); ++frame) {
    world.Step(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

TEST(HttplibClientTest, TheReplyRunsOnTheGameThreadAtTheStartOfAFrame) {
  LoopbackServer server;
  engine::World world;
  HttplibClient client(engine::MainThread::Of(world).mailbox());
  std::thread::id ranOn;
  std::string body;
  // The callback runs inside Step on this very thread, so it may write to the locals without a
  // lock.
  client.Send(Request("GET", server.Url("/document")), [&](HttpResponse response) {
    ranOn = std::this_thread::get_id();
    body = response.body;
  });
  // The body doubles as the signal that the reply has come, which works because /document is not
  // empty.
  ASSERT_TRUE(StepUntil(world, [&] { return !body.empty(); }));
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(HttplibClientTest, AReplyAfterTheClientHasGoneIsDropped) {
  LoopbackServer server;
  engine::World world;
  bool replied = false;
  {
    HttplibClient client(engine::MainThread::Of(world).mailbox());
    client.Send(Request("GET", server.Url("/document")), [&](HttpResponse) { replied = true; });
  }  // waits for the exchange: the reply is in the mailbox now
  world.Step(1.0 / 60);
  // The reply was already waiting before the step, so `false` means that it was dropped and not
  // merely late.
  EXPECT_FALSE(replied);
}

}  // namespace
}  // namespace platform
