/*
 * Gives each constructed font, copies included, a new id from one atomic counter.
 */
#include "engine/ui/Font.h"

#include <atomic>

namespace engine {
namespace {

std::uint64_t NextFontId() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

Font::Font() : id_(NextFontId()) {}

Font::Font(const Font&) : id_(NextFontId()) {}

}  // namespace engine
