/*
 * Shows a progress bar while a scene load or a task is under way. OnEnable and AutoEnable both
 * lead to StartAction, which picks a coroutine by actionType, and the coroutines report to
 * UpdateUI frame by frame. A scene load first fills the bar over preLoadDelay; an asynchronous one
 * then drives the same bar again from its real progress.
 */
#include "shell/SceneLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/Services.h"
#include "remote/FirebaseData.h"

namespace game {

void SceneLoaderWithSpecialTask::OnEnable() { StartAction(); }

void SceneLoaderWithSpecialTask::StartAction() {
  switch (actionType) {
    case LoaderAction::SpecialTask:
      // Without a callback bound to the event, the fake task only fills the bar and logs.
      if (specialTaskEvent.GetPersistentEventCount() > 0) {
        StartCoroutine(RunSpecialTask());
      } else {
        StartCoroutine(FakeSpecialTask());
      }
      return;
    case LoaderAction::LoadScene:
      StartCoroutine(LoadSceneWithTimer(sceneName, useAsync));
      return;
  }
}

void SceneLoaderWithSpecialTask::AutoEnable() {
  const FirebaseData* remoteValues = Services::RemoteValues();
  // With no remote values registered, nothing is started.
  if (remoteValues && remoteValues->directGamePlay()) StartAction();
}

engine::Routine SceneLoaderWithSpecialTask::LoadSceneWithTimer(std::string targetScene, bool async) {
  // A delay of 0 or less skips the loop, so the division below never sees it. The last frame
  // usually overshoots, which the clamp absorbs: 3.1 of 3 seconds still shows as 1.
  for (float timer = 0; timer < preLoadDelay;) {
    timer += world().time().deltaTime();
    UpdateUI(std::clamp(timer / preLoadDelay, 0.0f, 1.0f));
    co_await engine::NextFrame{};
  }
  engine::SceneManager& scenes = world().scenes();
  if (!async) {
    scenes.LoadScene(targetScene);
    co_return;
  }
  // A scene that does not exist is refused with an error, and the bar stays where it is.
  const std::shared_ptr<engine::AsyncOperation> load = scenes.LoadSceneAsync(targetScene);
  if (!load) co_return;
  // Holds the finished scene back until the bar has been set to full; the loop below releases it.
  load->SetAllowSceneActivation(false);
  while (!load->isDone()) {
    // Rescales so that the point where only activation waits reads as full: 0.45 becomes 0.5, and
    // 0.9 becomes 1.
    const float progress = load->progress() / kLoadedProgress;
    if (progress < 0) {
      UpdateUI(0);
    } else {
      UpdateUI(std::min(progress, 1.0f));
      if (progress >= 1) load->SetAllowSceneActivation(true);
    }
    co_await engine::NextFrame{};
  }
}

engine::Routine SceneLoaderWithSpecialTask::RunSpecialTask() {
  // The bar runs for its fixed time after the event is invoked; it does not measure the task's own
  // progress.
  specialTaskEvent.Invoke();
  co_await FillForSeconds(kTaskSeconds);
  engine::Log::Info(fmt::format("Special task completed on {}", taskTarget ? taskTarget->name() : "unknown"));
}

engine::Routine SceneLoaderWithSpecialTask::FakeSpecialTask() {
  co_await FillForSeconds(kTaskSeconds);
  engine::Log::Info("Fake special task completed");
}

engine::Routine SceneLoaderWithSpecialTask::FillForSeconds(float seconds) {
  for (float timer = 0; timer < seconds;) {
    timer += world().time().deltaTime();
    UpdateUI(std::clamp(timer / seconds, 0.0f, 1.0f));
    co_await engine::NextFrame{};
  }
  // For a duration of 0 or less the loop never runs, and this is the only update the bar gets.
  UpdateUI(1);
}

// Halves round to even here: 12.5 shows as 12.
void SceneLoaderWithSpecialTask::UpdateUI(float progress) {
  if (loadingBar) loadingBar->SetFillAmount(progress);
  if (percentageText) percentageText->text = fmt::format("{}%", engine::Mathf::RoundToInt(progress * 100));
}

void SceneLoaderWithSpecialTask::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("actionType", actionType);
  inspector.Field("sceneName", sceneName);
  inspector.Field("useAsync", useAsync);
  inspector.Field("preLoadDelay", preLoadDelay);
  inspector.Field("taskTarget", taskTarget);
  specialTaskEvent.Describe(inspector, "specialTaskEvent");
  inspector.Field("loadingBar", loadingBar);
  inspector.Field("percentageText", percentageText);
}

}  // namespace game
