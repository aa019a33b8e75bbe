/*
 * Checks what World::Instantiate copies, when the copy wakes and where it is placed. References to
 * objects inside the copied hierarchy have to move to their copies, while those pointing outside
 * stay as they were. Hook order is read from a journal that test::Recorder reaches through a
 * static pointer, which a test must set before use and clear before its journal goes.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "support/Recorder.h"

namespace engine {
namespace {

// A customer-like component: refers to its own hand and to a shared counter.
struct Holder : Behaviour {
  Ref<Transform> hand;
  Ref<GameObject> counter;
  std::vector<Ref<Transform>> extras;
  int orders = 3;
  // Shows the visitor each reference and value by name, including a list of references, so that
  // single and listed references are both tested for remapping.
  void Describe(FieldVisitor& inspector) override {
    inspector.Field("hand", hand);
    inspector.Field("counter", counter);
    inspector.Field("extras", extras);
    inspector.Field("orders", orders);
  }
};

TEST(InstantiateTest, CopiesTheHierarchyAndRemapsInnerReferences) {
  World world;
  GameObject& counter = world.CreateGameObject("Counter");
  GameObject& customer = world.CreateGameObject("Customer");
  customer.SetTag("NPC");
  Transform& hand = world.CreateGameObject("Hand", &customer.transform()).transform();
  hand.SetLocalPosition({0, 1, 0});
  Holder& holder = customer.AddComponent<Holder>();
  holder.hand = hand;
  holder.counter = counter;
  // One inner and one outer reference in the same list: the elements must be remapped one by one,
  // not as a whole.
  holder.extras = {Ref<Transform>(hand), Ref<Transform>(counter.transform())};
  // Differs from the default of 3, so a copy that was merely constructed afresh would be noticed.
  holder.orders = 7;

  Holder& copy = world.Instantiate(holder);
  GameObject& clone = copy.gameObject();
  EXPECT_EQ(clone.name(), "Customer(Clone)");
  EXPECT_EQ(clone.tag(), "NPC");
  ASSERT_EQ(clone.transform().childCount(), 1);
  Transform* cloneHand = clone.transform().GetChild(0);
  EXPECT_EQ(cloneHand->gameObject().name(), "Hand");
  EXPECT_EQ(copy.hand.Get(), cloneHand) << "inner reference points to the copy";
  EXPECT_EQ(copy.counter.Get(), &counter) << "outer reference stays";
  EXPECT_EQ(copy.extras[0].Get(), cloneHand);
  EXPECT_EQ(copy.extras[1].Get(), &counter.transform());
  EXPECT_EQ(copy.orders, 7);
  EXPECT_EQ(holder.hand.Get(), &hand) << "the original is untouched";
}

TEST(InstantiateTest, CopyWakesInsideTheCallAndInactiveCopiesSleep) {
  World world;
  test::Journal journal;
  test::Recorder::journal = &journal;
  GameObject& original = world.CreateGameObject("R");
  original.AddComponent<test::Recorder>();
  journal.Clear();
  world.Instantiate(original);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"R(Clone).Awake", "R(Clone).OnEnable"}));
  journal.Clear();
  original.SetActive(false);
  // SetActive(false) has itself just logged a hook; clearing again leaves only what the second
  // Instantiate causes.
  journal.Clear();
  GameObject& sleeping = world.Instantiate(original);
  EXPECT_TRUE(journal.lines.empty());
  EXPECT_FALSE(sleeping.activeSelf());
  // The journal is declared after the world and so is destroyed first; without this the world's
  // teardown could reach a dead journal through the static pointer.
  test::Recorder::journal = nullptr;
}

TEST(InstantiateTest, PlacesTheCopyAtAPoseUnderAParent) {
  World world;
  GameObject& parent = world.CreateGameObject("Parent");
  parent.transform().SetPosition({10, 0, 0});
  GameObject& original = world.CreateGameObject("Box");
  GameObject& copy = world.Instantiate(original, Vector3(1, 2, 3), Rotations::Euler(0, 90, 0),
                                       &parent.transform());
  EXPECT_EQ(copy.transform().parent(), &parent.transform());
  EXPECT_NEAR(copy.transform().position().x, 1, 1e-5f);
  // The pose is given in world space: under a parent at x = 10, world x = 1 becomes local x = 1 -
  // 10 = -9. Taken as a local pose it would have ended at world x = 11.
  EXPECT_NEAR(copy.transform().localPosition().x, -9, 1e-5f);
}

}  // namespace
}  // namespace engine
