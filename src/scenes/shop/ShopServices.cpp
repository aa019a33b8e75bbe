#include "scenes/LongLivedServices.h"
#include "scenes/shop/ShopBuild.h"

namespace scenes::shop {

// The shop can be opened on its own (the tests); a run that came through the start-up
// scenes already has these, and only what is missing is made.
void BuildServices(ShopParts& parts) { BuildLongLivedServices(parts.world); }

}  // namespace scenes::shop
