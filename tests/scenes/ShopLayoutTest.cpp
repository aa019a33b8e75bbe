#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "customers/orderdata.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "guidance/ClearOfPanels.h"
#include "guidance/TutorialArrow.h"
#include "scenes/ShopTestWorld.h"
#include "scenes/TextOverflow.h"
#include "shell/ComfortSettings.h"
#include "shell/Subtitles.h"

namespace scenes::test {
namespace {

struct Window {
  const char* name;
  int width;
  int height;
};

const Window kWindows[] = {
    {"16:9", 1280, 720},         {"4:3 small", 800, 600},     {"4:3", 1024, 768},
    {"21:9", 2560, 1080},        {"21:9 short", 1680, 720},   {"phone upright", 390, 844},
    {"tall 720p", 720, 1280},    {"5:4", 1280, 1024},         {"square", 800, 800},
};

// Laid out on the monitor's casing and the camera's picture on purpose: the panels sit on them.
const std::vector<std::string> kBackdrops = {"CameraCasing", "CameraFeed"};
// About 12 pixels: the smallest text that still reads on a phone.
constexpr float kSmallestReadablePixels = 11.5f;

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

struct Panel {
  std::string name;
  engine::Rect rect;
};

// A window and a text-size step.
using Layout = std::tuple<Window, int>;

// The shop's whole screen at once: every panel that can show while the player works the
// kitchen, or while they watch the security cameras. One shop serves every window and text size.
class ShopLayoutTest : public ::testing::TestWithParam<Layout> {
 protected:
  static void SetUpTestSuite() {
    shop = new ShopWorld();
    ShowFourOrders();
    SetActive({"DoubleRewardButton", "SkipOvenButton", "AdCountdown", "TaskButton", "PickButton", "DropButton",
               "AdIcon", "HeldItem", "MyPan", "SubtitleBox"},
              true);
    shop->world.Find("SubtitleText", true)->GetComponent<engine::Text>()->text = "I want pizza!";
  }
  static void TearDownTestSuite() {
    delete shop;
    shop = nullptr;
  }

  void TearDown() override { WatchCameras(false); }

  static void ShowFourOrders() {
    engine::GameObject& row = *shop->world.Find("OrderPanels", true);
    auto* prefab = shop->world.Find("orderdata", true)->GetComponent<game::orderdata>();
    for (int i = 0; i < 4; ++i) {
      game::orderdata& order = shop->world.Instantiate(*prefab, &row.transform());
      order.pizzaText->text = "Pizza: 0/2";
      order.SodaText->text = "Soda: 0/1";
      order.gameObject().SetActive(true);
    }
  }

  static void SetActive(const std::vector<std::string>& names, bool active) {
    for (const std::string& name : names) shop->world.Find(name, true)->SetActive(active);
  }

  static void WatchCameras(bool on) {
    SetActive({"CameraPanel"}, on);
    SetActive({"PlayerControls"}, !on);
  }

  // Lays the screen out as a window of that size shows it at the text size, the frame after
  // the resize.
  static engine::UiSystem& LayOut(const Layout& layout) {
    const auto& [window, textStep] = layout;
    game::StoreTextSizeStep(shop->prefs, textStep);
    engine::UiSystem& ui = engine::UiSystem::Of(shop->world);
    ui.SetScreenSize(window.width, window.height);
    shop->Frames(1);
    ui.LayoutNow();
    return ui;
  }

  // The elements that draw something of their own, straight on the canvas or in a holder
  // that draws nothing (the player's controls, the camera view, the row of orders).
  static void CollectPanels(engine::Transform& parent, std::vector<Panel>& panels) {
    for (engine::Transform* child : parent.children()) {
      engine::GameObject& object = child->gameObject();
      engine::RectTransform* rect = engine::FindRectTransform(object);
      if (!object.activeInHierarchy() || !rect) continue;
      if (std::find(kBackdrops.begin(), kBackdrops.end(), object.name()) != kBackdrops.end()) continue;
      if (rect->parts().graphic) {
        panels.push_back({object.name(), rect->screenRect()});
      } else {
        CollectPanels(*child, panels);
      }
    }
  }

