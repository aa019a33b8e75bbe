/*
 * Adds a console command that prints one line for each customer in the world. The customers are
 * looked up anew at every call, so the list is that of the moment.
 */
#include "customers/CustomerCommands.h"

#include <string>

#include "customers/CustomerNPC.h"
#include "engine/console/Console.h"
#include "engine/core/World.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"

namespace game {
namespace {

std::string CustomerLine(const CustomerNPC& customer) {
  const std::string counter = customer.shopCounter ? customer.shopCounter->gameObject().name() : "none";
  const engine::Vector3 at = customer.transform().position();
  // The culture is fixed so that the decimals do not follow the device's language: 1.5 prints as
  // 1.50, with a point.
  return engine::Format(engine::Culture::Get("en-US"),
                        "{0} {1} pizza {2} soda {3} counter {4} at ({5:F2}, {6:F2}, {7:F2})",
                        customer.gameObject().name(), std::string(NPCStateName(customer.state())),
                        customer.order.pizza, customer.order.soda, counter, at.x, at.y, at.z);
}

}  // namespace

void RegisterCustomerCommands(engine::Console& console, engine::World& world) {
  // The handler keeps references to the console and the world, so both must live as long as it can
  // be called.
  console.Register("customers", "", [&console, &world](const engine::CommandArgs& args) {
    if (args.count() != 0) return engine::CommandOutcome::Fail("usage: customers");
    const std::vector<CustomerNPC*> customers = world.FindObjectsOfType<CustomerNPC>();
    if (customers.empty()) console.Print("no customers");
    for (const CustomerNPC* customer : customers) console.Print(CustomerLine(*customer));
    return engine::CommandOutcome::Done();
  });
}

}  // namespace game
