#include "customers/orderdata.h"

namespace game {

void orderdata::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("npcImage", npcImage);
  inspector.Field("pizzaText", pizzaText);
  inspector.Field("SodaText", SodaText);
}

}  // namespace game
