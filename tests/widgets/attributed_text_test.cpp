/*
 * Tests AttributedText, which turns items with tags and placeholders into brace-directive markup
 * after a style prefix, decodes that markup into paragraphs of styled runs and scrolls them by
 * mouse wheel. decode_markup and text_form are also tested on their own. Most cases build a text
 * and compare its `text` string or its decoded `doc`. The scale is set per test through use_scale,
 * and gd is reset after each test because some tests change the player name and the scale.
 */
#include "widgets/attributed_text.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tasks/ui_test_support.hpp"
#include "widgets/markup.hpp"
#include "widgets/ui_manager.hpp"

using store::gd;
using widgets::AttributedText;
using widgets::TextValue;
using widgets::TextVariables;
using widgets::decode_markup;
using widgets::text_form;

namespace {

// The normal style at scale 100 that every converted text starts with.
const std::string PREFIX = "{font_size 12}{bold False}{font_name 'Arial'}";

class AttributedTextTest : public ::testing::Test {
 protected:
  void SetUp() override { use_scale(100); }
  void TearDown() override { gd.reset(); }
};

// The run whose text contains `word`; fails the test when there is none.
engine::TextRun run_with(const std::vector<engine::RichParagraph>& doc, const std::string& word) {
  // Searches the paragraphs in order and returns the first run whose text contains `word`.
  for (const auto& paragraph : doc) {
    for (const auto& run : paragraph.runs) {
      if (run.text.find(word) != std::string::npos) return run;
    }
  }
  ADD_FAILURE() << "no run holds \"" << word << "\"";
  return {};
}

TEST_F(AttributedTextTest, JoinsItemsWithThreeLineBreaksAfterTheStylePrefix) {
  EXPECT_EQ(AttributedText().text, PREFIX);
  EXPECT_EQ(AttributedText(0, 0, 800, 40, {"eins"}).text, PREFIX + "eins");
  // Items are joined by three line breaks, which decode into two empty paragraphs between
  // neighbouring items.
  EXPECT_EQ(AttributedText(0, 0, 800, 40, {"eins", "zwei", "drei"}).text, PREFIX + "eins\n\n\nzwei\n\n\ndrei");
}

TEST_F(AttributedTextTest, EmptyListIsAnEmptyAreaThatDoesNotScroll) {
  AttributedText text(0, 0, 800, 40);
  // An empty list still decodes to one paragraph holding one empty run, so there is nothing to
  // scroll.
  ASSERT_EQ(text.doc.size(), 1u);
  EXPECT_EQ(text.doc[0].runs.size(), 1u);
  EXPECT_EQ(text.doc[0].runs[0].text, "");
  text.on_event(wheel(10, 10, -3));
  EXPECT_EQ(text.scroll_offset(), 0);
}

struct ScaleCase {
  int percent;
  std::string normal, h1, h2;
};

void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.percent << " %"; }

class AttributedTextScaleTest : public AttributedTextTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(AttributedTextScaleTest, StyleSizesFollowThePlayersScale) {
  const ScaleCase& c = GetParam();
  // At 100 % the sizes are 12 normal, 20 for h1 and 16 for h2, and each follows the percent: 75 %
  // gives 9, 15 and 12.
  use_scale(c.percent);
  const AttributedText text(0, 0, 800, 40, {"<h1>A</h1><h2>B</h2>"});
  const std::string normal = "{font_size " + c.normal + "}{bold False}";
  // Each heading opens its size and bold; its closing tag returns to the normal size with bold
  // off.
  EXPECT_EQ(text.text, normal + "{font_name 'Arial'}{font_size " + c.h1 + "}{bold True}A" + normal + "{font_size " +
                           c.h2 + "}{bold True}B" + normal);
  // The scroll step stays 12 at every scale.
  EXPECT_EQ(text.scroll_speed, 12);
}

INSTANTIATE_TEST_SUITE_P(Scales, AttributedTextScaleTest,
                         ::testing::Values(ScaleCase{50, "6", "10", "8"}, ScaleCase{75, "9", "15", "12"},
                                           ScaleCase{100, "12", "20", "16"}, ScaleCase{200, "24", "40", "32"}));

