#include "engine/text.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/renderer.hpp"

namespace {

using engine::Align;
using engine::TextStyle;

TextStyle style(double size, bool bold = false, std::string family = "Arial") {
  return TextStyle{.family = std::move(family), .size = size, .bold = bold};
}

int alpha(std::uint32_t argb) { return static_cast<int>(argb >> 24); }
int red(std::uint32_t argb) { return static_cast<int>((argb >> 16) & 0xFF); }
int green(std::uint32_t argb) { return static_cast<int>((argb >> 8) & 0xFF); }
int blue(std::uint32_t argb) { return static_cast<int>(argb & 0xFF); }

TEST(TextMeasure, GrowsWithSizeAndBoldAndScalesLinearly) {
  const std::string text = "Gib deinen Namen ein:";
  const auto small = engine::measure_text(text, style(12));
  const auto large = engine::measure_text(text, style(24));
  EXPECT_GT(engine::measure_text(text, style(16)).width, small.width);
  EXPECT_GT(engine::measure_text(text, style(12, true)).width, small.width);
  // 12 pt at 96 dpi is 16 px: a line of Liberation Sans is a little taller than that.
  EXPECT_GE(small.height, 17);
  EXPECT_LE(small.height, 20);
  // Unhinted metrics: doubling the size doubles the width up to rounding.
  EXPECT_NEAR(large.width, 2 * small.width, 3);
}

TEST(TextMeasure, ArialAndCourierNewResolveToTheLiberationFaces) {
  const std::string text = "Hallo Welt 123";
  EXPECT_EQ(engine::measure_text(text, style(12, false, "Arial")).width,
            engine::measure_text(text, style(12, false, "Liberation Sans")).width);
  EXPECT_EQ(engine::measure_text(text, style(12, false, "Courier New")).width,
            engine::measure_text(text, style(12, false, "Liberation Mono")).width);
  // Courier is monospaced, Arial is not.
  EXPECT_EQ(engine::measure_text("iiii", style(12, false, "Courier New")).width,
            engine::measure_text("MMMM", style(12, false, "Courier New")).width);
  EXPECT_LT(engine::measure_text("iiii", style(12)).width, engine::measure_text("MMMM", style(12)).width);
  // A list of families is tried in turn, as Pango reads it: here the monospaced second one.
  const TextStyle list = style(12, false, "Kein Font Den Es Gibt, Courier New");
  EXPECT_EQ(engine::measure_text("iiii", list).width, engine::measure_text("MMMM", list).width);
  EXPECT_EQ(engine::measure_text(text, list).width, engine::measure_text(text, style(12, false, "Courier New")).width);
}

TEST(TextMeasure, WrapsAtTheGivenWidth) {
  const std::string text = "Ein Satz mit einigen Wörtern, der nicht in eine schmale Zeile passt.";
  const auto line = engine::measure_text(text, style(12));
  const auto wrapped = engine::measure_text(text, style(12), 120);
  EXPECT_LE(wrapped.width, 120);
  EXPECT_GE(wrapped.height, 3 * line.height);
  // A word longer than the width is broken between characters instead of overflowing.
  EXPECT_LE(engine::measure_text(std::string(60, 'x'), style(12), 50).width, 50);
}

TEST(TextRender, UnpremultipliedEdgesKeepTheTextColour) {
  TextStyle coloured = style(20);
  coloured.color = {200, 30, 60};
  const engine::Texture texture = engine::render_text("Wg ö", coloured);
  ASSERT_FALSE(texture.empty());
  int half_transparent = 0;
  for (int y = 0; y < texture.height(); ++y) {
    for (int x = 0; x < texture.width(); ++x) {
      const std::uint32_t p = texture.pixel(x, y);
      if (alpha(p) < 60 || alpha(p) > 200) continue;
      ++half_transparent;
      EXPECT_NEAR(red(p), 200, 3);
      EXPECT_NEAR(green(p), 30, 3);
      EXPECT_NEAR(blue(p), 60, 3);
    }
  }
  EXPECT_GT(half_transparent, 10);
}

TEST(TextRender, GermanLettersAndQuotesHaveGlyphs) {
  const auto ink_top = [](const std::string& text) {
    const engine::Texture t = engine::render_text(text, style(24));
    return t.opaque_bounds().y;
  };
  // The dots of the umlaut reach above the plain letter; the low quote sits below the high one.
  EXPECT_LT(ink_top("ä"), ink_top("a"));
  EXPECT_LT(ink_top("“"), ink_top("„"));
  const engine::Texture sharp_s = engine::render_text("ß", style(24));
  EXPECT_LT(sharp_s.opaque_bounds().y, ink_top("a"));  // ß rises like a b, not like a box of a missing glyph
  EXPECT_GT(engine::measure_text("„Grüße“", style(12)).width, engine::measure_text("Grüße", style(12)).width);
}

TEST(TextRender, WrappedTextFillsItsWidthAndAlignsItsLines) {
  const std::string text = "kurz";
  for (const auto& [align, expect_left_third, expect_right_third] :
       {std::tuple{Align::Left, true, false}, std::tuple{Align::Center, false, false}, std::tuple{Align::Right, false, true}}) {
    const engine::Texture t = engine::render_text(text, style(12), 300, align);
    ASSERT_EQ(t.width(), 300);
    const engine::IRect ink = t.opaque_bounds();
    EXPECT_EQ(ink.x + ink.w < 100, expect_left_third);
    EXPECT_EQ(ink.x > 200, expect_right_third);
    if (align == Align::Center) {
      EXPECT_NEAR(ink.x + ink.w / 2, 150, 3);
    }
  }
}

TEST(TextRender, CachedTextIsTheSameTexture) {
  const TextStyle s = style(13);
  const engine::Texture first = engine::render_text("Zwischenspeicher", s);
  EXPECT_EQ(engine::render_text("Zwischenspeicher", s), first);
  TextStyle other = s;
  other.color = {255, 0, 0};
  EXPECT_FALSE(engine::render_text("Zwischenspeicher", other) == first);
  EXPECT_FALSE(engine::render_text("Zwischenspeicher", s, 200) == first);
}

TEST(TextRender, EmptyAndBrokenTextNeverFail) {
  EXPECT_TRUE(engine::render_text("", style(12)).empty());
  EXPECT_GT(engine::measure_text("", style(12)).height, 0);  // an empty line still has a height, e.g. for a caret
  EXPECT_GT(engine::measure_text("a\xff\xfe b", style(12)).width, engine::measure_text("a b", style(12)).width);
  EXPECT_FALSE(engine::render_text(std::string("a\0b", 3), style(12)).empty());
  EXPECT_EQ(engine::valid_utf8(std::string("a\0b\xc3", 4)), "ab\xef\xbf\xbd");
  EXPECT_GT(engine::measure_text("x", style(-5)).width, 0);
}

TEST(TextCarets, OnePositionPerCharacterBoundary) {
  const std::vector<int> carets = engine::caret_offsets("Jü ß", style(16));
  ASSERT_EQ(carets.size(), 5u);
  EXPECT_EQ(carets.front(), 0);
  EXPECT_TRUE(std::is_sorted(carets.begin(), carets.end()));
  EXPECT_NEAR(carets.back(), engine::measure_text("Jü ß", style(16)).width, 1);
  EXPECT_EQ(engine::caret_offsets("", style(16)), std::vector<int>{0});
}

engine::RichParagraph paragraph(std::vector<engine::TextRun> runs, Align align = Align::Left) {
  return {std::move(runs), align};
}

TEST(RichText, StacksParagraphsAndRecordsLineTops) {
  TextStyle heading = style(20, true);
  TextStyle body = style(12);
  const std::string long_text(40, 'w');
  const engine::RichTextLayout layout({paragraph({{"Titel", heading}}), paragraph({}),
                                       paragraph({{long_text + " " + long_text, body}})},
                                      300);
  const int heading_height = engine::measure_text("Titel", heading).height;
  const int body_line = engine::measure_text("w", body).height;
  ASSERT_GE(layout.line_tops().size(), 4u);  // the heading, the empty paragraph and at least two wrapped lines
  EXPECT_EQ(layout.line_tops()[0], 0);
  EXPECT_EQ(layout.line_tops()[1], heading_height);
  EXPECT_EQ(layout.line_tops()[2], heading_height + body_line);  // an empty paragraph takes one line
  EXPECT_EQ(layout.content_height(), layout.line_tops().back() + body_line);
  EXPECT_EQ(layout.texture().width(), 300);
  EXPECT_EQ(layout.texture().height(), layout.content_height());
}

// No draw lays out a long text all at once: the first shows its screen, each draw lays out a little more, and
// meanwhile the height is an estimate close to the final one, which is exact once the text is complete.
TEST(RichText, ALongTextIsLaidOutOverSeveralDrawsAndEndsWithItsExactHeight) {
  std::string words;
  for (int w = 0; w < 40; ++w) words += w % 7 == 0 ? "Stromkreis " : "und ";
  std::vector<engine::RichParagraph> paragraphs;
  for (int p = 0; p < 60; ++p) {
    paragraphs.push_back(p % 6 == 0 ? paragraph({{"Kapitel " + std::to_string(p), style(20, true)}})
                                    : paragraph({{words, style(12)}, {"fett", style(12, true)}}));
  }
  const engine::RichTextLayout whole(paragraphs, 400);
  whole.line_tops();
  ASSERT_TRUE(whole.complete());
  const int exact = whole.content_height();

  const engine::RichTextLayout layout(paragraphs, 400);
  EXPECT_NEAR(layout.content_height(), exact, exact / 5);
  EXPECT_FALSE(layout.complete());
  engine::Renderer sink(nullptr);
  int draws = 0;
  for (; !layout.complete() && draws < 100; ++draws) layout.draw(sink, 0, {0, 0, 400, 300});
  EXPECT_GT(draws, 3);
  EXPECT_TRUE(layout.complete());
  EXPECT_EQ(layout.content_height(), exact);
  EXPECT_EQ(layout.line_tops(), whole.line_tops());
}

TEST(RichText, RunsKeepTheirColoursAndParagraphsTheirAlignment) {
  TextStyle red_style = style(16);
  red_style.color = {255, 0, 0};
  TextStyle blue_style = style(16);
  blue_style.color = {0, 0, 255};
  const engine::RichTextLayout layout({paragraph({{"MMM", red_style}, {"MMM", blue_style}}, Align::Right)}, 400);
  const engine::Texture& t = layout.texture();
  const engine::IRect ink = t.opaque_bounds();
  EXPECT_GT(ink.x, 200);  // right-aligned
  const int middle_row = ink.y + ink.h / 2;
  const std::uint32_t left_part = t.pixel(ink.x + 2, middle_row);
  const std::uint32_t right_part = t.pixel(ink.x + ink.w - 3, middle_row);
  EXPECT_EQ(left_part & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(right_part & 0xFFFFFF, 0x0000FFu);
}

// On a known background the text is made opaque on that colour; it must look as the transparent text blended
// onto the same colour does, and setting the colour later makes the pixels again.
TEST(RichText, TextOnABackgroundIsOpaqueAndLooksLikeTheBlendedText) {
  TextStyle red_style = style(16, true);
  red_style.color = {200, 30, 30};
  const engine::Color almond{239, 222, 205};
  engine::RichTextLayout layout({paragraph({{"Spannung und Strom", red_style}}), paragraph({{"Ohm", style(12)}})}, 300);
  const engine::Texture transparent = layout.texture();
  layout.set_background(almond);
  const engine::Texture& opaque = layout.texture();
  ASSERT_EQ(opaque.width(), transparent.width());
  ASSERT_EQ(opaque.height(), transparent.height());
  const auto blend = [](int a, int ink, int ground) { return (a * ink + (255 - a) * ground + 127) / 255; };
  int inked = 0;
  for (int y = 0; y < opaque.height(); ++y) {
    for (int x = 0; x < opaque.width(); ++x) {
      const std::uint32_t t = transparent.pixel(x, y);
      const std::uint32_t o = opaque.pixel(x, y);
      ASSERT_EQ(alpha(o), 255) << x << ", " << y;
      ASSERT_NEAR(red(o), blend(alpha(t), red(t), almond.r), 2) << x << ", " << y;
      ASSERT_NEAR(green(o), blend(alpha(t), green(t), almond.g), 2) << x << ", " << y;
      ASSERT_NEAR(blue(o), blend(alpha(t), blue(t), almond.b), 2) << x << ", " << y;
      inked += alpha(t) > 0 ? 1 : 0;
    }
  }
  EXPECT_GT(inked, 100);
}

TEST(RichText, NothingToShowGivesAnEmptyTexture) {
  EXPECT_TRUE(engine::RichTextLayout({}, 300).texture().empty());
  const engine::RichTextLayout blank({paragraph({{"", style(12)}})}, 300);
  EXPECT_TRUE(blank.texture().empty());
  EXPECT_GT(blank.content_height(), 0);
  EXPECT_TRUE(engine::RichTextLayout({paragraph({{"Text", style(12)}})}, 0).texture().empty());
}

}  // namespace
