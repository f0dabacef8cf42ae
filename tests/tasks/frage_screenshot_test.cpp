// Pictures of the question screen at 100 % and 200 %: a multiple-choice question, and a number question with its
// answer message open. Set FUNKELWERK_SCREENSHOT_DIR to a folder to keep them (docs/screenshots for the README).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/keys.hpp"
#include "harness/harness.hpp"
#include "harness/task_host_view.hpp"
#include "harness/temp_dir.hpp"
#include "store/game.hpp"
#include "widgets/flat_button.hpp"

using store::gd;

namespace {

using namespace testing_support;
using Json = content::Json;

const std::vector<std::string> THEORY = {
    "<h1>Das ohmsche Gesetz</h1>",
    "Fließt Strom durch einen Widerstand, so fällt an ihm eine Spannung ab. Spannung <b>U</b>, Widerstand <b>R</b> "
    "und Stromstärke <b>I</b> hängen zusammen:",
    "<center><np>U = R * I</np></center>",
    "Verdoppelt man die Spannung, so verdoppelt sich auch der Strom."};

Json multi_entry() {
  return {{"Art", "Frage"},
          {"Typ", "Multi"},
          {"Aufgabe",
           {"<h2>Frage 1</h2>", "Eine Glühlampe liegt an <b><U> Volt</b>. Ihr Widerstand ist doppelt so groß wie der "
                                "einer zweiten Lampe an derselben Spannung.",
            "Welche Lampe lässt den größeren Strom fließen?"}},
          {"Variablen", {{"U", {230}}}},
          {"Richtig", "b"},
          {"Antworten",
           {{"a", "Die Lampe mit dem größeren Widerstand"},
            {"b", "Die Lampe mit dem kleineren Widerstand"},
            {"c", "Beide gleich viel"},
            {"d", "Das hängt von der Farbe des Glases ab"}}}};
}

Json zahl_entry() {
  return {{"Art", "Frage"},
          {"Typ", "Zahl"},
          {"Aufgabe",
           {"<h2>Frage 2</h2>", "An einem Widerstand von <b><R> Ohm</b> liegt eine Spannung von <b><U> Volt</b>.",
            "Wie groß ist die Stromstärke in Ampere? Runde auf <i>eine</i> Nachkommastelle."}},
          {"Variablen", {{"U", {12}}, {"R", {4.7}}}},
          {"Richtig", "U / R"},
          {"Nachkommastellen", 1},
          {"Tipp", "Teile die Spannung durch den Widerstand: I = U / R."}};
}

std::filesystem::path output_folder(const TempDir& fallback) {
  const char* folder = std::getenv("FUNKELWERK_SCREENSHOT_DIR");
  return folder != nullptr && *folder != '\0' ? std::filesystem::path(folder) : fallback.path();
}

class QuestionScreenshot : public ::testing::TestWithParam<int> {
 protected:
  QuestionScreenshot() : harness(std::filesystem::path(FUNKELWERK_FIXTURES) / "questions") {
    gd.game_data["scale"] = GetParam();
    harness.window().set_size(gd.scale(1280), gd.scale(720));
  }

  std::filesystem::path file(const std::string& name) const {
    return output_folder(temp) / (name + "_" + std::to_string(GetParam()) + ".png");
  }

  Harness harness;
  TempDir temp{"funkelwerk-question-shots"};
};

TEST_P(QuestionScreenshot, MultipleChoiceAnswersFitTheirButtons) {
  const auto host = show_task(harness, multi_entry(), THEORY);
  ASSERT_TRUE(host);
  harness.frames(1);
  int buttons = 0;
  for (const auto& widget : host->ui().widgets()) {
    const auto* button = dynamic_cast<const widgets::FlatButton*>(widget.get());
    if (button == nullptr) continue;
    ++buttons;
    EXPECT_LE(widgets::FlatButton::default_width(button->label_text(), gd.scale(12)), button->rect().w)
        << button->label_text();
  }
  EXPECT_EQ(buttons, 4);
  ASSERT_TRUE(harness.screenshot(file("question")));
}

TEST_P(QuestionScreenshot, NumberQuestionWithItsWrongAnswerMessage) {
  const auto host = show_task(harness, zahl_entry(), THEORY);
  ASSERT_TRUE(host);
  harness.type("2,5");
  harness.tap(engine::key::RETURN);
  harness.frames(1);
  EXPECT_TRUE(host->task().msg_active);
  ASSERT_TRUE(harness.screenshot(file("question_zahl")));
}

INSTANTIATE_TEST_SUITE_P(Scales, QuestionScreenshot, ::testing::Values(100, 200),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "percent" + std::to_string(info.param);
                         });

}  // namespace
