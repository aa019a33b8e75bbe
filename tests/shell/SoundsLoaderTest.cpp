/*
 * Checks that a SoundsLoader publishes its clips to the static GameSounds slots once per run. The
 * table kPublished pairs a slot with the loader field behind it, and both the fixture and the
 * tests loop over it. BuildLoader names the clips after their fields with a prefix, so the name
 * found in a slot tells which loader put it there. The slots and isLoaded belong to the process
 * and not to a world, which is why a second loader, a scene load and a destroyed world are tried
 * in turn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/console/FieldPrinter.h"
#include "shell/GameSounds.h"
#include "shell/SoundTestWorld.h"
#include "shell/SoundsLoader.h"

namespace game {
namespace {

using test::Clip;
using test::kFrame;

// A published slot and the loader field that fills it.
struct PublishedSlot {
  const char* name;
  // A pointer to member picks the field without a loader at hand, so one row serves whichever
  // loader a test builds.
  SoundClip SoundsLoader::*field;
  // Holds the slot's address, so a check reads what the slot contains at that moment, not when the
  // table was built.
  const SoundClip* slot;
};

// The name must match the field's spelling exactly, since the inspection test builds its expected
// lines from it. A slot without a row here is skipped by the loops below.
const PublishedSlot kPublished[] = {
    {"mainMenuMusic", &SoundsLoader::mainMenuMusic, &GameSounds::mainMenuMusic},
    {"gameplayMusic", &SoundsLoader::gameplayMusic, &GameSounds::gameplayMusic},
    {"buttonClick", &SoundsLoader::buttonClick, &GameSounds::buttonClick},
    {"buttonBack", &SoundsLoader::buttonBack, &GameSounds::buttonBack},
    {"doorOpen", &SoundsLoader::doorOpen, &GameSounds::doorOpen},
    {"doorClosed", &SoundsLoader::doorClosed, &GameSounds::doorClosed},
    {"HorrerHit", &SoundsLoader::HorrerHit, &GameSounds::HorrerHit},
    {"IWantPizza", &SoundsLoader::IWantPizza, &GameSounds::IWantPizza},
    {"MicrowaveOpenClosed", &SoundsLoader::MicrowaveOpenClosed, &GameSounds::MicrowaveOpenClosed},
    {"MicrowaveSound", &SoundsLoader::MicrowaveSound, &GameSounds::MicrowaveSound},
    {"MicrowaveTimerSound", &SoundsLoader::MicrowaveTimerSound, &GameSounds::MicrowaveTimerSound},
    {"startingCutScene", &SoundsLoader::startingCutScene, &GameSounds::startingCutScene},
    {"notSelected", &SoundsLoader::notSelected, &GameSounds::notSelected},
    {"shutter", &SoundsLoader::shutter, &GameSounds::shutter},
    {"task", &SoundsLoader::task, &GameSounds::task},
    {"panel", &SoundsLoader::panel, &GameSounds::panel},
};

class SoundsLoaderTest : public ::testing::Test, protected test::SoundTestWorld {
 protected:
  // A loader as a scene holds one, each clip named `prefix` + its field's name.
  SoundsLoader& BuildLoader(engine::World& in, const std::string& objectName,
                            const std::string& prefix) {
    engine::ObjectBuilder builder(in, objectName);
    // The clips are set inside this callback because the loader has already published when
    // BuildLoader returns: the tests read the slots without stepping a frame.
    builder.Add<SoundsLoader>([&](SoundsLoader& loader) {
      for (const PublishedSlot& published : kPublished) {
        loader.*published.field = Clip(prefix + published.name, 0.1);
      }
      // Has no row in the table, so it is filled by hand for the inspection test.
      loader.win = Clip(prefix + "win", 0.1);
    });
    return *builder.Finish().GetComponent<SoundsLoader>();
  }
};

// Reads static state, so it passes only if loads made earlier in the same process have been
// undone.
TEST_F(SoundsLoaderTest, EverySlotIsEmptyBeforeAnyLoaderRan) {
  EXPECT_FALSE(SoundsLoader::isLoaded);
  for (const PublishedSlot& published : kPublished) {
    EXPECT_EQ(*published.slot, nullptr) << published.name;
  }
}

TEST_F(SoundsLoaderTest, TheFirstLoaderPublishesEachClipInTheSlotOfItsName) {
  SoundsLoader& loader = BuildLoader(world, "SoundsLoader", "");
  EXPECT_TRUE(SoundsLoader::isLoaded);
  for (const PublishedSlot& published : kPublished) {
    // Must be an ASSERT, as the next line dereferences the slot.
    ASSERT_NE(*published.slot, nullptr) << published.name;
    EXPECT_EQ((*published.slot)->name(), published.name);
    // Another clip could carry the same name, so the slot is also compared with the loader's own
    // field.
    EXPECT_EQ(*published.slot, loader.*published.field);
  }
}

TEST_F(SoundsLoaderTest, ALaterLoaderDestroysItselfAndTheFirstClipsStay) {
  // With the prefix, a slot overwritten by this loader would read "shop.doorOpen" instead of
  // "doorOpen" and fail the name check.
  world.scenes().Register(
      "Shop", [this](engine::World& shop) { BuildLoader(shop, "ShopSoundsLoader", "shop."); });
  // Held as a Ref because the test asks later whether the loader still exists.
  const engine::Ref<SoundsLoader> first(BuildLoader(world, "SoundsLoader", ""));

  world.scenes().LoadScene("Shop");
  world.Step(kFrame);
  world.Step(kFrame);

  EXPECT_TRUE(first) << "the first loader outlives the scene load";
  EXPECT_EQ(world.Find("ShopSoundsLoader", true), nullptr);
  for (const PublishedSlot& published : kPublished) {
    ASSERT_NE(*published.slot, nullptr);
    EXPECT_EQ((*published.slot)->name(), published.name) << "kept the first loader's clip";
  }
}

TEST_F(SoundsLoaderTest, TheTablesOutliveTheWorldOfTheirLoader) {
  {
    // This world ends with the inner block, before the slots are read.
    engine::World earlier;
    BuildLoader(earlier, "SoundsLoader", "");
  }
  ASSERT_NE(GameSounds::doorOpen, nullptr);
  EXPECT_EQ(GameSounds::doorOpen->name(), "doorOpen");

  // The flag is still set from the earlier world, so "again.doorOpen" must not appear.
  BuildLoader(world, "SoundsLoader", "again.");
  EXPECT_EQ(GameSounds::doorOpen->name(), "doorOpen") << "loaded once per run";
}

TEST_F(SoundsLoaderTest, ResetForTestsStartsTheRunAgain) {
  BuildLoader(world, "SoundsLoader", "");
  SoundsLoader::ResetForTests();
  EXPECT_FALSE(SoundsLoader::isLoaded);
  for (const PublishedSlot& published : kPublished) {
    EXPECT_EQ(*published.slot, nullptr) << published.name;
  }
}

TEST_F(SoundsLoaderTest, InspectNamesTheClipOfEveryField) {
  SoundsLoader& loader = BuildLoader(world, "SoundsLoader", "");
  const auto lines = engine::InspectObject(loader.gameObject());
  // The three fields that BuildLoader leaves unset are expected as empty quotes.
  std::vector<std::string> expected = {"SoundsLoader.isLoaded = true", "SoundsLoader.win = \"win\"",
                                       "SoundsLoader.lose = \"\"", "SoundsLoader.cutScene = \"\"",
                                       "SoundsLoader.startCutScene = \"\""};
  for (const PublishedSlot& published : kPublished) {
    expected.push_back(std::string("SoundsLoader.") + published.name + " = \"" + published.name +
                       "\"");
  }
  // Looks for each line anywhere in the result, so neither the order nor additional lines matter.
  for (const std::string& line : expected) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  }
}

}  // namespace
}  // namespace game
