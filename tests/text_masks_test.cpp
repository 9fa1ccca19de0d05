#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/text_masks.h"

namespace {

MaskFont Face(int32_t size, bool crisp, const char* family = "Liberation Sans") {
  MaskFont font;
  font.family = family;
  font.size = size;
  font.crisp = crisp;
  return font;
}

CoverageMask Text(const MaskFont& font, const std::string& utf8) {
  CoverageMask mask;
  std::string error;
  EXPECT_TRUE(DrawTextMask(font, utf8, &mask, &error)) << error;
  return mask;
}

int32_t Width(const MaskFont& font, const std::string& utf8) {
  int32_t width = -1;
  std::string error;
  EXPECT_TRUE(MeasureTextMask(font, utf8, &width, &error)) << error;
  return width;
}

// A family that is not installed fails every call with its name in the reason, rather than
// drawing in whatever face fontconfig would offer instead; an empty line is measured without a face.
TEST(TextMasks, AMissingFamilyFailsInsteadOfASubstitute) {
  const MaskFont missing = Face(16, false, "Vantoric Nonexistent Grotesk");
  CoverageMask mask;
  int32_t width = -1;
  std::string errors[3];
  EXPECT_FALSE(DrawTextMask(missing, "Abc", &mask, &errors[0]));
  EXPECT_FALSE(DrawGlyphMask(missing, 'A', &mask, &errors[1]));
  EXPECT_FALSE(MeasureTextMask(missing, "Abc", &width, &errors[2]));
  for (const std::string& error : errors)
    EXPECT_NE(error.find("Vantoric Nonexistent Grotesk"), std::string::npos) << error;

  std::string error;
  EXPECT_TRUE(MeasureTextMask(missing, "", &width, &error));
  EXPECT_EQ(width, 0);
}

// Crisp text is hard-edged (every coverage 0 or 255), smooth text has edges in between; either way
// the mask is as wide as the measured line, with its baseline inside it. An empty line has no
// width and the height and baseline of the face's line.
TEST(TextMasks, CrispAndSmoothMasksAndTheirMeasure) {
  for (const bool crisp : {true, false}) {
    SCOPED_TRACE(crisp ? "crisp" : "smooth");
    const MaskFont font = Face(18, crisp);
    const CoverageMask mask = Text(font, "Kaffee & Waffeln");
    ASSERT_GT(mask.width, 0);
    ASSERT_EQ(mask.alpha.size(), static_cast<size_t>(mask.width) * mask.height);
    EXPECT_EQ(mask.width, Width(font, "Kaffee & Waffeln"));
    EXPECT_GT(mask.ascent, 0);
    EXPECT_LT(mask.ascent, mask.height);
    int full = 0, partial = 0;
    for (uint8_t a : mask.alpha) {
      full += a == 255;
      partial += a != 0 && a != 255;
    }
    EXPECT_GT(full, 0);
    if (crisp) {
      EXPECT_EQ(partial, 0);
    } else {
      EXPECT_GT(partial, 0);
    }

    const CoverageMask empty = Text(font, "");
    EXPECT_EQ(empty.width, 0);
    EXPECT_TRUE(empty.alpha.empty());
    EXPECT_EQ(empty.height, mask.height);
    EXPECT_EQ(empty.ascent, mask.ascent);
    EXPECT_EQ(Width(font, ""), 0);
  }
}

// Pairs are kerned: "AV" sits tighter than its two letters side by side. A glyph is drawn alone,
// in a box of its own.
TEST(TextMasks, KerningAndSingleGlyphs) {
  const MaskFont font = Face(32, false);
  EXPECT_LT(Width(font, "AV"), Width(font, "A") + Width(font, "V"));

  CoverageMask dot, wide;
  std::string error;
  ASSERT_TRUE(DrawGlyphMask(font, '.', &dot, &error)) << error;
  ASSERT_TRUE(DrawGlyphMask(font, 'W', &wide, &error)) << error;
  EXPECT_GT(dot.width, 0);
  EXPECT_GT(wide.width, dot.width);
  int ink = 0;
  for (uint8_t a : wide.alpha) ink += a != 0;
  EXPECT_GT(ink, 0);
}

// The generator paints its pictures on several threads: masks drawn at once from many threads, each
// opening faces of its own, are the very masks drawn one after another.
TEST(TextMasks, ManyThreadsDrawTheMasksOfOne) {
  const std::string line = "Vantoric 1234567890";
  std::vector<MaskFont> faces;
  for (int32_t size = 9; size < 25; ++size) faces.push_back(Face(size, size % 2 == 0));
  faces[3].bold = true;
  faces[5].italic = true;
  faces[7].family = "Liberation Serif";
  std::vector<std::vector<CoverageMask>> drawn(6, std::vector<CoverageMask>(faces.size()));
  std::vector<std::thread> threads;
  for (size_t t = 0; t < drawn.size(); ++t) {
    threads.emplace_back([&, t] {
      for (size_t i = 0; i < faces.size(); ++i) {
        const size_t f = (i + t * 5) % faces.size();
        std::string error;
        if (!DrawTextMask(faces[f], line, &drawn[t][f], &error)) drawn[t][f] = CoverageMask();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (size_t f = 0; f < faces.size(); ++f) {
    SCOPED_TRACE(faces[f].size);
    const CoverageMask alone = Text(faces[f], line);
    ASSERT_GT(alone.width, 0);
    for (const auto& masks : drawn) {
      EXPECT_EQ(masks[f].width, alone.width);
      EXPECT_EQ(masks[f].height, alone.height);
      EXPECT_EQ(masks[f].alpha, alone.alpha);
    }
  }
}

}  // namespace
