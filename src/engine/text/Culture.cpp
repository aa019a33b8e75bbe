/*
 * Keeps a fixed table of constant cultures and one process-wide atomic pointer to the entry in
 * use. Lookups match the exact name through Find; on a miss Get falls back to en-US, SetCurrent
 * leaves the pointer alone, and both log it.
 */
#include "engine/text/Culture.h"

#include <atomic>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr Culture kEnUs{"en-US", '.', ',', "M/d/yyyy", "h:mm:ss tt", "AM", "PM"};
constexpr Culture kEnGb{"en-GB", '.', ',', "dd/MM/yyyy", "HH:mm:ss", "am", "pm"};
constexpr Culture kDeDe{"de-DE", ',', '.', "dd.MM.yyyy", "HH:mm:ss", "AM", "PM"};

// Read from any thread, switched from the main thread.
std::atomic<const Culture*> current{&kEnUs};

}  // namespace

const std::vector<const Culture*>& Culture::All() {
  static const std::vector<const Culture*> all{&kEnUs, &kEnGb, &kDeDe};
  return all;
}

// Relaxed order is enough: the pointer only targets constants built at compile time, so no other
// write has to become visible with it. A reference already handed out stays valid after a switch.
const Culture& Culture::Current() { return *current.load(std::memory_order_relaxed); }

const Culture* Culture::Find(std::string_view name) {
  for (const Culture* culture : All()) {
    if (culture->name == name) return culture;
  }
  return nullptr;
}

const Culture& Culture::Get(std::string_view name) {
  const Culture* culture = Find(name);
  if (culture) return *culture;
  Log::Error(fmt::format("Culture \"{}\" is not known; using en-US", name));
  return kEnUs;
}

bool Culture::SetCurrent(std::string_view name) {
  const Culture* culture = Find(name);
  if (!culture) {
    Log::Warning(fmt::format("Culture \"{}\" is not known; keeping {}", name, Current().name));
    return false;
  }
  current.store(culture, std::memory_order_relaxed);
  return true;
}

}  // namespace engine
