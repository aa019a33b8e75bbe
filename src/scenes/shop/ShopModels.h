#pragma once

#include "engine/core/Math.h"

// How the shop's box and drink models sit where the kitchen puts them: in the hand, on a
// counter or in its drink slot, and in a customer's hand. The counters are scaled to match.
namespace scenes::shop {

inline constexpr engine::Vector3 kBoxInHandPosition{0.002f, -0.147f, 0.008f};
inline constexpr engine::Vector3 kBoxInHandAngles{-8.9f, -40.84f, -18.97f};
inline constexpr engine::Vector3 kBoxOnCounterScale{0.053090848f, 2.037907f, 0.037609227f};
inline constexpr engine::Vector3 kDrinkInSlotScale{0.013057634f, 0.7075456f, 0.018432736f};
inline constexpr engine::Vector3 kInCustomerHandScale{2.88f, 2.88f, 2.88f};

}  // namespace scenes::shop
