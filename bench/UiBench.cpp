// The interface's share of a frame: laying out a screen of 500 elements and finding the
// element under two fingers.
#include <benchmark/benchmark.h>

#include <string>

#include "Targets.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;

// The returned reference lets the caller add a component in the same expression, as the portrait,
// label and icons do.
GameObject& Element(World& world, const char* name, Transform& parent, Vector2 size) {
  GameObject& object = world.CreateGameObject(name, &parent);
  RectTransformOf(object).sizeDelta = size;
  return object;
}

// 20 panels in a grid, each a column of 4 rows, each row an image, a label, a button and
// two icons: 20 x (1 + 4 x 6) = 500 elements.
void BuildScreen(World& world) {
  Canvas& canvas = world.CreateGameObject("Canvas").AddComponent<Canvas>();
  for (int p = 0; p < 20; ++p) {
    GameObject& panel = Element(world, "Panel", canvas.transform(), {250, 170});
    // The remainder gives the column and the integer quotient the row, five panels to a row. Steps
    // of 256 and 176 leave 6 units between panels of 250 by 170, and the offsets centre the grid:
    // panel 0 sits at (-512, -264), panel 7 at (0, -88) and panel 19 at (512, 264).
    RectTransformOf(panel).anchoredPosition = {float(p % 5) * 256 - 512, float(p / 5) * 176 - 264};
    panel.AddComponent<Image>();
    VerticalLayoutGroup& column = panel.AddComponent<VerticalLayoutGroup>();
    // Four rows of 38 with three gaps of 4 take 164 of the panel's 170.
    column.spacing = 4;
    column.childControlWidth = true;
    column.childForceExpandWidth = true;
    for (int r = 0; r < 4; ++r) {
      GameObject& row = Element(world, "Row", panel.transform(), {250, 38});
      row.AddComponent<Image>();
      HorizontalLayoutGroup& line = row.AddComponent<HorizontalLayoutGroup>();
      // The five children are 238 wide in all and the four gaps add 8, so a row fills 246 of its
      // 250.
      line.spacing = 2;
      line.childControlWidth = true;
      line.childAlignment = TextAnchor::MiddleLeft;
      Element(world, "Portrait", row.transform(), {38, 38}).AddComponent<Image>();
      Element(world, "Label", row.transform(), {100, 30}).AddComponent<Text>().text =
          "Pizza: " + std::to_string(r + 1) + "/" + std::to_string(r);
      GameObject& claim = Element(world, "Claim", row.transform(), {60, 30});
      claim.AddComponent<Image>();
      claim.AddComponent<Button>();
      Element(world, "Icon", row.transform(), {20, 20}).AddComponent<Image>();
      Element(world, "Icon", row.transform(), {20, 20}).AddComponent<Image>();
    }
  }
}

void BM_LayoutAndHitTestFiveHundredElements(benchmark::State& state) {
  World world;
  BuildScreen(world);
  UiSystem& ui = UiSystem::Of(world);
  // Laid out once before timing, so the first layout of a new screen is not in the figure.
  ui.LayoutNow();
  for (auto _ : state) {
    ui.LayoutNow();
    // Keeps the result in use; otherwise the compiler could drop a hit test nobody reads.
    benchmark::DoNotOptimize(ui.Raycast({300, 200}));
    benchmark::DoNotOptimize(ui.Raycast({1000, 600}));
  }
  state.counters["elements"] = double(ui.drawList().size());
  // 100 us covers one layout and both hit tests together.
  bench::SetTargetTime(state, 100'000);
}
BENCHMARK(BM_LayoutAndHitTestFiveHundredElements)->Unit(benchmark::kMicrosecond);

}  // namespace
