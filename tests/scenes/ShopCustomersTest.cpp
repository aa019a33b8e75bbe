#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "customers/CustomerNPC.h"
#include "customers/OrderCounter.h"
#include "customers/orderdata.h"
#include "kitchen/PizzaPan.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "kitchen/ColdDrink.h"
#include "kitchen/PizzaBox.h"
#include "kitchen/PizzaHolder.h"
#include "scenes/ShopTestWorld.h"
#include "scenes/shop/CustomerPose.h"

namespace scenes::test {
namespace {

using engine::Transform;

class ShopCustomersTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { shop = new ShopWorld(); }
  static void TearDownTestSuite() {
    delete shop;
    shop = nullptr;
  }

  // The customers the spawner copies sleep under their templates' root.
  static engine::GameObject& Template(int number) {
    engine::GameObject* figure = shop->world.Find("Customer" + std::to_string(number), true);
    if (!figure) throw std::invalid_argument("no customer template " + std::to_string(number));
    return *figure;
  }

  static inline ShopWorld* shop = nullptr;
};

TEST_F(ShopCustomersTest, EveryCustomerStandsIdleOnItsOwnPivotsWithItsHandInFront) {
  for (int number = 1; number <= 4; ++number) {
    SCOPED_TRACE("customer " + std::to_string(number));
    engine::GameObject& figure = Template(number);
    auto* animator = figure.GetComponent<engine::Animator>();
    auto* pose = figure.GetComponent<shop::CustomerPose>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(pose, nullptr);
    EXPECT_EQ(pose->animator.Get(), animator);
    for (const char* parameter : {"walk", "talk", "idle", "pwalk"}) {
      ASSERT_TRUE(animator->HasParameter(parameter)) << parameter;
      EXPECT_EQ(animator->GetBool(parameter), std::string(parameter) == "idle") << parameter;
    }
    for (const engine::Ref<Transform>* pivot :
         {&pose->body, &pose->neck, &pose->leftShoulder, &pose->rightShoulder, &pose->leftHip, &pose->rightHip}) {
      ASSERT_TRUE(*pivot);
      EXPECT_TRUE((*pivot)->IsChildOf(figure.transform()));
      EXPECT_GT((*pivot)->childCount(), 0) << (*pivot)->gameObject().name() << " turns nothing";
    }
    const Transform& hand = *figure.GetComponent<game::CustomerNPC>()->handTransform;
    const engine::Vector3 held = figure.transform().InverseTransformPoint(hand.position());
    EXPECT_GT(held.z, 0.2f) << "in front of the figure";
    EXPECT_GT(held.y, 0.8f);
    EXPECT_LT(held.y, 1.4f);
  }
}

TEST_F(ShopCustomersTest, EveryCustomerWearsItsOwnCoat) {
  std::set<std::tuple<float, float, float>> coats;
  for (int number = 1; number <= 4; ++number) {
    const auto* torso = shop->world.Find("Customer" + std::to_string(number) + "Torso", true)
                            ->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(torso, nullptr);
    coats.insert({torso->material.color.r, torso->material.color.g, torso->material.color.b});
  }
  EXPECT_EQ(coats.size(), 4u);
}

// Tall or short, slim or stout, each of its own skin and with a hat or an apron: four
// customers at the counters never look like the same person twice.
TEST_F(ShopCustomersTest, TheFourCustomersAreBuiltAndDressedApart) {
  struct Figure {
    float height;
    float girth;
    engine::Color skin;
  };
  std::vector<Figure> figures;
  for (int number = 1; number <= 4; ++number) {
    const std::string name = "Customer" + std::to_string(number);
    SCOPED_TRACE(name);
    // Templates sleep; a copy of one stands in its rest pose until its first frame.
    engine::GameObject& copy = shop->world.Instantiate(Template(number));
    const VisibleBounds figure(copy.transform());
    const VisibleBounds torso(*copy.transform().Find(name + "Body/" + name + "Torso"));
    const auto& head = *copy.transform().Find(name + "Body/" + name + "Neck/" + name + "Head");
    const float height = VisibleBounds(head).max.y - figure.min.y;  // soles to crown, hat aside
    figures.push_back({height, torso.size().x, head.gameObject().GetComponent<engine::MeshRenderer>()->material.color});
    int worn = 0;
    for (const char* part : {"Cap", "Hat", "Beanie", "Apron"}) worn += shop->world.Find(name + part, true) ? 1 : 0;
    EXPECT_EQ(worn, 1) << "a hat or an apron";
    EXPECT_GT(height, 1.5f);
    EXPECT_LT(height, 2.0f);
    shop->world.Destroy(copy);
  }
  for (std::size_t a = 0; a < figures.size(); ++a) {
    for (std::size_t b = a + 1; b < figures.size(); ++b) {
      SCOPED_TRACE("customers " + std::to_string(a + 1) + " and " + std::to_string(b + 1));
      EXPECT_GT(std::abs(figures[a].height - figures[b].height), 0.05f) << "height";
      EXPECT_GT(std::abs(figures[a].girth - figures[b].girth), 0.04f) << "girth";
      const engine::Color& skinA = figures[a].skin;
      const engine::Color& skinB = figures[b].skin;
      EXPECT_GT(std::abs(skinA.r - skinB.r) + std::abs(skinA.g - skinB.g) + std::abs(skinA.b - skinB.b), 0.1f)
          << "skin";
    }
  }
}

// Served items keep their own shape in a customer's hand, at about their own size: a box
// stays a flat box, a can stays a can, and a second box lies on the first, not inside it.
TEST_F(ShopCustomersTest, ACustomerHoldsABoxFlatAndACanUpright) {
  auto& box = *shop->Object("PizzaBox2").GetComponent<game::PizzaBox>();
  auto& nextBox = *shop->Object("PizzaBox3").GetComponent<game::PizzaBox>();
  auto& drink = *shop->Object("ColdDrink2").GetComponent<game::ColdDrink>();
  for (int number = 1; number <= 4; ++number) {
    SCOPED_TRACE("customer " + std::to_string(number));
    engine::GameObject& customer = shop->world.Instantiate(Template(number));
    auto& npc = *customer.GetComponent<game::CustomerNPC>();
    drink.PlaceOnHand(&npc);
    box.PlaceOnHand(&npc);
    nextBox.PlaceOnHand(&npc);
    shop->Seconds(0.4);
    ASSERT_EQ(box.transform().parent(), npc.handTransform.Get());
    const engine::Vector3 boxSize = VisibleBounds(box.transform()).size();
    const engine::Vector3 canSize = VisibleBounds(drink.transform()).size();
    EXPECT_NEAR(boxSize.x, 0.42f, 0.03f);
    EXPECT_NEAR(boxSize.z, 0.42f, 0.03f);
    EXPECT_LT(boxSize.y, 0.12f) << "flat";
    EXPECT_NEAR(canSize.y, 0.13f, 0.02f);
    EXPECT_LT(canSize.x, 0.1f) << "upright";
    const VisibleBounds lower(box.transform()), upper(nextBox.transform());
    EXPECT_NEAR(upper.min.y, lower.max.y, 0.002f) << "stacked flush";
    box.RestoreTransform();
    nextBox.RestoreTransform();
    drink.RestoreTransform();
    shop->world.Destroy(customer);
  }
}

// Two boxes put down on a counter with nobody at it lie flat on one another, each its own size.
TEST_F(ShopCustomersTest, BoxesOnACounterLieFlatOnOneAnother) {
  auto& hands = *shop->Object("Player").GetComponent<game::PizzaHolder>();
  engine::GameObject& counterObject = shop->Object("Counter2");
  auto& counter = *counterObject.GetComponent<game::OrderCounter>();
  std::vector<VisibleBounds> stack;
  for (const char* name : {"PizzaBox2", "PizzaBox3"}) {
    hands.heldPizzaBox = &shop->Object(name);
    hands.PlacePizzaBox(counterObject.transform(), counter);
    shop->Seconds(0.4);
    stack.emplace_back(shop->Object(name).transform());
  }
  EXPECT_NEAR(stack[0].size().x, 0.42f, 0.01f);
  EXPECT_NEAR(stack[0].size().y, 0.076f, 0.002f) << "flat, lid closed";
  EXPECT_NEAR(stack[1].min.y, stack[0].max.y, 0.002f) << "stacked flush";
  for (engine::Ref<game::PizzaBox>& box : counter.servedPizzaBoxes) box->RestoreTransform();
  counter.servedPizzaBoxes.clear();
  counter.pizzaDistance = game::OrderCounter::kStackStep;
}

// A copy of a customer walks on its own legs: the feet pass each other a stride apart and
// stay on the floor while the hips bob.
TEST_F(ShopCustomersTest, AWalkingCustomerStridesWithItsFeetOnTheFloor) {
  engine::GameObject& customer = shop->world.Instantiate(Template(1));
  // The pose alone, without the customer that would set the animator for itself.
  customer.GetComponent<game::CustomerNPC>()->SetEnabled(false);
  auto& animator = *customer.GetComponent<engine::Animator>();
  animator.SetBool("idle", false);
  animator.SetBool("walk", true);
  const Transform* left = customer.transform().Find("Customer1Body/Customer1LeftHip/Customer1LeftShoe");
  const Transform* right = customer.transform().Find("Customer1Body/Customer1RightHip/Customer1RightShoe");
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  const float shoeHeight = left->position().y;
  shop->Seconds(0.3);
  float stride = 0;
  for (int frame = 0; frame < 60; ++frame) {
    shop->Frames(1);
    stride = std::max(stride, std::abs(left->position().z - right->position().z));
    EXPECT_NEAR(left->position().y, shoeHeight, 0.03f);  // the toes lift a little
    EXPECT_NEAR(right->position().y, shoeHeight, 0.03f);
  }
  EXPECT_GT(stride, 0.5f);
  shop->world.Destroy(customer);
}

}  // namespace
}  // namespace scenes::test

