/*
 * Keeps one key for each player action, turns the bindings into lines of text and back, and puts
 * key names into wording. The tables and the keys themselves are indexed by the action's number.
 * Bind checks a single change against the other actions at once, while Read takes in a whole text
 * first and looks for clashes at the end. BoundKeys hands out the bindings last installed, or the
 * defaults when there are none.
 */
#include "shell/BoundKeys.h"

#include <fmt/format.h>

#include <optional>

namespace game {
namespace {

using engine::Key;

struct ActionNames {
  std::string_view label;  // on the settings row
  std::string_view word;   // in the key file
};

// Indexed by KeyAction, so the rows must keep the enum's order. The words are also what Read looks
// for: after renaming one, a key file with the old word is refused as a whole.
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

// In the enum's order too, and without repeats, since Read checks these keys for clashes like the
// ones it was given.
constexpr std::array<Key, kKeyActions> kDefaultKeys = {Key::W, Key::S,     Key::A,     Key::D,
                                                        Key::E, Key::F, Key::Space, Key::Escape};

std::string_view Trimmed(std::string_view text) {
  // The carriage return is trimmed as well, so a text with Windows line ends reads the same.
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

std::string_view ActionWord(KeyAction action) { return kActionNames[std::size_t(action)].word; }

KeyBindings::KeyBindings() : keys_(kDefaultKeys) {}

engine::WalkKeys KeyBindings::walkKeys() const {
  return {KeyOf(KeyAction::WalkForward), KeyOf(KeyAction::WalkBack), KeyOf(KeyAction::WalkLeft),
          KeyOf(KeyAction::WalkRight)};
}

std::string KeyBindings::Bind(KeyAction action, Key key) {
  if (std::string refused = Unbindable(key); !refused.empty()) return refused;
  for (int other = 0; other < kKeyActions; ++other) {
    // The action's own key is passed over, so binding it again succeeds. Swapping two keys this
    // way needs a third in between: with Task on E and Pick on F, giving F to Task is refused.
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
    text += fmt::format("{} = {}\n", ActionWord(KeyAction(action)), engine::KeyName(keys_[std::size_t(action)]));
  }
  return text;
}

// The file may swap two keys, so the lines are all read before any is checked against the others.
KeyBindings KeyBindings::Read(std::string_view text, std::string& error) {
  // Starting from the defaults keeps the key of an action without a line, and that key still
  // counts for clashes: "Task = F" alone fails, because Pick has F by default.
  KeyBindings read;
  std::array<bool, kKeyActions> given{};
  int lineNumber = 0;
  // `error` must come in empty: text already in it stops the reading before the first line, and
  // the defaults come back.
  while (!text.empty() && error.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    const auto equals = line.find('=');
    const auto action = equals == std::string_view::npos ? std::nullopt : ActionFromWord(Trimmed(line.substr(0, equals)));
    // A line without '=' has no action and so no key, which keeps `equals + 1` from being used
    // when nothing was found. The message below covers a missing sign, an unknown action and an
    // unknown key alike, and past it both values are present.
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
  // One bad line or clash discards the lines that did read, so the caller gets either the whole
  // text's bindings or plain defaults.
  return error.empty() ? read : KeyBindings();
}

namespace {

// Not owned: only the pointer is kept, so later changes to the installed bindings show through
// BoundKeys without installing them again.
const KeyBindings* installedKeys = nullptr;

}  // namespace

const KeyBindings& BoundKeys() {
  static const KeyBindings defaults;
  return installedKeys ? *installedKeys : defaults;
}

void InstallBoundKeys(const KeyBindings* keys) { installedKeys = keys; }

std::string NamingTheKeys(std::string text, const KeyBindings& keys) {
  for (int action = 0; action < kKeyActions; ++action) {
    // Doubled braces print as single ones, so Task gives the mark "{Task}".
    const std::string mark = fmt::format("{{{}}}", ActionWord(KeyAction(action)));
    const std::string_view name = engine::KeyName(keys.KeyOf(KeyAction(action)));
    // The search goes on after the inserted name, so that name is not searched again for this
    // mark. In "Press {Task} now" the mark at 6 becomes "E" and the search resumes at 7.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + name.size())) {
      text.replace(at, mark.size(), name);
    }
  }
  return text;
}

}  // namespace game
