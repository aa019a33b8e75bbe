/*
 * Checks the ways to look something up in a World: objects by name, path or tag, components by
 * type or interface, and services by type. Each test builds a small world and compares the answers
 * with references kept from creation, so identity is tested and not mere equality. Activity
 * matters to the object and component searches, which skip inactive objects unless a true argument
 * asks for them. The service tests also cover lookups made while the world is being destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {
namespace {

// Must stay in the unnamed namespace: ObjectBuilderTest.cpp defines a different Oven in the same
// engine namespace, and with external linkage the two would break the one-definition rule.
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

  // A bare name matches at any depth, while a name with slashes is walked down from a root; the
  // leading slash is optional.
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
  // The upward search begins with the object itself, so the oven's own transform is the answer,
  // not the kitchen's.
  EXPECT_EQ(oven.GetComponentInParent<Transform>(), &oven.transform());
}

// Interfaces at different places in their components, one of them a virtual base, so a
// found component's address must be the interface's own, not the component's.
struct Usable {
  virtual ~Usable() = default;
  virtual int uses() const = 0;
};
struct Labelled {
  virtual ~Labelled() = default;
  int label = 7;
};
struct Knife : Behaviour, Labelled, Usable {
  int uses() const override { return 1; }
};
struct Ladle : Behaviour, virtual Labelled, virtual Usable {
  int uses() const override { return 2; }
};

TEST(FindTest, ComponentsByInterfaceAnswerAlikeEveryTime) {
  World world;
  std::vector<GameObject*> tools;
  for (int i = 0; i < 3; ++i) {
    tools.push_back(&world.CreateGameObject("Knife"));
    tools.back()->AddComponent<Knife>();
    tools.push_back(&world.CreateGameObject("Ladle"));
    tools.back()->AddComponent<Ladle>();
  }
  tools.push_back(&world.CreateGameObject("Bare"));
  for (int ask = 0; ask < 2; ++ask) {  // the first ask learns, the second reads what it learnt
    for (GameObject* tool : tools) {
      // The component added last is the reference: dynamic_cast works out the right interface
      // address, or null, on its own, and GetComponent has to agree. "Bare" gets nothing added, so
      // there back() is a component the object was created with.
      Component* own = tool->components().back();
      SCOPED_TRACE(tool->name());
      EXPECT_EQ(tool->GetComponent<Usable>(), dynamic_cast<Usable*>(own));
      EXPECT_EQ(tool->GetComponent<Labelled>(), dynamic_cast<Labelled*>(own));
      EXPECT_EQ(tool->GetComponent<Behaviour>(), dynamic_cast<Behaviour*>(own));
      EXPECT_EQ(tool->GetComponent<Knife>(), dynamic_cast<Knife*>(own));
      EXPECT_EQ(tool->GetComponents<Component>().size(), tool->components().size());
    }
  }
  // Knives sit at even indexes and ladles at odd ones, so index 1 is a ladle with 2 uses and index
  // 2 a knife. Calling through the pointers shows that they are usable, not just equal.
  EXPECT_EQ(tools[1]->GetComponent<Usable>()->uses(), 2);
  EXPECT_EQ(tools[2]->GetComponent<Labelled>()->label, 7);
  EXPECT_EQ(tools.back()->GetComponent<Usable>(), nullptr);
}

TEST(FindTest, ServicesByType) {
  struct Counter {
    int value = 0;
  };
  // Same layout as Counter on purpose, so only the type itself can tell the two services apart.
  struct Tally {
    int value = 0;
  };
  World world;
  EXPECT_EQ(world.GetService<Counter>(), nullptr);
  world.AddService(std::make_unique<Counter>()).value = 3;
  EXPECT_EQ(world.GetService<Tally>(), nullptr) << "a service is found only by its own type";
  world.AddService(std::make_unique<Tally>()).value = 4;
  ASSERT_NE(world.GetService<Counter>(), nullptr);
  EXPECT_EQ(world.GetService<Counter>()->value, 3);
  EXPECT_EQ(world.GetService<Tally>()->value, 4);
}

// Services go last added first; a dying one is no longer found, those added before it still are.
struct Ledger {
  int entries = 0;
};
struct Auditor {
  World* world = nullptr;
  std::vector<std::string>* seen = nullptr;
  ~Auditor() {
    seen->push_back(world->GetService<Auditor>() ? "auditor found" : "auditor gone");
    seen->push_back(world->GetService<Ledger>() ? "ledger found" : "ledger gone");
  }
};

TEST(FindTest, ServicesGoLastAddedFirst) {
  // Declared outside the block because ~Auditor writes to it while the world is being destroyed.
  std::vector<std::string> seen;
  {
    World world;
    world.AddService(std::make_unique<Ledger>());
    auto auditor = std::make_unique<Auditor>();
    auditor->world = &world;
    auditor->seen = &seen;
    world.AddService(std::move(auditor));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"auditor gone", "ledger found"}));
}

}  // namespace
}  // namespace engine
