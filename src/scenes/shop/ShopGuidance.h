#pragma once

namespace scenes::shop {

struct ShopParts;

// The kitchen's helpers: the helper arrow over the most urgent station, the help table's
// arrows beside the stations, and the cue that asks both after every kitchen step once the
// guided tutorial is over. Built after the kitchen and the tutorial.
void BuildGuidance(ShopParts& parts);

}  // namespace scenes::shop