struct ConversionCase {
  const char* what;
  std::string player;
  std::string item;
  TextVariables variables;
  std::string expected;  // the converted text after the prefix
};

TEST_F(AttributedTextTest, ConvertsInAFixedOrder) {
  // The player's name is inserted before tags are converted, so its tags take effect, while tags
  // inside variable values stay as written. Variables are replaced in list order, so a value may
  // bring in a later placeholder (<a> becomes <c> and then 3) but not an earlier one. Numbers are
  // written through text_form.
  const ConversionCase cases[] = {
      {"tags in the player's name are converted",
       "<b>Max</b>",
       "Hallo <player>!",
       {},
       "Hallo {bold True}Max{bold False}!"},
      {"markup in a value shows as written", "", "<x>", {{"x", "<b>fett</b>"}}, "<b>fett</b>"},
      {"a variable named like a tag never takes effect",
       "",
       "<b>x</b>",
       {{"b", "B"}, {"/b", "C"}},
       "{bold True}x{bold False}"},
      {"a value holding a later placeholder is replaced again", "", "<a>", {{"a", "<c>"}, {"c", 3LL}}, "3"},
      {"an earlier placeholder inside a later value stays", "", "<c>", {{"a", "1"}, {"c", "<a>"}}, "<a>"},
      {"capitals, spaces, unknown tags and placeholders stay",
       "",
       "<B>x</B> < b> <h3>y</h3> <u>z</u> <zahl>",
       {},
       "<B>x</B> < b> <h3>y</h3> <u>z</u> <zahl>"},
      {"every tag",
       "",
       "<i>a</i><np>b</np><center>c</center>",
       {},
       "{italic True}a{italic False}{font_name 'Courier New'}b{font_name 'Arial'}{.align 'center'}c{.align 'left'}"},
      {"numbers", "", "<n> <d> <w>", {{"n", -7LL}, {"d", 0.1}, {"w", 2.0}}, "-7 0.1 2.0"},
      {"no player yet", "", "[<player>]", {}, "[]"},
  };
  // The cases share gd, so each case resets the scale and sets its own player name.
  for (const auto& c : cases) {
    use_scale(100);
    gd.player_name = c.player;
    EXPECT_EQ(AttributedText(0, 0, 800, 40, {c.item}, c.variables).text, PREFIX + c.expected) << c.what;
  }
}

TEST_F(AttributedTextTest, ClosingHeadingEndsBoldAndTagsKeepNoStack) {
  // Tags keep no stack: </h2> turns bold off and returns to size 12 even inside <b>, and the extra
  // </b> changes nothing.
  const AttributedText text(0, 0, 800, 200, {"<b>fett <h2>Titel</h2> danach</b> normal</b>"});
  EXPECT_TRUE(run_with(text.doc, "fett").style.bold);
  EXPECT_EQ(run_with(text.doc, "Titel").style.size, 16);
  EXPECT_TRUE(run_with(text.doc, "Titel").style.bold);
  EXPECT_FALSE(run_with(text.doc, "danach").style.bold);
  EXPECT_EQ(run_with(text.doc, "danach").style.size, 12);
  EXPECT_FALSE(run_with(text.doc, "normal").style.bold);
}

TEST_F(AttributedTextTest, EachItemStartsAParagraphAndCenterAlignsUntilClosed) {
  const AttributedText text(0, 0, 800, 200, {"<center>Mitte", "auch</center>", "links"});
  // Three item paragraphs plus two empty ones between each pair of neighbours gives 7.
  ASSERT_EQ(text.doc.size(), 7u);  // three items, two empty lines between neighbours
  EXPECT_EQ(text.doc[0].align, engine::Align::Center);
  EXPECT_EQ(text.doc[1].runs[0].text, "");
  EXPECT_EQ(text.doc[3].align, engine::Align::Center);  // the closing tag follows this paragraph's text
  EXPECT_EQ(text.doc[6].align, engine::Align::Left);
  EXPECT_EQ(text.doc[6].runs[0].text, "links");
  EXPECT_EQ(text.doc[6].runs[0].style.family, "Arial");
}