  static std::vector<Panel> VisiblePanels() {
    std::vector<Panel> panels;
    CollectPanels(shop->Object("Interface").transform(), panels);
    return panels;
  }

  static std::string Overlapping(const std::vector<Panel>& panels) {
    std::string pairs;
    for (std::size_t a = 0; a < panels.size(); ++a) {
      for (std::size_t b = a + 1; b < panels.size(); ++b) {
        if (Overlap(panels[a].rect, panels[b].rect)) pairs += "\n  " + panels[a].name + " and " + panels[b].name;
      }
    }
    return pairs;
  }

  static std::string OffScreen(const std::vector<Panel>& panels, const engine::Screen& screen) {
    std::string names;
    for (const Panel& panel : panels) {
      const engine::Rect& r = panel.rect;
      const bool inside = r.xMin() >= 0 && r.yMin() >= 0 && r.xMax() <= float(screen.width) + 0.01f &&
                          r.yMax() <= float(screen.height) + 0.01f;
      if (!inside) names += " " + panel.name;
    }
    return names;
  }

  static std::string TooSmallToRead() {
    std::string names;
    for (const engine::Text* text : shop->world.FindObjectsOfType<engine::Text>()) {
      const engine::RectTransform& rect = *engine::FindRectTransform(text->gameObject());
      if (!rect.isLaidOut() || text->text.empty() || !(rect.rect().height > 0)) continue;
      const float pixels = float(text->scaledFontSize()) * rect.screenRect().height / rect.rect().height;
      if (pixels < kSmallestReadablePixels) names += " " + text->gameObject().name();
    }
    return names;
  }

  void ExpectEverythingApartAndReadable(const char* view) {
    const auto& [window, textStep] = GetParam();
    const engine::UiSystem& ui = LayOut(GetParam());
    const std::vector<Panel> panels = VisiblePanels();
    const std::string where = std::string(view) + " of a " + window.name + " window at text step " +
                              std::to_string(textStep);
    EXPECT_EQ(Overlapping(panels), "") << where << " overlaps:";
    EXPECT_EQ(OffScreen(panels, ui.screen()), "") << where << " leaves the window with";
    EXPECT_EQ(TooSmallToRead(), "") << where << " has text under 12 px in";
    EXPECT_EQ(TextsOutsideTheirRectangles(shop->world), "") << where << " has text outside its rectangle in";
  }

