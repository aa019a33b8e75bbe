// Feeds any bytes to the readers of the texts the preferences keep and the console sets: the
// date-time of a daily claim in each culture, and whole and decimal numbers. Beyond not
// crashing: what reads writes back as text that reads as the same value.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/calendar/DateTimeText.h"
#include "engine/console/CommandArgs.h"
#include "engine/text/Culture.h"

namespace {

void CheckDate(std::string_view text) {
  for (const engine::Culture* culture : engine::Culture::All()) {
    const auto date = engine::ParseGeneral(text, *culture);
    if (!date) continue;
    if (engine::ParseGeneral(engine::FormatGeneral(*date, *culture), *culture) != date) __builtin_trap();
  }
}

void CheckNumbers(std::string_view text) {
  if (const auto whole = engine::CommandArgs::ParseInt(text)) {
    if (!engine::CommandArgs::IsNumber(text)) __builtin_trap();
    if (engine::CommandArgs::ParseInt(std::to_string(*whole)) != whole) __builtin_trap();
  }
  if (const auto decimal = engine::CommandArgs::ParseFloat(text)) {
    if (!std::isfinite(*decimal)) __builtin_trap();
    if (engine::CommandArgs::ParseFloat(fmt::format("{}", *decimal)) != decimal) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckDate(text);
  CheckNumbers(text);
  return 0;
}
