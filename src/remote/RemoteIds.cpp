/*
 * Turns the JSON entry list built into the program into typed entries. ReadRemoteIds parses the
 * text and hands each array element to ReadEntry, which settles the type first and then lets
 * SetDefault fill the one member that matches it. A faulty entry costs a warning rather than the
 * whole list; only a document of the wrong shape gives nullptr. The game's own list is parsed on
 * the first call of Game and shared read-only from then on.
 */
#include "remote/RemoteIds.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/Log.h"

namespace game {

// data/RemoteIds.json, built into the program (RemoteIdsAsset.cpp.in).
std::string_view RemoteIdsAssetText();

namespace {

using Json = nlohmann::json;

void Warn(std::size_t index, std::string_view fault) {
  engine::Log::Warning("RemoteIds: entry " + std::to_string(index) + " " + std::string(fault));
}

// The match is exact, case included. A JSON value that is not a string equals none of the names,
// so it gives nullopt too.
std::optional<RemoteValueType> TypeNamed(const Json& name) {
  if (name == "Bool") return RemoteValueType::Bool;
  if (name == "Int") return RemoteValueType::Int;
  if (name == "String") return RemoteValueType::String;
  if (name == "Double") return RemoteValueType::Double;
  return std::nullopt;
}

// A missing field and one that is not a string both read as empty, so the typed get cannot throw
// here.
std::string TextOf(const Json& entry, const char* field) {
  const auto found = entry.find(field);
  return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

bool FitsInt32(const Json& value) {
  // The parser keeps non-negative integers as unsigned. Comparing them unsigned turns down
  // 2147483648, and also 18446744073709551615, which would become -1 if it were read as a signed
  // 64-bit number.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<std::int32_t>::max());
  // A number written with a fraction is refused even when it is whole: 5.0 is not an Int default.
  if (!value.is_number_integer()) return false;
  const std::int64_t number = value.get<std::int64_t>();
  return number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max();
}

// Sets the default of the entry's type; false when `value` is not of that kind.
bool SetDefault(RemoteConfigEntry& entry, const Json& value) {
  switch (entry.type) {
    case RemoteValueType::Bool:
      if (!value.is_boolean()) return false;
      entry.defaultBool = value.get<bool>();
      return true;
    case RemoteValueType::Int:
      if (!FitsInt32(value)) return false;
      entry.defaultInt = value.get<std::int32_t>();
      return true;
    case RemoteValueType::String:
      if (!value.is_string()) return false;
      entry.defaultString = value.get<std::string>();
      return true;
    case RemoteValueType::Double:
      // Whole numbers pass as well, so a Double entry may write its default as 1.
      if (!value.is_number()) return false;
      entry.defaultDouble = value.get<double>();
      return true;
  }
  return false;
}

std::optional<RemoteConfigEntry> ReadEntry(std::size_t index, const Json& record) {
  if (!record.is_object()) {
    Warn(index, "is not an object; it is left out");
    return std::nullopt;
  }
  RemoteConfigEntry entry;
  entry.id = TextOf(record, "id");
  entry.firebaseKey = TextOf(record, "firebaseKey");
  // An absent type reads as null, which matches no name and ends in the same warning as an unknown
  // one.
  const std::optional<RemoteValueType> type = TypeNamed(record.value("type", Json()));
  if (!type) {
    Warn(index, "('" + entry.id + "') has no known type (Bool, Int, String or Double); it is left out");
    return std::nullopt;
  }
  // Must come before SetDefault, which picks the member to fill by this type.
  entry.type = *type;
  if (entry.id.empty() || entry.firebaseKey.empty()) {
    Warn(index, "('" + entry.id + "') has an empty id or key; it is never filled");
  }
  const auto fallback = record.find("default");
  if (fallback != record.end() && !SetDefault(entry, *fallback)) {
    Warn(index, "('" + entry.id + "') has a default of another type; its type's zero is used");
  }
  return entry;
}

void WarnOfDuplicates(const std::vector<RemoteConfigEntry>& entries) {
  std::set<std::string_view> seen;
  std::set<std::string_view> warned;
  for (const RemoteConfigEntry& entry : entries) {
    // The first sight of an id stops at `seen`, the second enters `warned` and is reported, and a
    // third is skipped: three entries with one id give one warning.
    if (entry.id.empty() || seen.insert(entry.id).second || !warned.insert(entry.id).second) continue;
    engine::Log::Warning("RemoteIds: the id '" + entry.id + "' is listed more than once; the later entry wins");
  }
}

}  // namespace

std::string RemoteIds::GetId(std::string_view keyName) const {
  for (const RemoteConfigEntry& entry : entries) {
    if (entry.id == keyName) return entry.id;
  }
  engine::Log::Warning("RemoteIds: '" + std::string(keyName) + "' not found in entries list!");
  return {};
}

std::shared_ptr<const RemoteIds> RemoteIds::Game() {
  // A nullptr result is kept as well, so a failed read is neither tried again nor warned about
  // twice.
  static const std::shared_ptr<const RemoteIds> asset = ReadRemoteIds(RemoteIdsAssetText());
  return asset;
}

std::shared_ptr<const RemoteIds> ReadRemoteIds(std::string_view text) {
  // Malformed text gives a discarded value instead of an exception; it is not an object, so the
  // shape check below catches it.
  const Json parsed = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  const auto list = parsed.is_object() ? parsed.find("entries") : parsed.end();
  if (!parsed.is_object() || list == parsed.end() || !list->is_array()) {
    engine::Log::Warning("RemoteIds: the asset is not a JSON object with an entries list; every remote value "
                         "keeps its built-in default");
    return nullptr;
  }
  auto asset = std::make_shared<RemoteIds>();
  for (std::size_t index = 0; index < list->size(); ++index) {
    // The index counts places in the JSON list, so warnings still point to the right record after
    // earlier ones were left out.
    if (std::optional<RemoteConfigEntry> entry = ReadEntry(index, (*list)[index])) {
      asset->entries.push_back(std::move(*entry));
    }
  }
  WarnOfDuplicates(asset->entries);
  return asset;
}

}  // namespace game