  static inline ShopWorld* shop = nullptr;
};

TEST_P(ShopLayoutTest, TheKitchenViewKeepsEveryPanelApartInTheWindow) {
  ExpectEverythingApartAndReadable("the kitchen view");
}

TEST_P(ShopLayoutTest, TheCameraViewKeepsEveryPanelApartInTheWindow) {
  WatchCameras(true);
  ExpectEverythingApartAndReadable("the camera view");
}

// As long a line as the tutorial speaks: it wraps inside the box, in type small enough to
// stay in it and large enough to read, and the box covers nothing.
TEST_P(ShopLayoutTest, ALongSpokenLineWrapsInsideItsBox) {
  auto* subtitles = shop->world.Find("Subtitles", true)->GetComponent<game::Subtitles>();
  subtitles->Show("Check the shop on the security monitor, flip through all the cameras, then click EXIT.", 3);
  LayOut(GetParam());
  shop->Frames(1);
  const engine::Text& line = *subtitles->line;
  const engine::RectTransform& rect = *engine::FindRectTransform(line.gameObject());
  EXPECT_GE(line.Lines().size(), 2u);
  EXPECT_LE(line.preferredHeight(), rect.rect().height) << "font size " << line.scaledFontSize();
  ExpectEverythingApartAndReadable("a long spoken line");
  subtitles->Show("I want pizza!", 3);
  shop->Frames(1);
  EXPECT_EQ(subtitles->line->fontSize, subtitles->largestFontSize) << "a short line in the full size";
}

INSTANTIATE_TEST_SUITE_P(WindowsAndTextSizes, ShopLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(kWindows), ::testing::Range(0, int(game::kTextScales.size()))),
                         [](const ::testing::TestParamInfo<Layout>& info) {
                           const Window& window = std::get<Window>(info.param);
                           return std::to_string(window.width) + "x" + std::to_string(window.height) + "_text" +
                                  std::to_string(std::get<int>(info.param));
                         });

// Switching the text size grows the type at once where its panel has room, and only as far
// as it fits where the panel is full.
TEST(ShopTextSizeTest, TheTypeGrowsWhereItsPanelHasRoomAndStaysInsideWhereItHasNot) {
  ShopWorld shop;
  const auto typeOf = [&shop](const char* name) {
    return shop.world.Find(name, true)->GetComponent<engine::Text>()->scaledFontSize();
  };
  const int tutorial = typeOf("TutorialText");
  const int coins = typeOf("CoinText");
  const int ovenCaption = typeOf("OvenTimerCaption");
  game::StoreTextSizeStep(shop.prefs, 2);
  shop.Frames(2);
  engine::UiSystem::Of(shop.world).LayoutNow();
  EXPECT_EQ(typeOf("CoinText"), std::lround(float(coins) * game::kTextScales[2]));
  EXPECT_GT(typeOf("TutorialText"), tutorial);
  EXPECT_GE(typeOf("OvenTimerCaption"), ovenCaption);
  EXPECT_EQ(TextsOutsideTheirRectangles(shop.world), "");
  game::StoreTextSizeStep(shop.prefs, 0);
  shop.Frames(2);
  EXPECT_EQ(typeOf("TutorialText"), tutorial) << "back to 100%";
  EXPECT_EQ(typeOf("CoinText"), coins);
  EXPECT_EQ(typeOf("OvenTimerCaption"), ovenCaption);
}

// The helper's arrow is a copy made when the helper wakes: its guard must watch the copy.
TEST(ShopArrowsTest, EveryFloatingArrowKeepsClearOfTheScreensPanels) {
  ShopWorld shop;
  const auto sprites = shop.world.FindObjectsOfType<engine::SpriteRenderer>(true);
  ASSERT_GE(sprites.size(), 3u);
  for (const engine::SpriteRenderer* sprite : sprites) {
    const auto* guard = sprite->gameObject().GetComponent<game::ClearOfPanels>();
    ASSERT_NE(guard, nullptr) << sprite->gameObject().Path();
    EXPECT_EQ(guard->sprite.Get(), sprite) << sprite->gameObject().Path();
    EXPECT_EQ(guard->view.Get(), engine::Camera::main(shop.world)) << sprite->gameObject().Path();
    EXPECT_GE(guard->panels.size(), 10u) << sprite->gameObject().Path();
  }
}

TEST(ShopArrowsTest, TheTutorialArrowHidesWhileTheMessageBoxIsOverIt) {
  ShopWorld shop;
  auto& guard = *shop.Object("TutorialArrow").GetComponent<game::ClearOfPanels>();
  engine::Rect onScreen;
  ASSERT_TRUE(guard.ScreenRect(*guard.view, onScreen));
  // The message box hangs from the top-left corner of a 1280 x 720 canvas, one unit a pixel.
  engine::GameObject& box = shop.Object("TutorialPanel");
  engine::RectTransform& rect = *engine::FindRectTransform(box);
  rect.anchoredPosition = {onScreen.center().x - rect.sizeDelta.x / 2,
                           onScreen.center().y + rect.sizeDelta.y / 2 - 720};
  shop.Frames(2);
  EXPECT_TRUE(guard.blocked());
  EXPECT_EQ(guard.sprite->color.a, 0);

  box.SetActive(false);
  shop.Frames(2);
  EXPECT_FALSE(guard.blocked());
  EXPECT_EQ(guard.sprite->color.a, 1);  // the arrow's own colour is opaque
}

// The word at the end of the tutorial sits where the message box does: it must be gone
// before the first idle hint brings the box back.
TEST(ShopTutorialHintTest, TheClosingWordGoesBeforeAnIdleHintCanShowTheMessageBox) {
  ShopWorld shop;
  const float idleHintDelay = shop.Object("TutorialArrow").GetComponent<game::TutorialArrow>()->autoHintDelay;
  engine::GameObject& word = *shop.world.Find("TutorialHint", true);
  word.SetActive(true);
  shop.Seconds(idleHintDelay - 0.5);
  EXPECT_FALSE(word.activeSelf());
}

}  // namespace
}  // namespace scenes::test
