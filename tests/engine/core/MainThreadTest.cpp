/*
 * Checks that work posted to a world's mailbox runs on the game thread during Step, in posting
 * order, and is dropped once the world is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/core/World.h"

namespace engine {
namespace {

TEST(MainThreadTest, WorkPostedFromAnotherThreadRunsOnTheNextFrameInPostingOrder) {
  World world;
  std::vector<std::string> ran;
  std::shared_ptr<Mailbox> mailbox = MainThread::Of(world).mailbox();
  std::thread worker([mailbox, &ran] {
    mailbox->Post([&ran] { ran.push_back("first"); });
    mailbox->Post([&ran] { ran.push_back("second"); });
  });
  // Joining first makes it certain that both posts are in, and lets this thread read the list
  // without a race.
  worker.join();
  EXPECT_TRUE(ran.empty()) << "nothing runs off the game thread";
  world.Step(1.0 / 60);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST(MainThreadTest, WorkPostedWhileDeliveringWaitsForTheNextFrame) {
  World world;
  std::shared_ptr<Mailbox> mailbox = MainThread::Of(world).mailbox();
  int runs = 0;
  mailbox->Post([&] {
    ++runs;
    // Were it run in the same delivery, the first Step would already give 2, and work that keeps
    // reposting itself could hold up a frame forever.
    mailbox->Post([&] { ++runs; });
  });
  world.Step(1.0 / 60);
  EXPECT_EQ(runs, 1);
  world.Step(1.0 / 60);
  EXPECT_EQ(runs, 2);
}

TEST(MainThreadTest, AMailboxOutlivingItsWorldDropsWhatIsPosted) {
  std::shared_ptr<Mailbox> mailbox;
  bool ran = false;
  {
    World world;
    mailbox = MainThread::Of(world).mailbox();
    mailbox->Post([&ran] { ran = true; });
  }
  // Post reports the refusal by returning false. The item posted while the world lived is dropped
  // as well, so nothing is left to run.
  EXPECT_FALSE(mailbox->Post([&ran] { ran = true; }));
  EXPECT_EQ(mailbox->RunPending(), 0);
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace engine