namespace scenes::test {
namespace {

// The first button of the three that is offered, as a player would see it.
std::string OfferedButton(ShopWorld& shop) {
  for (const char* button : {"task", "pick", "drop"}) {
    const engine::GameObject* object = shop.world.Find(std::string(button) == "task"   ? "TaskButton"
                                                       : std::string(button) == "pick" ? "PickButton"
                                                                                       : "DropButton",
                                                       true);
    if (object && object->activeInHierarchy()) return button;
  }
  return "";
}

game::CustomerNPC* FirstCustomer(ShopWorld& shop) {
  const auto customers = shop.world.FindObjectsOfType<game::CustomerNPC>();
  return customers.empty() ? nullptr : customers.front();
}

// Waits up to `seconds` for the customer to reach the state; false if it does not.
bool WaitFor(ShopWorld& shop, const game::CustomerNPC& customer, game::CustomerNPC::NPCState state,
             double seconds) {
  for (double t = 0; t < seconds; t += ShopWorld::kFrame) {
    if (customer.state() == state) return true;
    shop.Frames(1);
  }
  return customer.state() == state;
}

// One whole visit, played through the console as a player plays it: the shutter opens, a
// customer walks in from the street on the shop's mesh, talks, shows its order, is handed a
// box at its counter, pays and walks out of the door.
TEST(ShopCustomerVisitTest, ACustomerWalksInOrdersIsServedPaysAndWalksOut) {
  ShopWorld shop;
  for (const char* line : {"goto ShopDoor", "aim ShopDoor", "press task", "goto ShutterSwitch", "aim ShutterSwitch",
                           "press task"}) {
    ASSERT_EQ(shop.Run(line), "") << line;
  }
  shop.Seconds(0.5);
  game::CustomerNPC* customer = FirstCustomer(shop);
  ASSERT_NE(customer, nullptr) << "the open shutter lets the first customer in at once";
  EXPECT_GT(customer->transform().position().z, 5.0f) << "out on the street";
  EXPECT_EQ(customer->order.pizza, 1);
  ASSERT_TRUE(customer->orderPanel());
  EXPECT_FALSE(customer->orderPanel()->gameObject().activeSelf()) << "hidden until the talk ends";

  ASSERT_TRUE(WaitFor(shop, *customer, game::CustomerNPC::NPCState::Talking, 40)) << "never reached its counter";
  ASSERT_TRUE(WaitFor(shop, *customer, game::CustomerNPC::NPCState::IdleAfterTalk, 4));
  EXPECT_EQ(shop.device.PlaysOf("IWantPizza").size(), 1u) << "one greeting for the visit";
  const engine::Transform& stand = *customer->counterStandPoint;
  shop.Seconds(1);
  EXPECT_LT(glm::distance(customer->transform().position(), stand.position()), 0.3f) << "at its standing spot";
  const engine::Ref<game::orderdata> shown = customer->orderPanel();
  const game::orderdata& panel = *shown;
  EXPECT_TRUE(panel.gameObject().activeInHierarchy());
  EXPECT_EQ(panel.transform().parent()->gameObject().name(), "OrderPanels");
  EXPECT_EQ(panel.pizzaText->text, "Pizza: 1/1");
  EXPECT_FALSE(panel.SodaText->transform().parent()->gameObject().activeSelf()) << "no soda ordered";

  // The kitchen's work is not what this test is about: a pizza waits on the sale pan.
  shop.Object("SalePan1").GetComponent<game::PizzaPan>()->isPlaced = true;
  for (const char* line : {"goto PizzaBox1", "aim PizzaBox1", "press pick"}) ASSERT_EQ(shop.Run(line), "") << line;
  const std::string counter = customer->shopCounter->gameObject().name();
  ASSERT_EQ(shop.Run("goto " + counter), "");
  ASSERT_EQ(shop.Run("aim " + counter), "");
  const std::string give = OfferedButton(shop);
  ASSERT_FALSE(give.empty()) << "no button offered at the counter";
  ASSERT_EQ(shop.Run("press " + give), "");

  EXPECT_EQ(shop.preferences.Coins(), 20);
  EXPECT_EQ(customer->state(), game::CustomerNPC::NPCState::Leaving);
  EXPECT_TRUE(shop.Object("DoubleRewardButton").activeSelf());
  shop.Seconds(1);
  EXPECT_FALSE(shown) << "the panel played out and is gone";

  // Out through the door and onto the street, where the next visit begins.
  double walked = 0;
  float furthestOut = customer->transform().position().z;
  while (customer->state() != game::CustomerNPC::NPCState::Walking && walked < 40) {
    shop.Frames(1);
    walked += ShopWorld::kFrame;
    furthestOut = std::max(furthestOut, customer->transform().position().z);
  }
  EXPECT_EQ(customer->state(), game::CustomerNPC::NPCState::Walking) << "back on its route";
  EXPECT_GT(furthestOut, 8.0f) << "it reached the street";
  EXPECT_GE(customer->totalPizza, 1);
}

}  // namespace
}  // namespace scenes::test
