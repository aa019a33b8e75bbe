#include "app/ControlSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/FileText.h"

namespace app {

platform::MouseLookSettings ReadLookSettings(const engine::PlayerPrefs& prefs) {
  platform::MouseLookSettings settings;
  settings.sensitivity = std::clamp(prefs.GetFloat(kLookSensitivityKey, kDefaultLookSensitivity),
                                    kLowestLookSensitivity, kHighestLookSensitivity);
  settings.invertY = prefs.GetInt(kInvertYKey, kDefaultInvertY) != 0;
  return settings;
}

}  // namespace app

namespace app {
namespace {

using engine::Key;

struct ActionNames {
  std::string_view label;  // on the settings row
  std::string_view word;   // in the key file
};

constexpr std::array<ActionNames, kKeyActions> kActionNames = {{
    {"Walk forward", "WalkForward"},
    {"Walk back", "WalkBack"},
    {"Walk left", "WalkLeft"},
    {"Walk right", "WalkRight"},
    {"Task", "Task"},
    {"Pick", "Pick"},
    {"Drop", "Drop"},
    {"Pause", "Pause"},
}};

constexpr std::array<Key, kKeyActions> kDefaultKeys = {Key::W, Key::S,     Key::A,     Key::D,
                                                        Key::E, Key::F, Key::Space, Key::Escape};

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::optional<KeyAction> ActionFromWord(std::string_view word) {
  for (int action = 0; action < kKeyActions; ++action) {
    if (kActionNames[std::size_t(action)].word == word) return KeyAction(action);
  }
  return std::nullopt;
}

// Why no action can have the key, or nothing.
std::string Unbindable(Key key) {
  switch (key) {
    case Key::Up:
    case Key::Down:
    case Key::Left:
    case Key::Right: return fmt::format("{} always walks", engine::KeyName(key));
    case Key::F1:
    case Key::F11:
    case Key::F12: return fmt::format("{} is the window's", engine::KeyName(key));
    default: return engine::IsPadButton(key) ? "only keyboard keys can be bound" : "";
  }
}

}  // namespace

std::string_view ActionLabel(KeyAction action) { return kActionNames[std::size_t(action)].label; }

KeyBindings::KeyBindings() : keys_(kDefaultKeys) {}

engine::WalkKeys KeyBindings::walkKeys() const {
  return {KeyOf(KeyAction::WalkForward), KeyOf(KeyAction::WalkBack), KeyOf(KeyAction::WalkLeft),
          KeyOf(KeyAction::WalkRight)};
}

std::string KeyBindings::Bind(KeyAction action, Key key) {
  if (std::string refused = Unbindable(key); !refused.empty()) return refused;
  for (int other = 0; other < kKeyActions; ++other) {
    if (KeyAction(other) != action && keys_[std::size_t(other)] == key) {
      return fmt::format("{} already does {}", engine::KeyName(key), ActionLabel(KeyAction(other)));
    }
  }
  keys_[std::size_t(action)] = key;
  return {};
}

std::string KeyBindings::Write() const {
  std::string text;
  for (int action = 0; action < kKeyActions; ++action) {
    text += fmt::format("{} = {}\n", kActionNames[std::size_t(action)].word, engine::KeyName(keys_[std::size_t(action)]));
  }
  return text;
}

// The file may swap two keys, so the lines are all read before any is checked against the others.
KeyBindings KeyBindings::Read(std::string_view text, std::string& error) {
  KeyBindings read;
  std::array<bool, kKeyActions> given{};
  int lineNumber = 0;
  while (!text.empty() && error.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    const auto equals = line.find('=');
    const auto action = equals == std::string_view::npos ? std::nullopt : ActionFromWord(Trimmed(line.substr(0, equals)));
    const auto key = action ? engine::KeyFromName(Trimmed(line.substr(equals + 1))) : std::nullopt;
    if (!key) error = fmt::format("line {} is not ACTION = KEY", lineNumber);
    else if (given[std::size_t(*action)]) error = fmt::format("line {} gives {} a second key", lineNumber, ActionLabel(*action));
    else if (std::string refused = Unbindable(*key); !refused.empty()) error = fmt::format("line {}: {}", lineNumber, refused);
    if (!error.empty()) break;
    given[std::size_t(*action)] = true;
    read.keys_[std::size_t(*action)] = *key;
  }
  for (int action = 0; action < kKeyActions && error.empty(); ++action) {
    for (int other = action + 1; other < kKeyActions; ++other) {
      if (read.keys_[std::size_t(action)] != read.keys_[std::size_t(other)]) continue;
      error = fmt::format("{} does both {} and {}", engine::KeyName(read.keys_[std::size_t(action)]),
                          ActionLabel(KeyAction(action)), ActionLabel(KeyAction(other)));
      break;
    }
  }
  return error.empty() ? read : KeyBindings();
}

ControlKeys::ControlKeys(engine::Input& input, std::string file) : input_(input), file_(std::move(file)) {
  if (!file_.empty() && std::filesystem::exists(file_)) {
    const platform::FileText text = platform::ReadFileText(file_);
    std::string error = text.error;
    if (text.text) bindings_ = KeyBindings::Read(*text.text, error);
    if (!error.empty()) {
      engine::Log::Warning(fmt::format("The key bindings in '{}' were not used ({}); the keys are the defaults",
                                       file_, error));
    }
  }
  input_.SetWalkKeys(bindings_.walkKeys());
}

std::string ControlKeys::Bind(KeyAction action, Key key) {
  std::string refused = bindings_.Bind(action, key);
  if (refused.empty()) Changed();
  return refused;
}

void ControlKeys::Reset() {
  bindings_ = KeyBindings();
  Changed();
}

void ControlKeys::Changed() {
  input_.SetWalkKeys(bindings_.walkKeys());
  if (file_.empty()) return;
  if (std::string failure = platform::WriteFileAtomically(file_, bindings_.Write()); !failure.empty()) {
    engine::Log::Warning(fmt::format("The key bindings were not kept: {}", failure));
  }
}

}  // namespace app
