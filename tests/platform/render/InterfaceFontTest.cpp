/*
 * Covers the interface font from both sides: the TrueType face that LoadInterfaceFont reads from a
 * folder, and the built-in font it returns when that read fails. The tests find out by
 * dynamic_cast which of the two they were given, compare measures such as Advance and LineHeight
 * with one another, and judge drawing by the amount of ink that Inked counts, so they do not
 * depend on exact images.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/LogCapture.h"
#include "support/TestFolder.h"
#include "platform/render/BuiltinFont.h"
#include "platform/render/InterfaceFont.h"
#include "platform/render/TrueTypeFont.h"

namespace {

// Coverage of 128 and more counts as ink, 127 and less does not, so faint smoothed edges add
// nothing.
int Inked(const platform::GlyphBitmap& glyph) {
  int count = 0;
  for (const auto coverage : glyph.coverage) count += coverage > 127;
  return count;
}

TEST(InterfaceFontTest, DejaVuMeasuresProportionallyAndDrawsWhatItMeasures) {
  auto font = platform::LoadInterfaceFont();
  // Stops here if the face is absent, since the built-in font would then answer the checks below
  // in its place.
  ASSERT_NE(dynamic_cast<platform::TrueTypeFont*>(font.get()), nullptr)
      << "fonts-dejavu-core is installed";
  EXPECT_GT(font->Advance(U'W', 20), font->Advance(U'i', 20));
  EXPECT_FLOAT_EQ(font->Advance(U'W', 40), 2 * font->Advance(U'W', 20));
  EXPECT_GT(font->LineHeight(20), 20) << "ascent, descent and gap exceed the em";
  EXPECT_GT(font->Ascent(20), 0);
  EXPECT_LT(font->Ascent(20), font->LineHeight(20));
  const platform::GlyphBitmap a = font->Rasterize(U'A', 32, false);
  EXPECT_GT(Inked(a), 50);
  // The cast drops the fraction and two pixels are allowed for the edges: an advance of 21.9
  // permits a width of 23.
  EXPECT_LE(a.width, int(font->Advance(U'A', 32)) + 2);
  EXPECT_GT(a.top, 16) << "a capital stands well above the baseline";
  EXPECT_GT(Inked(font->Rasterize(U'A', 32, true)), Inked(a)) << "bold has more ink";
  EXPECT_GT(Inked(font->Rasterize(U'\u00f1', 32, false)), 0) << "beyond ASCII";
  EXPECT_EQ(font->Rasterize(U' ', 32, false).coverage.size(), 0u);
}

TEST(InterfaceFontTest, AMissingOrBrokenFontFallsBackToTheBuiltInOneWithAWarning) {
  // The first folder does not exist, while the second does but is expected to hold no such file;
  // both must end in the same single warning.
  const std::string folders[] = {"/nonexistent", "/tmp"};
  for (const std::string& folder : folders) {
    test::LogCapture log;
    auto font = platform::LoadInterfaceFont(folder);
    EXPECT_NE(dynamic_cast<platform::BuiltinFont*>(font.get()), nullptr) << folder;
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text, "The interface font is missing (cannot read " + folder +
                                       "/DejaVuSans.ttf): texts use the built-in font");
  }
  auto notAFont = platform::TrueTypeFont::Load("/etc/hostname");
  EXPECT_EQ(notAFont.font, nullptr);
  EXPECT_NE(notAFont.error.find("not a TrueType font"), std::string::npos);
}

// The file is read whole at once: what cannot be read so, or holds nothing, is no font.
TEST(InterfaceFontTest, AFontPathThatIsAFolderOrAnEmptyFileIsRefused) {
  const std::filesystem::path folder = test::FreshTestFolder("midnight-font");
  std::filesystem::create_directories(folder / "folder.ttf");
  // The temporary stream creates the file and closes it at the end of the statement, so it lies
  // empty on disk before Load opens it.
  std::ofstream(folder / "empty.ttf").flush();
  const struct {
    const char* file;
    const char* error;
  } cases[] = {{"folder.ttf", "cannot read "}, {"empty.ttf", "is not a TrueType font"}};
  for (const auto& c : cases) {
    const auto loaded = platform::TrueTypeFont::Load((folder / c.file).string());
    EXPECT_EQ(loaded.font, nullptr) << c.file;
    EXPECT_NE(loaded.error.find(c.error), std::string::npos) << c.file << ": " << loaded.error;
  }
  std::filesystem::remove_all(folder);
}

TEST(InterfaceFontTest, TheBuiltInFontDrawsAsciiAndAQuestionMarkForTheRest) {
  const platform::BuiltinFont font;
  EXPECT_GT(Inked(font.Rasterize(U'A', 20, false)), 10);
  EXPECT_GT(Inked(font.Rasterize(U'A', 20, true)), Inked(font.Rasterize(U'A', 20, false)));
  const auto question = font.Rasterize(U'?', 20, false);
  // The whole bitmap must match the question mark's, not just its amount of ink.
  EXPECT_EQ(font.Rasterize(U'\u00e9', 20, false).coverage, question.coverage);
  EXPECT_EQ(font.Rasterize(U'\n', 20, false).coverage, question.coverage) << "control characters too";
  EXPECT_FLOAT_EQ(font.Advance(U'\u00e9', 20), font.Advance(U'?', 20));
  EXPECT_EQ(font.Rasterize(U'A', 0, false).coverage.size(), 0u);
}

}  // namespace
