// Renders a page with every markup tag beside a message box and compares it with reviewed reference pictures.
// Set FUNKELWERK_UPDATE_REFERENCES=1 to write new references after a deliberate change, then look at them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "const.hpp"
#include "engine/texture.hpp"
#include "engine/window.hpp"
#include "tasks/screenshot_compare.hpp"
#include "tasks/ui_test_support.hpp"
#include "widgets/attributed_text.hpp"
#include "widgets/border.hpp"
#include "widgets/message_box.hpp"
#include "widgets/space.hpp"
#include "widgets/ui_manager.hpp"

using store::gd;
using widgets::AttributedText;
using widgets::MessageBox;
using widgets::TextVariables;

namespace {

const std::vector<std::string> PAGE = {
    "<h1>Der einfache Stromkreis</h1>",
    "<center><h2>Willkommen, <player>!</h2></center>",
    "Ein Stromkreis besteht aus einer <b>Spannungsquelle</b>, einem <i>Verbraucher</i> und den Leitungen. "
    "Fließt Strom, leuchtet die Glühbirne; öffnet man den Schalter, ist der Kreis unterbrochen.",
    "<h2>Das ohmsche Gesetz</h2>\nDie Formel lautet <np>U = R * I</np>. Bei <np>R = <r></np> Ohm und "
    "<np>I = <i_wert></np> Ampere ergibt sich eine Spannung von <b><i>ungefähr <u> Volt</i></b>.",
    "<center>Größen: Spannung, Widerstand, Stromstärke</center>\nÄußerst wichtig: Übung macht den Meister.",
    "Geschweifte Klammern {{wie diese}} und <B>falsche</B> Tags bleiben stehen.",
};

const TextVariables VARIABLES = {{"r", 4LL}, {"i_wert", 2.5}, {"u", 10.0}};

std::filesystem::path reference_of(const std::string& name) {
  return std::filesystem::path(FUNKELWERK_FIXTURES) / "reference" / (name + ".png");
}

// Framed like the help pages frame their text, so the clip of the widget shows in the picture.
widgets::WidgetPtr framed(widgets::WidgetPtr text) {
  return std::make_shared<widgets::Border>(
      std::make_shared<widgets::Space>(std::move(text), std::nullopt, gd.scale(5)));
}

void render_page(int percent, const std::filesystem::path& file) {
  use_scale(percent);
  gd.player_name = "Jürgen";
  engine::Window window(engine::Window::Options{gd.scale(SCREEN_WIDTH), gd.scale(SCREEN_HEIGHT), "t", true});
  widgets::UIManager manager;
  manager.add(framed(std::make_shared<AttributedText>(gd.scale(30), gd.scale(40), gd.scale(380), gd.scale(640), PAGE,
                                                      VARIABLES)));
  // The same text scrolled by four wheel steps, cut off at the top and the bottom of its rectangle.
  auto scrolled =
      std::make_shared<AttributedText>(gd.scale(880), gd.scale(240), gd.scale(370), gd.scale(300), PAGE, VARIABLES);
  for (int step = 0; step < 4; ++step) scrolled->on_event(wheel(scrolled->rect().x + 1, scrolled->rect().y + 1, -1));
  manager.add(framed(scrolled));
  manager.add(std::make_shared<MessageBox>(
      "Leider falsch.\n\nTipp: Multipliziere den Widerstand mit der Stromstärke, dann erhältst du die Spannung.",
      std::vector<std::string>{"Nochmal", "Ok"}));

  window.set_background_color(ALMOND);
  window.clear();
  manager.draw(window.renderer());
  ASSERT_TRUE(window.save_screenshot(file));
}

class MarkupScreenshot : public ::testing::TestWithParam<int> {
 protected:
  void TearDown() override { gd.reset(); }
};

TEST_P(MarkupScreenshot, MatchesTheReviewedReference) {
  const std::string name = "markup_" + std::to_string(GetParam());
  // Beside the build, for a look when the comparison fails.
  const std::filesystem::path fresh = std::filesystem::current_path() / (name + ".actual.png");
  render_page(GetParam(), fresh);
  EXPECT_EQ(match_reference(fresh, reference_of(name)), "") << "fresh render: " << fresh;
}

INSTANTIATE_TEST_SUITE_P(Scales, MarkupScreenshot, ::testing::Values(100, 200));

}  // namespace
