/*
 * Keeps one store review client for the run's manager and walks it through a review in a
 * coroutine. Awake picks the client and registers the manager; RequestReview then starts the
 * routine and returns, so a failure shows up only in the log.
 */
#include "shell/InAppReviewManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/Services.h"
#include "sdk/review/SandboxStoreReview.h"

namespace game {

InAppReviewManager* InAppReviewManager::Instance() { return Services::Review(); }

void InAppReviewManager::Awake() {
  reviewManager = Services::Outside().storeReview;
  // reviewManager is a plain pointer, so ownClient_ must hold the fallback client for as long as
  // it is used.
  if (!reviewManager) {
    ownClient_ = std::make_shared<sdk::SandboxStoreReview>();
    reviewManager = ownClient_.get();
  }
  Services::Install(*this);
}

void InAppReviewManager::RequestReview() {
  StartCoroutine(RequestReviewRoutine());
  engine::Log::Info("<color=yellow>Review requested.</color>");
}

// The store answers each step on a later frame.
engine::Routine InAppReviewManager::RequestReviewRoutine() {
  const sdk::ReviewRequestResult request = reviewManager->RequestReviewFlow();
  co_await engine::NextFrame{};
  if (!request.ticket) {
    engine::Log::Warning(fmt::format("Review request failed: {}", sdk::ReviewErrorName(request.error)));
    co_return;
  }
  playReviewInfo = request.ticket;
  const sdk::ReviewErrorCode launch = reviewManager->LaunchReviewFlow(*playReviewInfo);
  co_await engine::NextFrame{};
  // The ticket is dropped whether or not the launch worked.
  playReviewInfo.reset();
  if (launch != sdk::ReviewErrorCode::NoError) {
    engine::Log::Warning(fmt::format("Review launch failed: {}", sdk::ReviewErrorName(launch)));
  }
}

}  // namespace game
