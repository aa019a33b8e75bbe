/*
 * Pairs each named sound with the recipe and length that make it, and passes the set on to the
 * loader. MakeGameClips fills the struct through Deferred, which fixes a clip's name and frame
 * count but leaves the recipe to run later; All and GiveClipsTo then hand out those same clips. A
 * new clip has to be added by hand to the struct, to All, to MakeGameClips and to GiveClipsTo, as
 * nothing here ties the four lists together.
 */
#include "scenes/sounds/GameClips.h"

#include "scenes/sounds/Recipes.h"
#include "scenes/sounds/Synth.h"
#include "shell/SoundsLoader.h"

namespace scenes {

// The names are views of string literals, so they stay valid after this object is gone.
std::vector<std::pair<std::string_view, game::SoundClip>> GameClips::All() const {
  return {{"mainMenuMusic", mainMenuMusic},
          {"gameplayMusic", gameplayMusic},
          {"buttonClick", buttonClick},
          {"buttonBack", buttonBack},
          {"doorOpen", doorOpen},
          {"doorClosed", doorClosed},
          {"HorrerHit", HorrerHit},
          {"IWantPizza", IWantPizza},
          {"MicrowaveOpenClosed", MicrowaveOpenClosed},
          {"MicrowaveSound", MicrowaveSound},
          {"MicrowaveTimerSound", MicrowaveTimerSound},
          {"startingCutScene", startingCutScene},
          {"notSelected", notSelected},
          {"shutter", shutter},
          {"task", task},
          {"panel", panel},
          {"cutScene", cutScene},
          {"startCutScene", startCutScene},
          {"win", win},
          {"lose", lose}};
}

namespace {

using Recipe = game::SoundClip (*)(std::string name);

// A clip that lasts `seconds` and is made by `recipe` the first time its samples are read.
game::SoundClip Deferred(std::string name, double seconds, Recipe recipe) {
  // The length is stated before any sample exists, so `seconds` has to be the constant the recipe
  // sizes its own buffer with. The menu loop, for example, is four bars of 1.5 seconds: 6 seconds,
  // or 132,300 frames at 22,050 Hz.
  return engine::AudioClip::CreateDeferred(
      name, 1, sounds::kSampleRate, sounds::FrameCount(seconds), [recipe, name] {
        // Runs after Deferred has returned, hence the captures by value. The recipe builds a whole
        // clip of its own, whose samples are copied out because `made` ends with this call.
        const game::SoundClip made = recipe(name);
        const auto samples = made->int16Samples();
        return std::vector<std::int16_t>(samples.begin(), samples.end());
      });
}

}  // namespace

// The field names and the recipes' names differ in places, the Microwave fields being filled by
// the Oven recipes, so the string follows the field and the length follows the recipe.
GameClips MakeGameClips() {
  using namespace sounds;
  GameClips clips;
  clips.mainMenuMusic = Deferred("mainMenuMusic", kMenuLoopLength, MenuLoop);
  clips.gameplayMusic = Deferred("gameplayMusic", kNightShiftLoopLength, NightShiftLoop);
  clips.buttonClick = Deferred("buttonClick", kButtonClickLength, ButtonClick);
  clips.buttonBack = Deferred("buttonBack", kBackClickLength, BackClick);
  clips.doorOpen = Deferred("doorOpen", kDoorCreakLength, DoorCreak);
  clips.doorClosed = Deferred("doorClosed", kDoorThudLength, DoorThud);
  clips.HorrerHit = Deferred("HorrerHit", kHorrorHitLength, HorrorHit);
  clips.IWantPizza = Deferred("IWantPizza", kIWantPizzaVoiceLength, IWantPizzaVoice);
  clips.MicrowaveOpenClosed = Deferred("MicrowaveOpenClosed", kOvenDoorClunkLength, OvenDoorClunk);
  clips.MicrowaveSound = Deferred("MicrowaveSound", kOvenHumLength, OvenHum);
  clips.MicrowaveTimerSound = Deferred("MicrowaveTimerSound", kOvenTimerBeepsLength, OvenTimerBeeps);
  clips.startingCutScene = Deferred("startingCutScene", kCutSceneSwellLength, CutSceneSwell);
  clips.notSelected = Deferred("notSelected", kRefusalBuzzLength, RefusalBuzz);
  clips.shutter = Deferred("shutter", kShutterRattleLength, ShutterRattle);
  clips.task = Deferred("task", kTaskChimeLength, TaskChime);
  clips.panel = Deferred("panel", kPanelWhooshLength, PanelWhoosh);
  clips.cutScene = Deferred("cutScene", kCutSceneDroneLength, CutSceneDrone);
  clips.startCutScene = Deferred("startCutScene", kCutSceneBongLength, CutSceneBong);
  clips.win = Deferred("win", kWinFanfareLength, WinFanfare);
  clips.lose = Deferred("lose", kLoseTonesLength, LoseTones);
  return clips;
}

// Copies the clips across without reading their samples, so no recipe runs here.
void GiveClipsTo(game::SoundsLoader& loader, const GameClips& clips) {
  loader.mainMenuMusic = clips.mainMenuMusic;
  loader.gameplayMusic = clips.gameplayMusic;
  loader.buttonClick = clips.buttonClick;
  loader.buttonBack = clips.buttonBack;
  loader.doorOpen = clips.doorOpen;
  loader.doorClosed = clips.doorClosed;
  loader.HorrerHit = clips.HorrerHit;
  loader.IWantPizza = clips.IWantPizza;
  loader.MicrowaveOpenClosed = clips.MicrowaveOpenClosed;
  loader.MicrowaveSound = clips.MicrowaveSound;
  loader.MicrowaveTimerSound = clips.MicrowaveTimerSound;
  loader.startingCutScene = clips.startingCutScene;
  loader.notSelected = clips.notSelected;
  loader.shutter = clips.shutter;
  loader.task = clips.task;
  loader.panel = clips.panel;
  loader.cutScene = clips.cutScene;
  loader.startCutScene = clips.startCutScene;
  loader.win = clips.win;
  loader.lose = clips.lose;
}

}  // namespace scenes
