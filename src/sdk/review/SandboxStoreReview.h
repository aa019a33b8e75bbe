#pragma once

#include <optional>
#include <string_view>

#include "sdk/review/StoreReview.h"

namespace sdk {

// Which step of the sandbox's review flow fails, as the "review.result" setting names it.
enum class ReviewOutcome {
  Works,          // "ok": a ticket, then a dialog shown and closed
  RequestFails,   // "request_failed": no ticket
  LaunchFails,    // "launch_failed": a ticket, but the dialog does not open
};

// The setting's text as an outcome; nullopt for a text it does not know.
std::optional<ReviewOutcome> ReviewOutcomeFromText(std::string_view text);

// A store review dialog without a store: every request and launch is answered at once,
// as the chosen outcome says. It counts what it was asked, for the tests and the log.
class SandboxStoreReview final : public StoreReview {
 public:
  explicit SandboxStoreReview(ReviewOutcome outcome = ReviewOutcome::Works) : outcome_(outcome) {}

  ReviewRequestResult RequestReviewFlow() override;
  ReviewErrorCode LaunchReviewFlow(const ReviewTicket& ticket) override;

  int requests() const { return requests_; }
  int launches() const { return launches_; }
  // Dialogs that opened and closed.
  int dialogsShown() const { return dialogsShown_; }

 private:
  ReviewOutcome outcome_;
  int requests_ = 0;
  int launches_ = 0;
  int dialogsShown_ = 0;
  int nextTicket_ = 1;
};

}  // namespace sdk
