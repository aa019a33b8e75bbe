/*
 * Looks up the engine's key for a physical key in one fixed table, which the event pump uses both
 * to report keys to the game and to recognise its own function keys.
 */
#include "platform/window/KeyMap.h"

#include <SDL2/SDL_scancode.h>

#include <utility>

namespace platform {
namespace {

using engine::Key;

// Every keyboard key the game reads, by its place on the keyboard.
constexpr std::pair<int, Key> kKeys[] = {
    {SDL_SCANCODE_A, Key::A},          {SDL_SCANCODE_B, Key::B},         {SDL_SCANCODE_C, Key::C},
    {SDL_SCANCODE_D, Key::D},          {SDL_SCANCODE_E, Key::E},         {SDL_SCANCODE_F, Key::F},
    {SDL_SCANCODE_G, Key::G},          {SDL_SCANCODE_H, Key::H},         {SDL_SCANCODE_I, Key::I},
    {SDL_SCANCODE_J, Key::J},          {SDL_SCANCODE_K, Key::K},         {SDL_SCANCODE_L, Key::L},
    {SDL_SCANCODE_M, Key::M},          {SDL_SCANCODE_N, Key::N},         {SDL_SCANCODE_O, Key::O},
    {SDL_SCANCODE_P, Key::P},          {SDL_SCANCODE_Q, Key::Q},         {SDL_SCANCODE_R, Key::R},
    {SDL_SCANCODE_S, Key::S},          {SDL_SCANCODE_T, Key::T},         {SDL_SCANCODE_U, Key::U},
    {SDL_SCANCODE_V, Key::V},          {SDL_SCANCODE_W, Key::W},         {SDL_SCANCODE_X, Key::X},
    {SDL_SCANCODE_Y, Key::Y},          {SDL_SCANCODE_Z, Key::Z},         {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_1, Key::Digit1},     {SDL_SCANCODE_2, Key::Digit2},    {SDL_SCANCODE_3, Key::Digit3},
    {SDL_SCANCODE_4, Key::Digit4},     {SDL_SCANCODE_5, Key::Digit5},    {SDL_SCANCODE_6, Key::Digit6},
    {SDL_SCANCODE_7, Key::Digit7},     {SDL_SCANCODE_8, Key::Digit8},    {SDL_SCANCODE_9, Key::Digit9},
    {SDL_SCANCODE_UP, Key::Up},        {SDL_SCANCODE_DOWN, Key::Down},   {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},  {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Return}, {SDL_SCANCODE_KP_ENTER, Key::Return}, {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_LSHIFT, Key::Shift}, {SDL_SCANCODE_RSHIFT, Key::Shift}, {SDL_SCANCODE_LCTRL, Key::Control},
    {SDL_SCANCODE_RCTRL, Key::Control}, {SDL_SCANCODE_LALT, Key::Alt},    {SDL_SCANCODE_RALT, Key::Alt},
    {SDL_SCANCODE_F1, Key::F1},        {SDL_SCANCODE_F11, Key::F11},     {SDL_SCANCODE_F12, Key::F12},
};

}  // namespace

// Scans the table from the start and returns the first match; with a few dozen entries, each
// scancode listed once, the order does not matter. Several scancodes may share a key: the keypad's
// Enter gives Return just as the main one does, and left and right Shift both give Shift. F1, F11
// and F12 have to stay in the table, because the event pump finds them through this lookup as
// well.
std::optional<engine::Key> KeyFromScancode(int scancode) {
  for (const auto& [code, key] : kKeys) {
    if (code == scancode) return key;
  }
  // The pump's key handler drops an event whose key comes back empty.
  return std::nullopt;
}

}  // namespace platform
