#include "scenes/sounds/GameClips.h"

#include "scenes/sounds/Recipes.h"
#include "shell/SoundsLoader.h"

namespace scenes {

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

GameClips SynthesiseGameClips() {
  using namespace sounds;
  GameClips clips;
  clips.mainMenuMusic = MenuLoop("mainMenuMusic");
  clips.gameplayMusic = NightShiftLoop("gameplayMusic");
  clips.buttonClick = ButtonClick("buttonClick");
  clips.buttonBack = BackClick("buttonBack");
  clips.doorOpen = DoorCreak("doorOpen");
  clips.doorClosed = DoorThud("doorClosed");
  clips.HorrerHit = HorrorHit("HorrerHit");
  clips.IWantPizza = IWantPizzaVoice("IWantPizza");
  clips.MicrowaveOpenClosed = OvenDoorClunk("MicrowaveOpenClosed");
  clips.MicrowaveSound = OvenHum("MicrowaveSound");
  clips.MicrowaveTimerSound = OvenTimerBeeps("MicrowaveTimerSound");
  clips.startingCutScene = CutSceneSwell("startingCutScene");
  clips.notSelected = RefusalBuzz("notSelected");
  clips.shutter = ShutterRattle("shutter");
  clips.task = TaskChime("task");
  clips.panel = PanelWhoosh("panel");
  clips.cutScene = CutSceneDrone("cutScene");
  clips.startCutScene = CutSceneBong("startCutScene");
  clips.win = WinFanfare("win");
  clips.lose = LoseTones("lose");
  return clips;
}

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
