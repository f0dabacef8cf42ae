#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/keys.hpp"
#include "engine/speech.hpp"
#include "harness/temp_dir.hpp"
#include "screens/book_view.hpp"
#include "screens/books_fixture.hpp"
#include "screens/world_fixture.hpp"
#include "store/game.hpp"
#include "widgets/message_box.hpp"

using screens::BookView;
using store::gd;

namespace {

using namespace testing_support;
namespace key = engine::key;
namespace speech = engine::speech;

// A book whose theory carries markup and a decimal comma and whose question shows a computed value.
const char* const BOOK = R"({
 "Titel": "Strom",
 "Theorie": ["<h1>Die Lampe</h1>", "Sie braucht <b>1,5</b> Volt."],
 "Aufgaben": [{
  "Art": "Frage", "Typ": "Zahl", "Richtig": "U * 2",
  "Variablen": {"U": [2.5]},
  "Aufgabe": ["Wie viel sind <b><U></b> Volt mal zwei?"]
 }]
})";

class ReadingAloud : public ::testing::Test {
 protected:
  void SetUp() override {
    start_game_as(harness, "Lena");
    gd.set_volume(40);
  }
  void TearDown() override { speech::set_voice_folder({}); }

  void open_book() { harness.window().show_view(std::make_shared<BookView>("01", "01")); }

  std::vector<std::string> speech_actions() const {
    std::vector<std::string> actions;
    for (const auto& entry : harness.sounds()) {
      if (entry.file == speech::SOUND_NAME) actions.push_back(entry.action);
    }
    return actions;
  }

  std::vector<std::string> boxes() const {
    std::vector<std::string> texts;
    auto* screen = dynamic_cast<widgets::ScreenView*>(harness.view());
    if (screen == nullptr) return texts;
    for (const auto* widget : screen->ui().find_all([](const widgets::Widget& w) {
           return dynamic_cast<const widgets::MessageBox*>(&w) != nullptr;
         })) {
      texts.push_back(static_cast<const widgets::MessageBox*>(widget)->text_area().text());
    }
    return texts;
  }

  ChangedContent content{{"book_01_01.json", BOOK}};
  Harness harness{content.root()};
};

TEST_F(ReadingAloud, F2ReadsTheTheoryAndTheQuestionAsShownAndF2AgainStops) {
  open_book();
  harness.clear_sounds();
  harness.tap(key::F2);
  EXPECT_EQ(speech::handed_over(), (std::vector<std::string>{"Die Lampe", "Sie braucht 1 Komma 5 Volt.",
                                                              "Wie viel sind 2 Komma 5 Volt mal zwei?"}))
      << "no tags, the value instead of <U>, the comma spoken";
  ASSERT_EQ(speech_actions(), (std::vector<std::string>{"play"}));
  EXPECT_FLOAT_EQ(harness.sounds().back().volume, 0.4f) << "at the game's volume";
  harness.frames(3);
  EXPECT_TRUE(speech::reading());

  harness.tap(key::F2);
  EXPECT_FALSE(speech::reading());
  EXPECT_EQ(speech_actions(), (std::vector<std::string>{"play", "stop"}));
  EXPECT_EQ(harness.view_as<BookView>()->cur_task, 0) << "F2 reaches no screen";
}

TEST_F(ReadingAloud, EscapeOrAnotherScreenStopsTheVoice) {
  open_book();
  harness.tap(key::F2);
  harness.tap(key::ESCAPE);
  EXPECT_FALSE(speech::reading());
  EXPECT_NE(harness.view_as<BookView>(), nullptr) << "the first Escape only silences the voice";

  harness.tap(key::F2);
  ASSERT_TRUE(speech::reading());
  harness.window().show_view(harness.window().game_view);
  harness.frames(1);
  EXPECT_FALSE(speech::reading());
}

TEST_F(ReadingAloud, AnOpenMessageBoxIsReadAlone) {
  open_book();
  harness.view_as<BookView>()->ui().add(std::make_shared<widgets::MessageBox>("Richtig! Gut gemacht."));
  harness.tap(key::F2);
  EXPECT_EQ(speech::handed_over(), (std::vector<std::string>{"Richtig!", "Gut gemacht."}));
}

TEST_F(ReadingAloud, WithoutAVoiceTheFirstF2SaysSoInAMessageBox) {
  const TempDir empty_voice_data;
  speech::set_voice_folder(empty_voice_data.path());
  open_book();
  harness.clear_sounds();
  harness.tap(key::F2);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes().front().find("deutsche Stimme"), std::string::npos) << boxes().front();
  EXPECT_TRUE(speech_actions().empty());
  EXPECT_FALSE(speech::reading());

  harness.tap(key::ESCAPE);  // closes the box
  harness.tap(key::F2);
  EXPECT_TRUE(boxes().empty()) << "said once";
  EXPECT_NE(harness.view_as<BookView>(), nullptr);
}

}  // namespace
