#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "sdk/attribution/Attribution.h"

namespace sdk {
namespace {

using Json = nlohmann::json;

std::string TextOf(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return {};
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::optional<AttributionRecord> ReadAttributionRecord(std::string_view document) {
  const Json parsed = Json::parse(document, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) {
    engine::Log::Warning("Attribution: the record is not JSON; there is no attribution");
    return std::nullopt;
  }
  if (!parsed.is_object()) {
    engine::Log::Warning("Attribution: the record is not a JSON object; there is no attribution");
    return std::nullopt;
  }
  AttributionRecord record;
  for (const auto& [key, value] : parsed.items()) record.emplace(key, TextOf(value));
  return record;
}

// Values read from a document are valid text, but a record made in code may hold any bytes:
// those are replaced rather than thrown over.
std::string AttributionRecordText(const AttributionRecord& record) {
  Json object = Json::object();
  for (const auto& [key, value] : record) object[key] = value;
  return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace sdk
