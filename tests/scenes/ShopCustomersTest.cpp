#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "customers/CustomerNPC.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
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
