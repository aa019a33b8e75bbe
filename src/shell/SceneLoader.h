#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace game {

enum class LoaderAction { LoadScene = 0, SpecialTask = 1 };

// A loader behind a short progress bar: it loads a scene, or runs the scene's task, each
// time it is enabled.
class SceneLoaderWithSpecialTask final : public engine::Behaviour {
 public:
  LoaderAction actionType = LoaderAction::LoadScene;
  std::string sceneName;
  bool useAsync = true;
  float preLoadDelay = 3;  // seconds of bar before the load starts
  engine::Ref<engine::GameObject> taskTarget;  // named in the completion line
  engine::UiEvent<> specialTaskEvent;
  engine::Ref<engine::Image> loadingBar;
  engine::Ref<engine::Text> percentageText;

  // How long the task's bar runs.
  static constexpr float kTaskSeconds = 2;
  // A background load reports this once everything is loaded and only activation waits.
  static constexpr float kLoadedProgress = 0.9f;

  void OnEnable() override;

  void StartAction();
  // Runs the action only when the remote values ask to go straight to play.
  void AutoEnable();
  engine::Routine LoadSceneWithTimer(std::string targetScene, bool async = true);
  engine::Routine RunSpecialTask();
  engine::Routine FakeSpecialTask();
  void UpdateUI(float progress);

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  engine::Routine FillForSeconds(float seconds);
};

}  // namespace game
