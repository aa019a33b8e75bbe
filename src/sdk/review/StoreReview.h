#pragma once

#include <optional>
#include <string_view>

namespace sdk {

// Why a step of the store's review flow did not go through.
enum class ReviewErrorCode {
  NoError,
  // No store on the device to review in.
  PlayStoreNotFound,
  ErrorRequestingFlow,
  ErrorLaunchingFlow,
};

// The code's name as the log shows it.
std::string_view ReviewErrorName(ReviewErrorCode code);

// What the request step hands back to launch the dialog with; good for one launch.
struct ReviewTicket {
  int id = 0;
};

struct ReviewRequestResult {
  std::optional<ReviewTicket> ticket;  // empty when the request failed
  ReviewErrorCode error = ReviewErrorCode::NoError;
};

// The store's in-app review dialog in two steps: ask for a ticket, then launch the dialog
// with it.
class StoreReview {
 public:
  virtual ~StoreReview() = default;
  virtual ReviewRequestResult RequestReviewFlow() = 0;
  virtual ReviewErrorCode LaunchReviewFlow(const ReviewTicket& ticket) = 0;
};

}  // namespace sdk
