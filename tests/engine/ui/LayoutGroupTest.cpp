/*
 * Checks where horizontal and vertical layout groups put their children and how large they make
 * them. Each test creates a container holding one group, adds children under it, runs a layout
 * pass and compares the screen rectangles that come out. The y axis points up, so rows and columns
 * that start at the top have high y values. Changes to fields, order or activity show in the
 * rectangles after the next layout pass, which is why tests call LayoutNow again after each round
 * of changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

class LayoutGroupTest : public ::testing::Test {
 protected:
  // A 400x300 container at the canvas's lower-left corner.
  template <class Group>
  Group& Container() {
    // Container must run before Child, which dereferences this pointer; it is null until then.
    container = &scene.Box("Container", {0, 0}, {400, 300});
    return container->AddComponent<Group>();
  }
  GameObject& Child(const std::string& name, Vector2 size) {
    // Children start centred in the container, so one that ends up in its slot was moved there by
    // the group.
    return scene.Place(name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size},
                       &container->transform());
  }
  // Reads what the last layout pass stored, so a pass has to come first.
  Rect Laid(const GameObject& child) { return FindRectTransform(child)->screenRect(); }

  test::UiTestScene scene;
  GameObject* container = nullptr;
};

TEST_F(LayoutGroupTest, RowInSiblingOrderSkippingInactiveAndIgnoredChildren) {
  HorizontalLayoutGroup& row = Container<HorizontalLayoutGroup>();
  row.spacing = 10;
  // The first value is the left padding and the third the top. A covers x 5 to 55, B starts 10
  // later at 65 and ends at 125, and C starts at 135. The y is 300 - 20 - 40 = 240.
  row.padding = {5, 0, 20, 0};
  GameObject& a = Child("A", {50, 40});
  GameObject& hidden = Child("Hidden", {50, 40});
  GameObject& b = Child("B", {60, 40});
  GameObject& ignored = Child("Ignored", {30, 30});
  GameObject& c = Child("C", {70, 40});
  hidden.SetActive(false);
  ignored.AddComponent<LayoutElement>().ignoreLayout = true;
  // Taken before the pass, because a group that did place this child would change the position.
  const Vector2 ignoredPosition = FindRectTransform(ignored)->anchoredPosition;
  scene.LayoutNow();
  // Upper-left alignment: the top of the row is 20 below the container's top edge.
  EXPECT_EQ(Laid(a), (Rect{5, 240, 50, 40}));
  EXPECT_EQ(Laid(b), (Rect{65, 240, 60, 40}));
  EXPECT_EQ(Laid(c), (Rect{135, 240, 70, 40}));
  EXPECT_EQ(FindRectTransform(ignored)->anchoredPosition, ignoredPosition);

  // Order follows the sibling index, not creation. With C first and the hidden child back in its
  // old place, the starts are 5, 5 + 70 + 10 = 85, 85 + 50 + 10 = 145 and 145 + 50 + 10 = 205.
  FindRectTransform(c)->transform().SetAsFirstSibling();
  hidden.SetActive(true);
  scene.LayoutNow();
  EXPECT_EQ(Laid(c), (Rect{5, 240, 70, 40}));
  EXPECT_EQ(Laid(a), (Rect{85, 240, 50, 40}));
  EXPECT_EQ(Laid(hidden), (Rect{145, 240, 50, 40}));
  EXPECT_EQ(Laid(b), (Rect{205, 240, 60, 40}));
}

TEST_F(LayoutGroupTest, ColumnTopDownWithAlignment) {
  VerticalLayoutGroup& column = Container<VerticalLayoutGroup>();
  column.childAlignment = TextAnchor::MiddleCenter;
  column.spacing = 20;
  GameObject& first = Child("First", {100, 50});
  GameObject& second = Child("Second", {200, 30});
  scene.LayoutNow();
  // 100 units of content in 300: 100 free above and below.
  EXPECT_EQ(Laid(first), (Rect{150, 150, 100, 50}));
  EXPECT_EQ(Laid(second), (Rect{100, 100, 200, 30}));
}

TEST_F(LayoutGroupTest, ControlledSizesUsePreferredThenShareTheRest) {
  HorizontalLayoutGroup& row = Container<HorizontalLayoutGroup>();
  // With both sizes controlled, the children's own 10x10 no longer counts.
  row.childControlWidth = row.childControlHeight = true;
  row.childForceExpandHeight = true;
  GameObject& fixed = Child("Fixed", {10, 10});
  fixed.AddComponent<LayoutElement>().preferredWidth = 100;
  GameObject& flexible = Child("Flexible", {10, 10});
  LayoutElement& grows = flexible.AddComponent<LayoutElement>();
  grows.preferredWidth = 50;
  grows.flexibleWidth = 1;
  Text& label = Child("Label", {10, 10}).AddComponent<Text>();
  // The preferred widths add up to 100 + 50 + 28 = 178. The 222 left of 400 go to the one child
  // with a flexible width, making it 50 + 222 = 272.
  label.text = "Soda";  // four characters of 7 at font size 14
  scene.LayoutNow();
  EXPECT_EQ(Laid(fixed), (Rect{0, 0, 100, 300}));
  EXPECT_EQ(Laid(flexible), (Rect{100, 0, 272, 300}));
  EXPECT_EQ(Laid(label.gameObject()), (Rect{372, 0, 28, 300}));
}

TEST_F(LayoutGroupTest, ForceExpandWithoutControlWidensTheSlots) {
  HorizontalLayoutGroup& row = Container<HorizontalLayoutGroup>();
  // Two children share 400, so each slot is 200 wide, but a child whose width is not controlled
  // stays at 100 and is centred: 50 in the first slot, 200 + 50 in the second.
  row.childForceExpandWidth = true;
  row.childAlignment = TextAnchor::UpperCenter;
  GameObject& a = Child("A", {100, 40});
  GameObject& b = Child("B", {100, 40});
  scene.LayoutNow();
  EXPECT_EQ(Laid(a), (Rect{50, 260, 100, 40}));  // centred in slots of 200
  EXPECT_EQ(Laid(b), (Rect{250, 260, 100, 40}));
}

TEST_F(LayoutGroupTest, NewCopiesJoinTheLayoutAndMoveWithTheirSiblingIndex) {
  VerticalLayoutGroup& column = Container<VerticalLayoutGroup>();
  column.spacing = 10;
  GameObject& original = Child("Order", {400, 50});
  // A copy made under the container comes after the original, so its y is 300 - 50 - 10 - 50 =
  // 190.
  GameObject& copy = scene.world.Instantiate(original, &container->transform());
  scene.LayoutNow();
  EXPECT_EQ(Laid(copy).y, 190);
  copy.transform().SetAsFirstSibling();  // a customer's panel moved to the front
  scene.LayoutNow();
  EXPECT_EQ(Laid(copy).y, 250);
  EXPECT_EQ(Laid(original).y, 190);
}

TEST_F(LayoutGroupTest, AnEmptyOrZeroSizedContainerDoesNoHarm) {
  HorizontalLayoutGroup& row = Container<HorizontalLayoutGroup>();
  row.childControlWidth = true;
  row.childForceExpandWidth = true;
  // This pass runs with no children at all; the later one has a child but no width to give it.
  scene.LayoutNow();
  FindRectTransform(*container)->sizeDelta = {0, 0};
  GameObject& child = Child("Child", {10, 10});
  scene.LayoutNow();
  EXPECT_TRUE(Laid(child).IsEmpty());
}

}  // namespace
}  // namespace engine
