#pragma once

namespace game {
class GamePLayManager;
}

namespace scenes::shop {

struct ShopParts;

// The customers' share of the screen: the row of order panels at the top, the panel each
// customer copies for its order, and the double-reward button offered after each order.
void BuildOrderPanels(ShopParts& parts);
// Hands them to the controller and binds the double-reward button to it.
void WireOrderPanels(ShopParts& parts, game::GamePLayManager& controller);

}  // namespace scenes::shop
