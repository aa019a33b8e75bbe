// Feeds any bytes to the remote document reader, as a server or a damaged file could.
// Beyond not crashing: every value kept reads as each type without fault, and a document
// made of the values read, all as strings, reads back as the same values.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sdk/remoteconfig/RemoteConfig.h"
#include "sdk/remoteconfig/SandboxRemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view document(reinterpret_cast<const char*>(data), size);
  const auto values = sdk::ReadRemoteDocument(document);
  if (!values) return 0;
  nlohmann::json strings = nlohmann::json::object();
  for (const auto& [key, text] : *values) {
    const sdk::ConfigValue value{sdk::ValueSource::Remote, text};
    (void)value.BooleanValue();
    (void)value.LongValue();
    (void)value.DoubleValue();
    strings[key] = text;
  }
  if (sdk::ReadRemoteDocument(strings.dump()) != values) __builtin_trap();
  return 0;
}
