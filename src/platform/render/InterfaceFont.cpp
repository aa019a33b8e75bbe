/*
 * Tries the regular and bold TrueType files of a folder and, when the loader yields no font, logs
 * its error and returns the built-in one, so the result is never null.
 */
#include "platform/render/InterfaceFont.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "platform/render/BuiltinFont.h"
#include "platform/render/TrueTypeFont.h"

namespace platform {

std::unique_ptr<InterfaceFont> LoadInterfaceFont() { return LoadInterfaceFont(MIDNIGHT_FONT_DIR); }

std::unique_ptr<InterfaceFont> LoadInterfaceFont(const std::string& folder) {
  auto loaded = TrueTypeFont::Load(folder + "/DejaVuSans.ttf", folder + "/DejaVuSans-Bold.ttf");
  // The font is a member of the result, which a plain return would not move out.
  if (loaded.font) return std::move(loaded.font);
  engine::Log::Warning(
      fmt::format("The interface font is missing ({}): texts use the built-in font", loaded.error));
  return std::make_unique<BuiltinFont>();
}

}  // namespace platform
