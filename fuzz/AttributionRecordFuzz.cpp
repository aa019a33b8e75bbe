// Feeds any bytes to the attribution record reader, as a damaged record file could. Beyond
// not crashing: a record read writes out as text that reads back as the same record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sdk/attribution/Attribution.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view document(reinterpret_cast<const char*>(data), size);
  const auto record = sdk::ReadAttributionRecord(document);
  if (!record) return 0;
  if (sdk::ReadAttributionRecord(sdk::AttributionRecordText(*record)) != record) __builtin_trap();
  return 0;
}
