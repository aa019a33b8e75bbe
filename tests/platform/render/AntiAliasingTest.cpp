#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "platform/render/GlRenderDevice.h"
#include "platform/render/OffscreenFrame.h"

namespace {

using namespace engine;

// Sets the preference every frame, as the pause menu would once the player picks a row.
class PreferenceFlip : public Behaviour {
 public:
  PlayerPrefs* prefs = nullptr;
  int value = 0;
  void Update() override { prefs->SetInt(platform::kAntiAliasingKey, value); }
};

// A white box turned across the view on black: its edges are stairs of pixels, or
// blended where smoothing is on.
void BuildTurnedBox(World& world) {
  GameObject& camera = world.CreateGameObject("MainCamera");
  camera.SetTag("MainCamera");
  camera.AddComponent<Camera>();
  GameObject& box = world.CreateGameObject("Box");
  box.transform().SetLocalPosition({0, 0, 4});
  box.transform().SetLocalEulerAngles({0, 0, 27});
  box.transform().SetLocalScale({1.5f, 1.5f, 0.1f});
  auto& mesh = box.AddComponent<MeshRenderer>();
  mesh.material.color = Color::Black();
  mesh.material.emission = Color::White();
}

// Pixels neither of the night behind nor of the box: the blend along the edges.
int BlendedPixels(const platform::Picture& picture) {
  int count = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const int green = int((picture.At(x, y) >> 16) & 0xFF);
      count += green > 40 && green < 215;
    }
  }
  return count;
}

TEST(AntiAliasingTest, TheEdgesAreSmoothedUnlessThePreferenceSaysOff) {
  struct Case {
    const char* name;
    std::optional<int> stored;  // none: the renderer has no preferences at all
    std::optional<int> setWhileRunning;
    bool smoothed;
  };
  const Case cases[] = {
      {"no preferences", std::nullopt, std::nullopt, true},
      {"no key yet", std::nullopt, std::nullopt, true},
      {"on", 1, std::nullopt, true},
      {"off", 0, std::nullopt, false},
      {"turned off while running", 1, 0, false},
      {"turned on while running", 0, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool withPrefs = std::string(c.name) != "no preferences";
    const test::OffscreenFrame frame = test::RenderOffscreenWith(
        [&c, withPrefs](World& world, platform::GlRenderDevice& device) {
          BuildTurnedBox(world);
          if (!withPrefs) return;
          // The drawing process ends without tearing down, so these live as long as it.
          auto* prefs = new PlayerPrefs(*new MemoryPrefsStore());
          if (c.stored) prefs->SetInt(platform::kAntiAliasingKey, *c.stored);
          device.ReadPreferencesFrom(prefs);
          if (c.setWhileRunning) {
            auto& flip = world.CreateGameObject("Flip").AddComponent<PreferenceFlip>();
            flip.prefs = prefs;
            flip.value = *c.setWhileRunning;
          }
        },
        2, 320, 240);
    ASSERT_EQ(frame.error, "");
    const int blended = BlendedPixels(frame.picture);
    if (c.smoothed) EXPECT_GT(blended, 60) << "the box's four edges blend into the night";
    else EXPECT_LT(blended, 12) << "hard stairs: only the box's white and the night";
  }
}

// Whether the picture changes colour within `reach` pixels of (x, y).
bool NearAnEdge(const platform::Picture& picture, int x, int y, int reach) {
  const std::uint32_t here = picture.At(x, y);
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const int nx = x + dx, ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= picture.width || ny >= picture.height) continue;
      if (picture.At(nx, ny) != here) return true;
    }
  }
  return false;
}

// The smoothed frame is the hard one but for the pixels along the edges: the box's face
// and the night around it come through the pass exactly as drawn.
TEST(AntiAliasingTest, OnlyThePixelsByAnEdgeChange) {
  const auto render = [](int antiAliasing) {
    return test::RenderOffscreenWith(
        [antiAliasing](World& world, platform::GlRenderDevice& device) {
          BuildTurnedBox(world);
          auto* prefs = new PlayerPrefs(*new MemoryPrefsStore());
          prefs->SetInt(platform::kAntiAliasingKey, antiAliasing);
          device.ReadPreferencesFrom(prefs);
        },
        2, 320, 240);
  };
  const test::OffscreenFrame hard = render(0);
  const test::OffscreenFrame smooth = render(1);
  ASSERT_EQ(hard.error, "");
  ASSERT_EQ(smooth.error, "");
  int changed = 0;
  int awayFromEdges = 0;
  for (int y = 0; y < hard.picture.height; ++y) {
    for (int x = 0; x < hard.picture.width; ++x) {
      if (hard.picture.At(x, y) == smooth.picture.At(x, y)) continue;
      ++changed;
      awayFromEdges += !NearAnEdge(hard.picture, x, y, 1);
    }
  }
  EXPECT_GT(changed, 60);
  EXPECT_EQ(awayFromEdges, 0);
}

}  // namespace
