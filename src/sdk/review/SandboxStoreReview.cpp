/*
 * Plays the store's two review steps from the outcome chosen at construction: a request hands out
 * tickets numbered from 1, and a launch either shows a dialog or fails.
 */
#include "sdk/review/SandboxStoreReview.h"

namespace sdk {

std::string_view ReviewErrorName(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
    case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "Unknown";
}

std::optional<ReviewOutcome> ReviewOutcomeFromText(std::string_view text) {
  if (text == "ok") return ReviewOutcome::Works;
  if (text == "request_failed") return ReviewOutcome::RequestFails;
  if (text == "launch_failed") return ReviewOutcome::LaunchFails;
  return std::nullopt;
}

ReviewRequestResult SandboxStoreReview::RequestReviewFlow() {
  ++requests_;
  // A failed request is counted but uses up no ticket number.
  if (outcome_ == ReviewOutcome::RequestFails) return {std::nullopt, ReviewErrorCode::PlayStoreNotFound};
  return {ReviewTicket{nextTicket_++}, ReviewErrorCode::NoError};
}

ReviewErrorCode SandboxStoreReview::LaunchReviewFlow(const ReviewTicket& /*ticket*/) {
  // Counted before the outcome is looked at, so launches less dialogs shown gives the failed
  // launches.
  ++launches_;
  if (outcome_ == ReviewOutcome::LaunchFails) return ReviewErrorCode::ErrorLaunchingFlow;
  ++dialogsShown_;
  return ReviewErrorCode::NoError;
}

}  // namespace sdk
