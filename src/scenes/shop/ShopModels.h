#pragma once

#include "customers/OrderCounter.h"
#include "engine/core/Math.h"

// How the shop's box and drink models sit where the kitchen puts them: in the hand, on a
// counter or in its drink slot, and in a customer's hand. The counters are scaled to match.
namespace scenes::shop {

inline constexpr engine::Vector3 kBoxSize{0.42f, 0.07f, 0.42f};
inline constexpr float kLidThickness = 0.006f;  // the lid lies on the box when it is closed
inline constexpr engine::Vector3 kCanSize{0.07f, 0.13f, 0.07f};

// A box is held right of and beyond the hand, turned so that its open lid stands at the far
// side and the cook looks into it; all of it stays clear of the crosshair and left of the
// action buttons. The hand is tipped 20 degrees towards the eyes; the box tips back.
inline constexpr engine::Vector3 kBoxInHandPosition{0.12f, -0.225f, 0.25f};
inline constexpr engine::Vector3 kBoxInHandAngles{25, 180, 0};
// A held ingredient's stand-in, beside where a carried pizza hangs, tipped towards the eyes.
inline constexpr engine::Vector3 kHeldIngredientAt{0.2f, -0.2f, 0.6f};
inline constexpr engine::Vector3 kHeldIngredientAngles{-30, 0, 0};
// Boxes stack, on a counter and in a customer's hand, a step of 0.05 of their holder's own
// units apart. Both holders are scaled so that one step is a closed box's height, and a box
// put there takes the holder's inverse scale: it keeps its own size, and boxes lie flat on
// one another. A drink in a customer's hand takes the same scale.
inline constexpr float kStackHolderScale = (kBoxSize.y + kLidThickness) / game::OrderCounter::kStackStep;
inline constexpr engine::Vector3 kStackedScale{1 / kStackHolderScale, 1 / kStackHolderScale, 1 / kStackHolderScale};
inline constexpr engine::Vector3 kBoxOnCounterScale = kStackedScale;
inline constexpr engine::Vector3 kInCustomerHandScale = kStackedScale;
inline constexpr engine::Vector3 kDrinkInSlotScale{0.013057634f, 0.7075456f, 0.018432736f};

}  // namespace scenes::shop
