#pragma once

#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "sdk/review/StoreReview.h"

namespace game {

// Asks the store for its review dialog: a ticket first, then the dialog launched with it.
// Either step may fail; the failure is logged and the game goes on.
class InAppReviewManager final : public engine::Behaviour {
 public:
  // The last manager created; there is no duplicate check.
  static InAppReviewManager* Instance();

  // The run's store review client, or one of its own that always works when the run has
  // none.
  sdk::StoreReview* reviewManager = nullptr;
  // Held between the request and the launch.
  std::optional<sdk::ReviewTicket> playReviewInfo;

  void Awake() override;

  void RequestReview();

 private:
  engine::Routine RequestReviewRoutine();

  std::shared_ptr<sdk::StoreReview> ownClient_;  // a copy shares it
};

}  // namespace game
