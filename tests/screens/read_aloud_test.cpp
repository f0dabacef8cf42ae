/*
 * Checks reading aloud with F2, Shift+F2 and reading on focus, through what the speech module was
 * handed and what the harness's sound log shows for the speech sound. Three books written into
 * changed content cover a number question with a computed value, a question with four lettered
 * answers and a memory game. Further tests cover message boxes, the menu, settings, start and
 * delete screens, scrolled help pages, picture and recording views, and cards. They also cover the
 * volume and pace the voice uses, how Escape or another screen stops it, and the one-time notice
 * when no voice data is found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/page.hpp"
#include "engine/keys.hpp"
#include "engine/speech.hpp"
#include "harness/temp_dir.hpp"
#include "screens/audio_view.hpp"
#include "screens/book_view.hpp"
#include "screens/books_fixture.hpp"
#include "screens/delete_view.hpp"
#include "screens/game_view.hpp"
#include "screens/help_view.hpp"
#include "screens/image_view.hpp"
#include "screens/menu_view.hpp"
#include "screens/pages_fixture.hpp"
#include "screens/setting_view.hpp"
#include "screens/start_view.hpp"
#include "screens/world_fixture.hpp"
#include "harness/task_host_view.hpp"
#include "tasks/card_game_support.hpp"
#include "tasks/memory.hpp"
#include "store/game.hpp"
#include "widgets/attributed_text.hpp"
#include "widgets/message_box.hpp"

using screens::BookView;
using store::gd;

namespace {

using namespace testing_support;
namespace key = engine::key;
namespace speech = engine::speech;

// A book whose theory carries markup and a decimal comma and whose question shows a computed value; its second
// book asks a question with four answers.
const char* const BOOK = R"({
 "Titel": "Strom",
 "Theorie": ["<h1>Die Lampe</h1>", "Sie braucht <b>1,5</b> Volt."],
 "Aufgaben": [{
  "Art": "Frage", "Typ": "Zahl", "Richtig": "U * 2",
  "Variablen": {"U": [2.5]},
  "Aufgabe": ["Wie viel sind <b><U></b> Volt mal zwei?"]
 }]
})";
// Four answers under the letters a to d, with b right; the test on it checks that the letters
// follow the answers' places on screen.
const char* const MULTI_BOOK = R"({
 "Titel": "Lampen",
 "Theorie": ["<h1>Die Lampe</h1>", "Eine Lampe leuchtet."],
 "Aufgaben": [{
  "Art": "Frage", "Typ": "Multi", "Richtig": "b",
  "Antworten": {"a": "Rot", "b": "Gelb", "c": "Blau", "d": "Grün"},
  "Aufgabe": ["Welche Farbe hat das Licht?"]
 }]
})";
// Two pairs of cards, so two cards can be turned while two stay face down.
const char* const MEMORY_BOOK = R"({
 "Titel": "Paare",
 "Theorie": ["<h1>Die Lampe</h1>"],
 "Aufgaben": [{
  "Art": "Memory", "Aufgabe": ["Finde die Paare."],
  "Karten": [{"Bild": "eins.png", "Key": "1"}, {"Bild": "eins.png", "Key": "1"},
             {"Bild": "zwei.png", "Key": "2"}, {"Bild": "zwei.png", "Key": "2"}]
 }]
})";

// What the synthesiser was given, as one text.
std::string spoken() {
  // Joins the pieces with single spaces, giving an empty text when nothing was handed over.
  std::string text;
  for (const std::string& piece : speech::handed_over()) text += (text.empty() ? "" : " ") + piece;
  return text;
}

// Keeps only the entries for the speech sound, so a test sees the voice's play and stop actions in
// order and nothing else.
std::vector<std::string> speech_actions(const Harness& harness) {
  std::vector<std::string> actions;
  for (const auto& entry : harness.sounds()) {
    if (entry.file == speech::SOUND_NAME) actions.push_back(entry.action);
  }
  return actions;
}

// Every test plays as Lena with the sound volume at 40 %, which differs from the speech volume of
// 80 % a new player has, so a test can tell which one the voice used.
class ReadingAloud : public ::testing::Test {
 protected:
  void SetUp() override {
    start_game_as(harness, "Lena");
    gd.set_volume(40);
  }
  // Resets the voice folder to an empty path, so the empty folder one test sets does not carry
  // over to the next.
  void TearDown() override { speech::set_voice_folder({}); }

  // Opens a book of house 01; the default "01" is the number question.
  void open_book(const std::string& book = "01") {
    harness.window().show_view(std::make_shared<BookView>("01", book));
  }

  // Texts of every message box on the current screen; empty when the view is no ScreenView.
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

  // F2 on the current screen; what it reads, one text.
  std::string read(int modifiers = 0) {
    // F2 while reading stops the voice, so stopping first makes this F2 start a new reading.
    speech::stop();
    harness.tap(key::F2, modifiers);
    return spoken();
  }

  // book_01_01 to book_01_03 are the three books above, written into a copy of the content.
  ChangedContent content{{"book_01_01.json", BOOK}, {"book_01_02.json", MULTI_BOOK}, {"book_01_03.json", MEMORY_BOOK}};
  Harness harness{content.root()};
};

TEST_F(ReadingAloud, F2ReadsTheTaskAsShownAtTheSpeechVolumeAndF2AgainStops) {
  open_book();
  harness.clear_sounds();
  harness.tap(key::F2);
  // The first pieces: the statement, then the answer field's label and its empty state.
  EXPECT_EQ(speech::handed_over(), (std::vector<std::string>{"Wie viel sind 2 Komma 5 Volt mal zwei?", "Antwort:", "leer"}))
      << "the task first, without tags, the value instead of <U>, the comma spoken, then the empty answer field";
  ASSERT_EQ(speech_actions(harness), (std::vector<std::string>{"play"}));
  // 80 % speech volume gives 0.8; the 40 % sound volume set in SetUp would give 0.4.
  EXPECT_FLOAT_EQ(harness.sounds().back().volume, 0.8f) << "at the speech volume of a new player, not the sound's 40 %";
  EXPECT_EQ(speech::last_words_per_minute(), speech::NORMAL_WORDS_PER_MINUTE);
  harness.frames(3);
  EXPECT_TRUE(speech::reading());

  harness.tap(key::F2);
  EXPECT_FALSE(speech::reading());
  EXPECT_EQ(speech_actions(harness), (std::vector<std::string>{"play", "stop"}));
  // The second F2 only stops the voice, and the book's task is unchanged.
  EXPECT_EQ(harness.view_as<BookView>()->cur_task, 0) << "F2 reaches no screen";

  // With 5 typed into the answer field, Shift+F2 starts at the book's title and ends with the
  // field's value in place of "leer".
  harness.type("5");
  EXPECT_EQ(read(engine::mod::SHIFT),
            "Buch 1 - Strom Die Lampe Sie braucht 1 Komma 5 Volt. Wie viel sind 2 Komma 5 Volt mal zwei? Antwort: 5")
      << "Shift+F2: the whole screen from the top, the theory included, the field with its value";
}

TEST_F(ReadingAloud, AQuestionIsReadWithEveryAnswerAndItsLetterInReadingOrder) {
  open_book("02");
  const std::string text = read();
  // rfind at 0 tests that the text starts with the statement.
  EXPECT_EQ(text.rfind("Welche Farbe hat das Licht?", 0), 0u) << text;
  EXPECT_EQ(text.find("Die Lampe"), std::string::npos) << "not the theory: " << text;
  for (const std::string letter : {"a", "b", "c", "d"}) {
    EXPECT_NE(text.find("Antwort " + letter + ":"), std::string::npos) << text;
  }
  for (const std::string answer : {"Rot", "Gelb", "Blau", "Grün"}) {
    EXPECT_NE(text.find(answer), std::string::npos) << text;
  }
  // The letters follow the places on screen: a at the upper left, b beside it, then the lower row.
  auto* book = harness.view_as<BookView>();
  std::vector<const widgets::Button*> answers;
  for (const widgets::Widget* w : book->ui().find_all([](const widgets::Widget& w) {
         // Keeps labelled buttons to the right of x 400, where the four answers stand; the assert
         // after the loop checks that there are exactly four.
         return dynamic_cast<const widgets::Button*>(&w) != nullptr && !w.label_text().empty() && w.rect().x > 400;
       })) {
    answers.push_back(static_cast<const widgets::Button*>(w));
  }
  ASSERT_EQ(answers.size(), 4u);
  // y grows upward here, so a larger y is the upper row. Sorting by y descending, then x
  // ascending, gives upper left, upper right, lower left, lower right.
  std::sort(answers.begin(), answers.end(), [](const widgets::Button* a, const widgets::Button* b) {
    return a->rect().y != b->rect().y ? a->rect().y > b->rect().y : a->rect().x < b->rect().x;
  });
  // The i-th button in that order must speak letter 'a' + i, so index 2 is "Antwort c: " followed
  // by its label.
  for (std::size_t i = 0; i < answers.size(); ++i) {
    EXPECT_EQ(answers[i]->spoken_text(), "Antwort " + std::string(1, static_cast<char>('a' + i)) + ": " +
                                             answers[i]->label_text());
  }
}

TEST_F(ReadingAloud, AGameIsReadFromItsStatementThenItsCardsAlsoAfterThePanelChanged) {
  open_book("03");
  auto* memory = dynamic_cast<tasks::Memory*>(harness.view_as<BookView>()->tasks.front().get());
  ASSERT_NE(memory, nullptr);
  click_widget(harness, *memory->karten[0].button);
  click_widget(harness, *memory->karten[1].button);  // two cards shown: the panel is drawn anew, after the cards
  const std::string text = read();
  // With two cards shown, the panel adds the hint to go on with Space, and the statement is still
  // read first.
  EXPECT_EQ(text.rfind("Finde die Paare. Weiter mit der Leer-Taste.", 0), 0u) << text;
  // The other two cards are still face down and are read as such after the panel.
  EXPECT_NE(text.find("verdeckte Karte"), std::string::npos) << text;
  EXPECT_EQ(text.find("Die Lampe"), std::string::npos) << "not the theory: " << text;
}

TEST_F(ReadingAloud, EscapeWhileReadingDoesWhatItDoesOnTheScreenAndSilencesTheVoice) {
  open_book();
  harness.tap(key::F2);
  ASSERT_TRUE(speech::reading());
  harness.tap(key::ESCAPE);
  EXPECT_FALSE(speech::reading());
  EXPECT_NE(harness.view_as<screens::GameView>(), nullptr) << "the book is left with the same Escape";

  open_book();
  // A box added straight to the book's UI stands in for any box the book opens.
  harness.view_as<BookView>()->ui().add(std::make_shared<widgets::MessageBox>("Richtig! Gut gemacht."));
  harness.tap(key::F2);
  // The box's text is handed over sentence by sentence, then its button's label, and nothing of
  // the book behind it.
  EXPECT_EQ(speech::handed_over(), (std::vector<std::string>{"Richtig!", "Gut gemacht.", "Ok"}))
      << "an open box alone, its text and then its button";
  harness.tap(key::ESCAPE);
  EXPECT_FALSE(speech::reading());
  EXPECT_TRUE(boxes().empty()) << "Escape closes the box it reads";
  EXPECT_NE(harness.view_as<BookView>(), nullptr);

  harness.tap(key::F2);
  ASSERT_TRUE(speech::reading());
  // Showing the game view and running one frame is enough to stop the voice.
  harness.window().show_view(harness.window().game_view);
  harness.frames(1);
  EXPECT_FALSE(speech::reading()) << "another screen stops the voice";
}

TEST_F(ReadingAloud, ScreensOfButtonsAndFieldsReadThemWithTheirValues) {
  harness.tap(key::M);
  ASSERT_NE(harness.view_as<screens::MenuView>(), nullptr);
  const std::string menu = read();
  for (const std::string entry : {"Zurück zum Spiel", "Einstellungen", "Neues Spiel", "Spiel beenden"}) {
    EXPECT_NE(menu.find(entry), std::string::npos) << menu;
  }

  ASSERT_TRUE(harness.click_label("Einstellungen"));
  const std::string settings = read();
  // Each field is read with its label, its current value and, where present, its range hint; the
  // values are those of a new player with the sound volume set to 40.
  for (const std::string setting :
       {"Fenstergrösse in Prozent: 100", "(Werte von 50 bis 200)", "Lautstärke in Prozent: 40",
        "Lautstärke beim Vorlesen: 80", "Tempo beim Vorlesen: 100", "Vorlesen beim Wählen: Aus"}) {
    EXPECT_NE(settings.find(setting), std::string::npos) << setting << " in: " << settings;
  }

  auto start = harness.window().start_view;
  // Sets the start screen up before showing it; the test then expects the stored player Lena among
  // what it reads.
  start->setup();
  harness.window().show_view(start);
  const std::string start_screen = read();
  EXPECT_NE(start_screen.find("Starte Funkelwerk"), std::string::npos) << start_screen;
  EXPECT_NE(start_screen.find("Dein Name: "), std::string::npos) << start_screen;
  EXPECT_NE(start_screen.find("Lena"), std::string::npos) << "the players: " << start_screen;

  harness.window().show_view(std::make_shared<screens::DeleteView>());
  const std::string deletion = read();
  EXPECT_NE(deletion.find("Einen Spieler löschen"), std::string::npos) << deletion;
  EXPECT_NE(deletion.find("Lena"), std::string::npos) << deletion;
}

TEST_F(ReadingAloud, AScrolledPageIsReadFromItsFirstLineInViewAndShiftF2FromTheTop) {
  content::Page page{.titel = "Lang", .text = {}, .medias = {}};
  // Eighty lines are more than the page shows, so it can scroll.
  for (int i = 1; i <= 80; ++i) page.text.push_back("Zeile " + std::to_string(i) + ".");
  harness.window().show_view(std::make_shared<screens::HelpView>(page, harness.window().game_view));
  EXPECT_EQ(read().rfind("Lang Zeile 1. Zeile 2.", 0), 0u) << spoken();

  harness.tap(key::PAGE_DOWN);
  harness.tap(key::PAGE_DOWN);
  const auto* text = static_cast<const widgets::AttributedText*>(
      harness.view_as<screens::HelpView>()->ui().find_all([](const widgets::Widget& w) {
        return dynamic_cast<const widgets::AttributedText*>(&w) != nullptr;
      }).front());
  ASSERT_GT(text->scroll_offset(), 0);
  // After two Page Down presses the reading starts at the first line in view, still after the
  // title, and runs on to the last line.
  const std::string scrolled = read();
  EXPECT_EQ(scrolled.find("Zeile 1."), std::string::npos) << scrolled;
  EXPECT_EQ(scrolled.rfind("Lang Zeile ", 0), 0u) << scrolled;
  EXPECT_NE(scrolled.find("Zeile 80."), std::string::npos) << "on to the end: " << scrolled;

  // Shift+F2 ignores the scroll position and starts at the first line.
  EXPECT_EQ(read(engine::mod::SHIFT).rfind("Lang Zeile 1. Zeile 2.", 0), 0u) << spoken();
}

TEST_F(ReadingAloud, TheSpeechSettingsAreStoredWithThePlayerAndUsedByTheVoice) {
  harness.tap(key::M);
  ASSERT_TRUE(harness.click_label("Einstellungen"));
  auto* settings = harness.view_as<screens::SettingView>();
  ASSERT_NE(settings, nullptr);
  const auto enter = [&](const std::shared_ptr<widgets::InputText>& field, const std::string& typed) {
    field->set_focus(true);
    field->select_all();
    harness.type(typed);
    harness.tap(key::RETURN);
  };
  // A speech volume of 30 % must give the voice 0.3.
  enter(settings->input_speech_volume, "30");
  EXPECT_TRUE(settings->input_speech_rate->focused()) << "Enter moves on to the pace";
  // 500 is above the pace range of 50 to 200, so it is clamped to 200, which is twice the normal
  // words per minute.
  enter(settings->input_speech_rate, "500");
  EXPECT_EQ(settings->input_speech_rate->text(), "200") << "clamped";
  // Enter on the pace field sends the focus back to the speech volume field.
  EXPECT_TRUE(settings->input_speech_volume->focused());
  EXPECT_EQ(harness.read_player("Lena")["speech_volume"], 30);
  EXPECT_EQ(harness.read_player("Lena")["speech_rate"], 200);
  EXPECT_EQ(harness.read_player("Lena")["volume"], 40) << "the sound volume stays";

  harness.clear_sounds();
  harness.tap(key::F2);
  ASSERT_FALSE(harness.sounds().empty());
  EXPECT_FLOAT_EQ(harness.sounds().back().volume, 0.3f);
  EXPECT_EQ(speech::last_words_per_minute(), 2 * speech::NORMAL_WORDS_PER_MINUTE);
}

TEST_F(ReadingAloud, WithReadingOnFocusEachWidgetTheKeysReachIsRead) {
  harness.tap(key::M);
  harness.tap(key::TAB);
  // Tab moves the focus in the menu, but a new player has reading on focus off, so nothing is
  // read.
  EXPECT_FALSE(speech::reading()) << "off for a new player";

  ASSERT_TRUE(harness.click_label("Einstellungen"));
  // The toggle shows "Aus"; clicking it switches to "An" and saves true at once.
  ASSERT_TRUE(harness.click_label("Aus"));
  EXPECT_EQ(harness.read_player("Lena")["read_on_focus"], true);
  EXPECT_TRUE(harness.has_label("An"));

  harness.tap(key::TAB);  // from the button the click focused, the last one, round to the first field
  EXPECT_TRUE(speech::reading());
  EXPECT_EQ(spoken(), "Fenstergrösse in Prozent: 100");
  harness.tap(key::TAB);
  EXPECT_EQ(spoken(), "Lautstärke in Prozent: 40");
  // Back from the volume field to the scale field, then round to the last widget, the toggle,
  // which is read with its new value.
  harness.tap(key::TAB, engine::mod::SHIFT);
  harness.tap(key::TAB, engine::mod::SHIFT);
  EXPECT_EQ(spoken(), "Vorlesen beim Wählen: An");

  harness.tap(key::ESCAPE);
  harness.tap(key::UP);  // from "Einstellungen", which the click focused
  EXPECT_EQ(spoken(), "Zurück zum Spiel") << "in the menu too";
}

TEST_F(ReadingAloud, WithoutAVoiceTheFirstF2SaysSoInAMessageBox) {
  // An existing but empty folder makes the voice data missing.
  const TempDir empty_voice_data;
  speech::set_voice_folder(empty_voice_data.path());
  open_book();
  harness.clear_sounds();
  harness.tap(key::F2);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes().front().find("deutsche Stimme"), std::string::npos) << boxes().front();
  // Instead of the voice, a message box names the missing German voice and no speech sound is
  // played.
  EXPECT_TRUE(speech_actions(harness).empty());
  EXPECT_FALSE(speech::reading());

  harness.tap(key::ESCAPE);  // closes the box
  // After the box is closed, a second F2 opens no new box, and the book is still shown.
  harness.tap(key::F2);
  EXPECT_TRUE(boxes().empty()) << "said once";
  EXPECT_NE(harness.view_as<BookView>(), nullptr);
}

// The media of a page: a picture says its title and description; a playing recording lets no key act, F2 neither.
class ReadingMedia : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only the player is set up, without starting a game; the help page seite.json opens with the
    // start screen as where it returns.
    gd.init_player("Lena");
    harness.window().show_view(std::make_shared<screens::HelpView>("seite.json", harness.window().start_view));
  }
  // Stops the voice so no reading outlives the test.
  void TearDown() override { speech::stop(); }

  Harness harness{pages_root()};
};

TEST_F(ReadingMedia, APictureReadsItsTitleAndDescription) {
  ASSERT_TRUE(harness.click_label("Bild"));
  ASSERT_NE(harness.view_as<screens::ImageView>(), nullptr);
  harness.tap(key::F2);
  // Reads the picture's title, then its caption.
  EXPECT_EQ(speech::handed_over(), (std::vector<std::string>{"Ein Bild", "Bild"}));
}

TEST_F(ReadingMedia, F2WhileARecordingPlaysDoesNothing) {
  ASSERT_TRUE(harness.click_label("Gespräch"));
  auto* audio = harness.view_as<screens::AudioView>();
  ASSERT_NE(audio, nullptr);
  ASSERT_TRUE(audio->media_player && audio->media_player->is_playing());
  harness.clear_sounds();
  harness.tap(key::F2);
  EXPECT_FALSE(speech::reading());
  EXPECT_TRUE(speech_actions(harness).empty());
  EXPECT_TRUE(audio->media_player->is_playing());

  // Space pauses the recording, and from then on F2 reads the screen, including the recording's
  // title.
  harness.tap(key::SPACE);  // paused: the screen listens again
  harness.tap(key::F2);
  EXPECT_TRUE(speech::reading());
  EXPECT_NE(spoken().find("Ein Gespräch"), std::string::npos) << spoken();
}

// A card is read by what it shows: face down or its picture's name, both with F2 and as the keys reach it.
TEST(ReadingCards, AMemoryCardIsReadFaceDownOrByItsPicture) {
  Harness harness{card_games_root()};
  // Reading on focus is switched on directly in the store, so Tab alone triggers reading.
  gd.set_read_on_focus(true);
  const content::Json entry = {{"Art", "Memory"},
                               {"Aufgabe", {"Finde die Paare."}},
                               {"Karten", card_entries({{"star.png", "s"}, {"star.png", "s"}, {"ring.png", "r"},
                                                        {"ring.png", "r"}})}};
  const auto host = show_task(harness, entry);
  ASSERT_NE(host, nullptr);
  harness.tap(key::TAB);
  EXPECT_EQ(spoken(), "verdeckte Karte") << "read as the focus reaches it";

  // Return turns the card that Tab focused, and the search below finds that card by comparing its
  // button with the focused widget.
  harness.tap(key::RETURN);  // turns the focused card
  const auto& cards = dynamic_cast<tasks::Memory&>(host->task()).karten;
  const auto turned = std::find_if(cards.begin(), cards.end(), [&](const tasks::Card& card) {
    return card.button.get() == host->ui().focus().current();
  });
  ASSERT_NE(turned, cards.end());
  // Stops the reading the focus started, so that F2 starts a new one.
  speech::stop();
  harness.tap(key::F2);
  const std::string text = spoken();
  EXPECT_NE(text.find("Finde die Paare."), std::string::npos) << text;
  EXPECT_NE(text.find(turned->bild == "star.png" ? "star" : "ring"), std::string::npos) << text;
  std::size_t face_down = 0;
  // Counts each occurrence, searching on from one past the last match; four cards with one turned
  // leave three.
  for (std::size_t at = text.find("verdeckte Karte"); at != std::string::npos; at = text.find("verdeckte Karte", at + 1)) {
    ++face_down;
  }
  EXPECT_EQ(face_down, 3u) << text;
  speech::stop();
}

}  // namespace
