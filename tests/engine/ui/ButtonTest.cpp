/*
 * Covers a button's click event: the order its listeners run in, how they are removed, what
 * happens when they change during a click or their object is gone, and which states let a press
 * through. Tests call Press directly, so no pointer handling is involved. Listeners mostly append
 * to one journal that is compared as a whole, which catches a missing call, an extra one and a
 * wrong order alike. Persistent listeners survive RemoveAllListeners and are carried into copies
 * of the object, while runtime ones are not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

// A scene object whose members serve as listeners; it writes what ran.
class Panel : public Behaviour {
 public:
  // Has to be set before a listener runs, as the members write through it unchecked.
  std::vector<std::string>* journal = nullptr;
  // The name is read when the listener runs, so an object renamed after binding shows up under its
  // new name.
  void Open() { journal->push_back(name() + ".Open"); }
  void Close() { journal->push_back(name() + ".Close"); }
  void Claim(int day) { journal->push_back(name() + ".Claim(" + std::to_string(day) + ")"); }
};

class ButtonTest : public ::testing::Test {
 protected:
  ButtonTest()
      : button(scene.BoxWith<Button>("Button", {0, 0}, {100, 100})),
        panel(scene.world.CreateGameObject("Panel").AddComponent<Panel>()) {
    panel.journal = &journal;
  }
  std::function<void()> Note(std::string what) {
    // The text is copied into the listener but the journal is reached through the fixture, so the
    // fixture must outlive the button's listeners.
    return [this, what] { journal.push_back(what); };
  }

  // Must stay declared before button and panel: members are initialised in this order, and both
  // references are made from the scene.
  test::UiTestScene scene;
  Button& button;
  Panel& panel;
  std::vector<std::string> journal;
};

TEST_F(ButtonTest, PersistentListenersRunFirstThenRuntimeOnesInOrder) {
  button.onClick.AddListener(Note("runtime 1"));
  button.onClick.AddPersistentListener(panel, &Panel::Open);
  button.onClick.AddListener(Note("runtime 2"));
  // A lambda lets the listener carry a fixed argument, here day 3, which a bare pointer to Claim
  // could not.
  button.onClick.AddPersistentListener<Panel>(panel, [](Panel& p) { p.Claim(3); });
  button.Press();
  EXPECT_EQ(journal, (std::vector<std::string>{"Panel.Open", "Panel.Claim(3)", "runtime 1",
                                               "runtime 2"}));
}

TEST_F(ButtonTest, RemoveAllListenersLeavesThePersistentOnes) {
  button.onClick.AddPersistentListener(panel, &Panel::Open);
  button.onClick.AddListener(Note("runtime"));
  button.onClick.RemoveAllListeners();
  button.Press();
  EXPECT_EQ(journal, std::vector<std::string>{"Panel.Open"});
  // The count covers persistent listeners only, and the removal left the one there was.
  EXPECT_EQ(button.onClick.GetPersistentEventCount(), 1);
}

TEST_F(ButtonTest, RemoveListenerByTokenOrByMember) {
  // A plain function has no object and member to be named by, so the token is kept to remove it
  // later.
  const SubscriptionToken first = button.onClick.AddListener(Note("first"));
  button.onClick.AddListener(panel, &Panel::Open);
  button.onClick.AddListener(panel, &Panel::Close);
  button.onClick.AddListener(panel, &Panel::Open);  // added twice: removal takes both
  button.onClick.RemoveListener(first);
  button.onClick.RemoveListener(panel, &Panel::Open);
  button.Press();
  EXPECT_EQ(journal, std::vector<std::string>{"Panel.Close"});
}

TEST_F(ButtonTest, ListenersChangedDuringAClickTakeEffectAtOnceOrNextTime) {
  // The first listener rebinds the button as an aimed item would: the one it removes does
  // not run, the one it adds runs from the next click on.
  button.onClick.AddListener([this] {
    journal.push_back("rebind");
    // This removes the running listener too. It still uses its captured pointer on the next line,
    // so the event must keep it alive until it returns.
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener(Note("new"));
  });
  button.onClick.AddListener(Note("old"));
  button.Press();
  // Only "new" is left by now. The first click added "rebind" alone, so the journal holds one
  // entry per click.
  button.Press();
  EXPECT_EQ(journal, (std::vector<std::string>{"rebind", "new"}));
}

TEST_F(ButtonTest, ListenersOfDestroyedObjectsAreSkipped) {
  button.onClick.AddListener(panel, &Panel::Open);
  button.onClick.AddPersistentListener(panel, &Panel::Close);
  scene.world.Destroy(panel.gameObject());
  // Destroyed objects go at the end of a frame, so one step has to pass. The panel reference must
  // not be used after this.
  scene.world.Step(1.0 / 60);
  button.Press();
  EXPECT_TRUE(journal.empty());
}

TEST(ButtonInteractionTest, ClicksNeedAnActiveInteractableButton) {
  struct Case {
    const char* what;
    // In the order of the columns below. Neighbouring bools can be swapped without a compile
    // error, so check the order when adding a row.
    bool buttonInteractable, groupInteractable, groupEnabled, active, enabled, ignoreParents;
    bool fires;
  };
  const Case cases[] = {
      {"plain", true, true, true, true, true, false, true},
      {"button not interactable", false, true, true, true, true, false, false},
      {"group not interactable", true, false, true, true, true, false, false},
      {"disabled group does not count", true, false, false, true, true, false, true},
      {"inner group ignores the outer one", true, false, true, true, true, true, true},
      {"inactive object", true, true, true, false, true, false, false},
      {"disabled button", true, true, true, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new scene for each row, so that a disabled or inactive object from one case cannot affect
    // the next.
    test::UiTestScene scene;
    GameObject& outer = scene.Box("Outer", {0, 0}, {200, 200});
    CanvasGroup& outerGroup = outer.AddComponent<CanvasGroup>();
    GameObject& inner = scene.Box("Inner", {0, 0}, {100, 100}, &outer.transform());
    Button& button = scene.BoxWith<Button>("Button", {0, 0}, {50, 50}, &inner.transform());
    // Only this row puts a group on the inner object. It stops the outer group, which is not
    // interactable here, from reaching the button.
    if (c.ignoreParents) inner.AddComponent<CanvasGroup>().ignoreParentGroups = true;
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    button.interactable = c.buttonInteractable;
    outerGroup.interactable = c.groupInteractable;
    outerGroup.SetEnabled(c.groupEnabled);
    button.gameObject().SetActive(c.active);
    button.SetEnabled(c.enabled);
    button.Press();
    EXPECT_EQ(clicks, c.fires ? 1 : 0);
  }
}

TEST_F(ButtonTest, CopiesKeepPersistentListenersPointedAtTheirOwnCopies) {
  GameObject& slot = scene.Box("Slot", {0, 0}, {100, 100});
  Panel& slotPanel = slot.AddComponent<Panel>();
  slotPanel.journal = &journal;
  Button& slotButton = scene.BoxWith<Button>("Claim", {0, 0}, {50, 50}, &slot.transform());
  slotButton.onClick.AddPersistentListener(slotPanel, &Panel::Open);  // inside the copy
  slotButton.onClick.AddPersistentListener(panel, &Panel::Close);     // outside it
  slotButton.onClick.AddListener(Note("runtime"));                    // not copied

  // Copying redirects a listener whose target lies inside the slot to the copied target and leaves
  // one that points outside as it was. The copied panel must keep the journal pointer as well, or
  // its entry could not arrive here.
  GameObject& copy = scene.world.Instantiate(slot, &scene.canvas.transform());
  // Renamed before the press, so the journal can tell the copy's panel from the original, which
  // would write "Slot.Open".
  copy.SetName("Copy");
  copy.transform().GetChild(0)->gameObject().GetComponent<Button>()->Press();
  EXPECT_EQ(journal, (std::vector<std::string>{"Copy.Open", "Panel.Close"}));
}

}  // namespace
}  // namespace engine
