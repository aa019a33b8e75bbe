#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace engine {
namespace {

struct Oven : Behaviour {};
struct Pan : Behaviour {};

TEST(FindTest, ByNamePathTagAndType) {
  World world;
  GameObject& shop = world.CreateGameObject("Shop");
  GameObject& kitchen = world.CreateGameObject("Kitchen", &shop.transform());
  GameObject& oven = world.CreateGameObject("Oven", &kitchen.transform());
  oven.SetTag("Appliance");
  oven.AddComponent<Oven>();
  GameObject& pan = world.CreateGameObject("Pan", &kitchen.transform());
  pan.AddComponent<Pan>();
  pan.SetActive(false);

  EXPECT_EQ(world.Find("Oven"), &oven);
  EXPECT_EQ(world.Find("Shop/Kitchen/Oven"), &oven);
  EXPECT_EQ(world.Find("/Shop/Kitchen"), &kitchen);
  EXPECT_EQ(world.Find("Kitchen/Oven"), nullptr) << "a path starts at a root";
  EXPECT_EQ(world.Find("Pan"), nullptr) << "inactive objects are found only when asked";
  EXPECT_EQ(world.Find("Pan", true), &pan);
  EXPECT_EQ(world.FindWithTag("Appliance"), &oven);
  EXPECT_EQ(world.FindObjectOfType<Oven>(), oven.GetComponent<Oven>());
  EXPECT_EQ(world.FindObjectOfType<Pan>(), nullptr);
  EXPECT_EQ(world.FindObjectsOfType<Pan>(true).size(), 1u);
  EXPECT_EQ(shop.GetComponentInChildren<Oven>(), oven.GetComponent<Oven>());
  EXPECT_EQ(shop.GetComponentInChildren<Pan>(), nullptr);
  EXPECT_EQ(shop.GetComponentInChildren<Pan>(true), pan.GetComponent<Pan>());
  EXPECT_EQ(oven.GetComponentInParent<Transform>(), &oven.transform());
}

TEST(FindTest, ServicesByType) {
  struct Counter {
    int value = 0;
  };
  World world;
  EXPECT_EQ(world.GetService<Counter>(), nullptr);
  world.AddService(std::make_unique<Counter>()).value = 3;
  ASSERT_NE(world.GetService<Counter>(), nullptr);
  EXPECT_EQ(world.GetService<Counter>()->value, 3);
}

}  // namespace
}  // namespace engine
