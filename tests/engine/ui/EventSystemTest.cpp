/*
 * Tests how raw pointer samples turn into UI notifications: which element a position hits, which
 * object gets the press, and when a drag begins or a click is lost. Tests place images in a scene,
 * feed phases to Process and read the outcome from a journal written by recorder components, from
 * button listeners or from the hit tests directly. Each pointer id has a press and drag of its
 * own, and a sample is judged against the earlier ones of the same id, so the order of the Process
 * calls matters.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "support/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Recorders are made by AddComponent without arguments, so they reach the running test's journal
// through this pointer. The fixture sets and clears it, which allows only one fixture alive at a
// time.
std::vector<std::string>* gJournal = nullptr;

// Writes every pointer notification it receives as "name.What".
class PointerRecorder : public Behaviour,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
 public:
  void OnPointerDown(PointerEventData& data) override { Note("Down", data); }
  void OnPointerUp(PointerEventData& data) override { Note("Up", data); }
  void OnPointerClick(PointerEventData& data) override { Note("Click", data); }
  void OnBeginDrag(PointerEventData& data) override { Note("BeginDrag", data); }
  void OnDrag(PointerEventData& data) override {
    // Writes only the horizontal delta, cut to whole pixels. It is the movement since the previous
    // sample, not since the press.
    Note("Drag(" + std::to_string(int(data.delta.x)) + ")", data);
  }
  void OnEndDrag(PointerEventData& data) override { Note("EndDrag", data); }

 private:
  void Note(const std::string& what, const PointerEventData& data) {
    // Pointer 0 is left unmarked and other ids are appended, so pointer 3 gives "A.Down#3".
    gJournal->push_back(name() + "." + what + (data.pointerId ? "#" + std::to_string(data.pointerId) : ""));
  }
};

class EventSystemTest : public ::testing::Test {
 protected:
  EventSystemTest() { gJournal = &journal; }
  ~EventSystemTest() override { gJournal = nullptr; }

  Image& Element(const std::string& name, Vector2 position, Vector2 size,
                 Transform* parent = nullptr) {
    return scene.BoxWith<Image>(name, position, size, parent);
  }
  // Presses and releases at one point with no movement between, so it can never become a drag.
  void Tap(Vector2 at, int pointer = 0) {
    events().Process({pointer, at, PointerPhase::Began});
    events().Process({pointer, at, PointerPhase::Ended});
  }
  EventSystem& events() { return EventSystem::Of(scene.world); }
  std::string HitName(Vector2 at) {
    // The raycast gives null when nothing is hit; a word in its place lets a failed comparison
    // print readable text.
    GameObject* hit = scene.ui().Raycast(at);
    return hit ? hit->name() : "nothing";
  }

  test::UiTestScene scene;
  std::vector<std::string> journal;
};

TEST_F(EventSystemTest, TheTopmostElementTakesThePointer) {
  Image& back = Element("Back", {0, 0}, {400, 400});
  Element("Front", {100, 100}, {200, 200});          // later sibling: above Back
  Element("Child", {0, 0}, {50, 50}, &back.transform());  // child of Back: below Front
  Canvas& overlay = scene.world.CreateGameObject("Overlay").AddComponent<Canvas>();
  overlay.sortingOrder = 1;
  scene.Box("Popup", {250, 250}, {100, 100}, &overlay.transform()).AddComponent<Image>();
  scene.canvas.transform().SetAsLastSibling();  // hierarchy order does not beat sorting order

  // Each point is covered by a different set. (10, 10) lies in Back and Child; (110, 110) in Back
  // and Front; (260, 260) also in Popup, which wins by its canvas's sorting order; (350, 50) in
  // Back alone.
  EXPECT_EQ(HitName({10, 10}), "Child");
  EXPECT_EQ(HitName({110, 110}), "Front");
  EXPECT_EQ(HitName({260, 260}), "Popup");
  EXPECT_EQ(HitName({350, 50}), "Back");
  EXPECT_EQ(HitName({500, 500}), "nothing");
}

TEST_F(EventSystemTest, ElementsThatDoNotTakePointersLetThemThrough) {
  Element("Back", {0, 0}, {400, 400});
  Element("NoTarget", {0, 0}, {100, 100}).raycastTarget = false;
  GameObject& group = scene.Box("Group", {100, 0}, {100, 100});
  group.AddComponent<CanvasGroup>().blocksRaycasts = false;
  Element("InGroup", {0, 0}, {100, 100}, &group.transform());
  // No height, so the point (250, 0) lies on its line but not in any area.
  Element("Flat", {200, 0}, {100, 0});
  // Full size, but a scale of 0 on both axes shrinks it to nothing on screen.
  Element("Scaled", {300, 0}, {100, 100}).transform().SetLocalScale({0, 0, 1});

  // One point for each of the four elements above, in order. All of them lie within Back, so a hit
  // on Back means the pointer passed through.
  for (Vector2 at : {Vector2(50, 50), Vector2(150, 50), Vector2(250, 0), Vector2(300, 0)}) {
    EXPECT_EQ(HitName(at), "Back") << at.x;
  }
}

TEST_F(EventSystemTest, ZeroSizedElementsAreNeverHitAndCauseNoTrouble) {
  Image& flat = Element("Flat", {100, 100}, {0, 0});
  flat.gameObject().AddComponent<PointerRecorder>();
  Tap({100, 100});
  // Repeats the press with a 50 pixel move, far enough for a drag, to show that no drag starts on
  // the empty element either.
  events().Process({0, {100, 100}, PointerPhase::Began});
  events().Process({0, {150, 150}, PointerPhase::Moved});
  events().Process({0, {150, 150}, PointerPhase::Ended});
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(RectangleContainsScreenPoint(flat.rectTransform(), {100, 100}));
}

TEST_F(EventSystemTest, PressAndReleaseOnTheSameElementClicks) {
  Element("A", {0, 0}, {100, 100}).gameObject().AddComponent<PointerRecorder>();
  Element("B", {200, 0}, {100, 100}).gameObject().AddComponent<PointerRecorder>();
  Tap({50, 50});
  EXPECT_EQ(journal, (std::vector<std::string>{"A.Down", "A.Up", "A.Click"}));
  journal.clear();
  events().Process({0, {50, 50}, PointerPhase::Began});
  // A release at a new place is first treated as a move. The 200 pixels are past the threshold, so
  // a drag begins and takes one step before Up and EndDrag, and no click follows.
  events().Process({0, {250, 50}, PointerPhase::Ended});  // moved onto B first
  EXPECT_EQ(journal, (std::vector<std::string>{"A.Down", "A.BeginDrag", "A.Drag(200)", "A.Up",
                                               "A.EndDrag"}));
}

TEST_F(EventSystemTest, HandlersAreFoundUpTheHierarchy) {
  Image& panel = Element("Panel", {0, 0}, {200, 200});
  Button& button = panel.gameObject().AddComponent<Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  Element("Icon", {10, 10}, {50, 50}, &panel.transform());
  Tap({20, 20});  // on the icon, which has no handler of its own
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DragsStartPastTheThresholdAndTakeTheirEvents) {
  Element("Look", {0, 0}, {1280, 720}).gameObject().AddComponent<PointerRecorder>();
  events().Process({0, {100, 100}, PointerPhase::Began});
  events().Process({0, {105, 100}, PointerPhase::Moved});  // under the 10 pixel threshold
  // A sample without movement must not add a drag entry or start one.
  events().Process({0, {105, 100}, PointerPhase::Stationary});
  // Now 15 pixels from the press, so the drag begins. Its first delta counts from the last sample,
  // 115 - 105 = 10, not from the press.
  events().Process({0, {115, 100}, PointerPhase::Moved});
  events().Process({0, {118, 100}, PointerPhase::Moved});
  events().Process({0, {118, 100}, PointerPhase::Ended});
  // The drag handler is the pressed object too, so the press survives until the end, but
  // a drag is no click.
  EXPECT_EQ(journal, (std::vector<std::string>{"Look.Down", "Look.BeginDrag", "Look.Drag(10)",
                                               "Look.Drag(3)", "Look.Up", "Look.EndDrag"}));
}

TEST_F(EventSystemTest, ADragTakenByAParentEndsTheChildsPress) {
  Image& area = Element("Area", {0, 0}, {400, 400});
  area.gameObject().AddComponent<PointerRecorder>();
  // The button handles presses but not drags, so a drag that starts on it goes to Area. Area was
  // never the pressed object, which is why its journal has no Down or Up.
  Button& button = Element("Button", {0, 0}, {100, 100}, &area.transform())
                       .gameObject()
                       .AddComponent<Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  events().Process({0, {50, 50}, PointerPhase::Began});
  // The 30 pixels pass the threshold: Area takes the drag and the button's press is dropped, so
  // coming back cannot click.
  events().Process({0, {80, 50}, PointerPhase::Moved});
  events().Process({0, {50, 50}, PointerPhase::Ended});  // back on the button
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"Area.BeginDrag", "Area.Drag(30)", "Area.Drag(-30)",
                                               "Area.EndDrag"}));
}

TEST_F(EventSystemTest, TwoPointersPressTwoButtonsAtOnce) {
  Button& left = Element("Left", {0, 0}, {100, 100}).gameObject().AddComponent<Button>();
  Button& right = Element("Right", {200, 0}, {100, 100}).gameObject().AddComponent<Button>();
  left.onClick.AddListener([&] { journal.push_back("left"); });
  right.onClick.AddListener([&] { journal.push_back("right"); });
  events().Process({0, {50, 50}, PointerPhase::Began});
  events().Process({1, {250, 50}, PointerPhase::Began});
  // Two pixels are under the drag threshold, so the left button's press survives the move.
  events().Process({0, {52, 50}, PointerPhase::Moved});
  events().Process({1, {250, 50}, PointerPhase::Ended});
  events().Process({0, {52, 50}, PointerPhase::Ended});
  // Clicks come in order of release, and pointer 1 was lifted first.
  EXPECT_EQ(journal, (std::vector<std::string>{"right", "left"}));
}

TEST_F(EventSystemTest, CancelledPointersNeverClick) {
  Element("A", {0, 0}, {100, 100}).gameObject().AddComponent<PointerRecorder>();
  // Cancelling still sends Up, so a handler can undo its pressed state, but no Click. Pointer 4
  // shows the same when a new Began finds an old press open: Up closes it before the second Down.
  events().Process({3, {50, 50}, PointerPhase::Began});
  events().Process({3, {50, 50}, PointerPhase::Cancelled});
  events().Process({4, {50, 50}, PointerPhase::Began});
  events().Process({4, {50, 50}, PointerPhase::Began});  // the end of the first was lost
  EXPECT_EQ(journal, (std::vector<std::string>{"A.Down#3", "A.Up#3", "A.Down#4", "A.Up#4",
                                               "A.Down#4"}));
}

TEST_F(EventSystemTest, PointerOverUiWhileDownOnAnElement) {
  Element("Button", {0, 0}, {100, 100});
  events().Process({0, {50, 50}, PointerPhase::Began});
  events().Process({1, {500, 500}, PointerPhase::Began});
  EXPECT_TRUE(events().IsPointerOverUI(0));
  EXPECT_FALSE(events().IsPointerOverUI(1));
  // Leaving the element ends the "over" state even though the pointer is still down and was
  // pressed there.
  events().Process({0, {500, 500}, PointerPhase::Moved});
  EXPECT_FALSE(events().IsPointerOverUI(0));
  // Lifted right above the button, and still not over it: a pointer counts only while it is down.
  events().Process({1, {50, 50}, PointerPhase::Ended});
  EXPECT_FALSE(events().IsPointerOverUI(1));  // lifted
  EXPECT_FALSE(events().IsPointerOverUI(7));  // never seen
}

TEST_F(EventSystemTest, ATouchOnNothingGoesNowhere) {
  Element("A", {0, 0}, {100, 100}).gameObject().AddComponent<PointerRecorder>();
  Tap({600, 600});
  // The press fixes the target, and here there is none, so the later samples have nobody to go to
  // even when they land on A.
  events().Process({0, {600, 600}, PointerPhase::Began});
  events().Process({0, {50, 50}, PointerPhase::Moved});  // sliding onto an element later
  events().Process({0, {50, 50}, PointerPhase::Ended});
  EXPECT_TRUE(journal.empty());
}

TEST_F(EventSystemTest, PositionsThatAreNotNumbersAreIgnored) {
  test::LogCapture log;
  Element("A", {0, 0}, {100, 100}).gameObject().AddComponent<PointerRecorder>();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // One bad coordinate is enough to drop the whole sample, although y lies inside A. No Down may
  // be sent for it.
  events().Process({0, {nan, 50}, PointerPhase::Began});
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Pointer 0 at a position that is not a number was ignored."));
}

TEST_F(EventSystemTest, LayoutIsFreshAtTheStartOfEveryFrame) {
  Image& image = Element("Moving", {0, 0}, {100, 100});
  image.gameObject().AddComponent<PointerRecorder>();
  // Gives the image its first place on screen, which the next hit test still goes by.
  scene.world.Step(1.0 / 60);
  image.rectTransform().anchoredPosition = {500, 500};
  EXPECT_EQ(HitName({50, 50}), "Moving");  // still where the last layout put it
  // The step lays the UI out again, so only now does the new anchored position count: the old spot
  // is empty and the new one is hit.
  scene.world.Step(1.0 / 60);
  EXPECT_EQ(HitName({50, 50}), "nothing");
  EXPECT_EQ(HitName({550, 550}), "Moving");
}

TEST_F(EventSystemTest, ElementsDisabledSinceTheLastLayoutAreNotHit) {
  Image& image = Element("Panel", {0, 0}, {100, 100});
  scene.world.Step(1.0 / 60);
  // No step follows before the check, so whether an object is active must be looked up during the
  // hit test and not taken from the last layout.
  image.gameObject().SetActive(false);
  EXPECT_EQ(HitName({50, 50}), "nothing");
  // Made active again first, so that the final miss can only come from the destruction.
  image.gameObject().SetActive(true);
  scene.world.Destroy(image.gameObject());
  scene.world.Step(1.0 / 60);
  EXPECT_EQ(HitName({50, 50}), "nothing");
}

}  // namespace
}  // namespace engine