TEST(NumberText, ShortestFormThatReadsBack) {
  // Whole doubles keep ".0", other doubles use the shortest form that reads back, and large or
  // small doubles get an exponent like "1e+20". Integers are written plainly and strings as they
  // are.
  const std::pair<TextValue, std::string> cases[] = {
      {2.0, "2.0"},         {0.1, "0.1"},       {-2.5, "-2.5"},  {1.0 / 3, "0.3333333333333333"},
      {100000.0, "100000.0"}, {1e20, "1e+20"},  {1.5e-5, "1.5e-05"}, {0.0, "0.0"},
      {42LL, "42"},         {-7LL, "-7"},
      {0LL, "0"},           {std::string("Zwölf"), "Zwölf"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(text_form(value), expected);
}

// A text that is much taller than its 40-pixel rectangle at (100, 100).
std::shared_ptr<AttributedText> tall_text() {
  return std::make_shared<AttributedText>(100, 100, 300, 40,
                                          std::vector<std::string>{"eins", "zwei", "drei", "vier", "fünf", "sechs"});
}

TEST_F(AttributedTextTest, WheelScrollsTwelvePixelsAStepBetweenFirstAndLastLine) {
  use_scale(200);  // the step is not scaled
  widgets::UIManager manager;
  manager.enable();
  const auto text = tall_text();
  manager.add(text);
  ASSERT_GT(text->max_scroll_offset(), 36);
  // The most the text can scroll is its content height minus the rectangle's 40 pixels.
  EXPECT_EQ(text->max_scroll_offset(), text->layout.content_height() - 40);

  // A wheel step towards the beginning at the top leaves the offset at 0, and the manager does not
  // report the event as consumed.
  EXPECT_FALSE(manager.on_event(wheel(150, 120, 1)));  // towards the beginning: already at the top
  EXPECT_EQ(text->scroll_offset(), 0);
  EXPECT_TRUE(manager.render_requested());

  // Each step towards the end scrolls 12 pixels: one step gives 12, two more give 36.
  EXPECT_FALSE(manager.on_event(wheel(150, 120, -1)));
  EXPECT_EQ(text->scroll_offset(), 12);
  text->on_event(wheel(150, 120, -2));
  EXPECT_EQ(text->scroll_offset(), 36);

  // A huge step is clamped to the last position; one step back then lands 12 pixels short of it.
  text->on_event(wheel(150, 120, -1000));
  EXPECT_EQ(text->scroll_offset(), text->max_scroll_offset());
  text->on_event(wheel(150, 120, 1));
  EXPECT_EQ(text->scroll_offset(), text->max_scroll_offset() - 12);
}

TEST_F(AttributedTextTest, WheelOutsideTheRectangleChangesNothing) {
  const auto text = tall_text();
  // Each point lies just outside one edge. The rectangle covers x from 100 up to, but not
  // including, 400 and y from 100 up to, but not including, 140, so 400 and 140 are already
  // outside.
  for (const auto& [x, y] : {std::pair{99.f, 120.f}, {400.f, 120.f}, {150.f, 99.f}, {150.f, 140.f}}) {
    EXPECT_FALSE(text->on_event(wheel(x, y, -1)));
    EXPECT_EQ(text->scroll_offset(), 0) << x << "," << y;
  }
}

TEST_F(AttributedTextTest, OverlappingTextsBothScrollOnOneWheelEvent) {
  widgets::UIManager manager;
  manager.enable();
  const auto below = tall_text();
  const auto above = tall_text();
  manager.add(below);
  manager.add(above);
  // The manager hands the wheel event to both texts under the pointer, not just the topmost one.
  EXPECT_FALSE(manager.on_event(wheel(150, 120, -1)));
  EXPECT_EQ(below->scroll_offset(), 12);
  EXPECT_EQ(above->scroll_offset(), 12);
}

TEST(Markup, BracesUnknownDirectivesAndBadValues) {
  // Doubled braces become single braces. Braces without a known directive, or with a missing
  // value, stay as text, and so does a name written in capitals. Known directives with unsupported
  // names or bad values vanish without effect, and no case changes the style or the left
  // alignment.
  const std::pair<std::string, std::string> cases[] = {
      {"a{{b}}c", "a{b}c"},
      {"M = {1, 2} und {x", "M = {1, 2} und {x"},
      {"{bold}{bold Maybe}{font_size}", "{bold}{bold Maybe}{font_size}"},
      {"}{ {}", "}{ {}"},
      {"{underline True}{.indent 4}{bold 'ja'}{font_size 0}{font_size -3}{.align 'oben'}x", "x"},
      {"{BOLD True}", "{BOLD True}"},
  };
  for (const auto& [markup, shown] : cases) {
    const auto doc = decode_markup(markup);
    ASSERT_EQ(doc.size(), 1u) << markup;
    ASSERT_EQ(doc[0].runs.size(), 1u) << markup;
    EXPECT_EQ(doc[0].runs[0].text, shown) << markup;
    EXPECT_EQ(doc[0].runs[0].style, engine::TextStyle{}) << markup;
    EXPECT_EQ(doc[0].align, engine::Align::Left) << markup;
  }
}

TEST(Markup, StrayBraceBeforeADirectiveLeavesTheDirectiveWorking) {
  // The first brace stays as text and "{bold True}" still takes effect, so the text splits into
  // "Max{" and a bold "!".
  const auto doc = decode_markup("Max{{bold True}!");
  ASSERT_EQ(doc.size(), 1u);
  ASSERT_EQ(doc[0].runs.size(), 2u);
  EXPECT_EQ(doc[0].runs[0].text, "Max{");
  EXPECT_EQ(doc[0].runs[1].text, "!");
  EXPECT_TRUE(doc[0].runs[1].style.bold);
}

TEST(Markup, CharacterDirectivesChangeTheStyleFromWhereTheyStand) {
  // Each directive changes only its own attribute: b is size 20 and bold, c adds italic and
  // Courier New, and d drops only bold.
  const auto doc = decode_markup("a{font_size 20}{bold True}b{italic True}{font_name \"Courier New\"}c{bold False}d");
  ASSERT_EQ(doc.size(), 1u);
  const auto& runs = doc[0].runs;
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].style, engine::TextStyle{});
  EXPECT_EQ(runs[1].style, (engine::TextStyle{.size = 20, .bold = true}));
  EXPECT_EQ(runs[2].style, (engine::TextStyle{.family = "Courier New", .size = 20, .bold = true, .italic = true}));
  EXPECT_EQ(runs[3].style, (engine::TextStyle{.family = "Courier New", .size = 20, .italic = true}));
}

TEST(Markup, LineBreaksEndParagraphsAndAlignmentLastsUntilChanged) {
  const auto doc = decode_markup(
      "a\r\n{.align 'center'}b\n{font_size 30}\nc{.align 'right'}\nd{.align 'left'}\ne\n{.align 'center'}f{.align "
      "'left'}");
  // "\r\n" counts as one break. The seven paragraphs are a, b, an empty one, c, d, e and f.
  ASSERT_EQ(doc.size(), 7u);
  // A paragraph is aligned as where its text begins; a directive after that shows from the next paragraph on.
  const engine::Align expected[] = {engine::Align::Left,  engine::Align::Center, engine::Align::Center,
                                    engine::Align::Center, engine::Align::Right, engine::Align::Left,
                                    engine::Align::Center};
  for (std::size_t i = 0; i < doc.size(); ++i) EXPECT_EQ(doc[i].align, expected[i]) << i;
  EXPECT_EQ(doc[0].runs[0].text, "a");
  // An empty paragraph keeps the size in effect for its line height.
  ASSERT_EQ(doc[2].runs.size(), 1u);
  EXPECT_EQ(doc[2].runs[0].text, "");
  EXPECT_EQ(doc[2].runs[0].style.size, 30);
}

}  // namespace
