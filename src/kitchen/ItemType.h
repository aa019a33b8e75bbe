#pragma once

namespace game {

// What kind of thing an interactive object is: it picks the action a tap runs and the
// button that action is bound to.
enum class ItemType {
  Door = 0,         // a door of the shop
  OvenDoor = 1,     // the oven's door leaf
  Pizza = 2,        // a pizza or dough lying in the kitchen
  PizzaPan = 3,     // a making pan or a sale pan
  Oven = 4,         // the oven body
  PizzaBox = 5,     // an empty pizza box at its starting place
  ShopOpener = 6,   // the switch of the shop's shutter
  CustomerNPC = 7,  // a customer counter (also carries an OrderCounter)
  Camera = 8,       // the security-camera monitor (also carries a CameraController)
  Ingredients = 9,  // an ingredient (also carries an Ingredient)
  coldDrink = 10,   // a cold drink (also carries a ColdDrink)
};

}  // namespace game
