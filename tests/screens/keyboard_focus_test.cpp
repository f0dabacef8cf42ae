// The keys in finer detail: a held key presses once but keeps moving and scrolling, the focus starts top left,
// shows at once on a screen opened by a key and survives the card it was on, and the scrolling keys find the text
// they belong to beside a game.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/keys.hpp"
#include "harness/harness.hpp"
#include "harness/task_host_view.hpp"
#include "screens/book_view.hpp"
#include "screens/books_fixture.hpp"
#include "screens/delete_view.hpp"
#include "screens/help_view.hpp"
#include "screens/keys_fixture.hpp"
#include "screens/quiz_view.hpp"
#include "screens/start_view.hpp"
#include "screens/world_fixture.hpp"
#include "tasks/card_game_support.hpp"
#include "tasks/frage.hpp"
#include "tasks/memory.hpp"
#include "tasks/puzzle.hpp"
#include "widgets/attributed_text.hpp"
#include "widgets/input_text.hpp"
#include "widgets/screen_view.hpp"

namespace {

using namespace testing_support;
namespace key = engine::key;
using Json = nlohmann::ordered_json;

// Assumes the current view is a ScreenView, since the result of view_as is dereferenced without a
// check.
widgets::FocusRing& ring(const Harness& harness) { return harness.view_as<widgets::ScreenView>()->ui().focus(); }

// The styled texts of the current screen, in drawing order.
std::vector<widgets::AttributedText*> texts(const Harness& harness) {
  // The cast cannot fail here because find_all has already filtered on the same type.
  std::vector<widgets::AttributedText*> found;
  for (widgets::Widget* w : harness.view_as<widgets::ScreenView>()->ui().find_all(
           [](const widgets::Widget& w) { return dynamic_cast<const widgets::AttributedText*>(&w) != nullptr; })) {
    found.push_back(dynamic_cast<widgets::AttributedText*>(w));
  }
  return found;
}

// Eight shapes, each added twice, make sixteen cards in eight pairs.
Json memory_entry() {
  std::vector<std::pair<std::string, std::string>> cards;
  for (const char* shape : {"circle", "square", "triangle", "star", "diamond", "ring", "cross", "hexagon"}) {
    cards.emplace_back(std::string(shape) + ".png", shape);
    cards.emplace_back(std::string(shape) + ".png", shape);
  }
  return Json{{"Art", "Memory"}, {"Aufgabe", {"Finde die Paare."}}, {"Karten", card_entries(cards)}};
}

// --- A held key -------------------------------------------------------------------------------------------------

TEST(HeldKeys, AHeldEnterNeitherClosesTheVerdictNorSendsTheAnswerAgainWhileBackspaceKeepsDeleting) {
  // Enter sends the wrong answer "Baum" against "Haus", and the verdict then shows an "Ok" button.
  Harness harness{card_games_root()};
  auto host = show_task(harness, {{"Art", "Frage"}, {"Typ", "Text"}, {"Aufgabe", {"Wo?"}}, {"Richtig", "Haus"}});
  auto& question = dynamic_cast<tasks::Frage&>(host->task());
  harness.type("Baum");
  harness.press(key::RETURN);
  // repeat sends auto-repeat events for a key already held, unlike a fresh press.
  harness.repeat(key::RETURN, 5);
  EXPECT_TRUE(harness.has_label("Ok")) << "the verdict stays until Enter is pressed anew";
  harness.release(key::RETURN);
  // Only a fresh press after the release closes the verdict.
  harness.press(key::RETURN);
  ASSERT_FALSE(harness.has_label("Ok"));
  harness.repeat(key::RETURN, 5);
  EXPECT_FALSE(harness.has_label("Ok")) << "the answer is not sent again by the held key";
  harness.release(key::RETURN);
  // One lose sound shows that the wrong answer was judged only once.
  EXPECT_EQ(harness.plays_of("lose.wav"), 1);

  harness.type("xyz");
  harness.press(key::BACKSPACE);
  harness.repeat(key::BACKSPACE, 2);
  // One press and two repeats delete three characters, and the field ends empty. So the field held
  // only "xyz" at that point, and "Baum" was no longer in it.
  EXPECT_EQ(question.input_answer->text(), "") << "a held Backspace goes on deleting";
}

TEST(HeldKeys, AHeldEnterPressesAFocusedCardOnceAndHeldArrowsGoOnMoving) {
  Harness harness{card_games_root(), 11};
  auto host = show_number_puzzle(harness);
  auto& puzzle = dynamic_cast<tasks::Puzzle&>(host->task());
  // Any card whose key differs from the current question's key is a wrong choice.
  const auto wrong = std::find_if(puzzle.karten.begin(), puzzle.karten.end(),
                                  [&](const tasks::Card& c) { return c.key != puzzle.cur_frage->key; });
  ASSERT_TRUE(arrow_to(harness, *wrong->button));
  harness.press(key::RETURN);
  harness.repeat(key::RETURN, 4);
  harness.release(key::RETURN);
  EXPECT_EQ(harness.plays_of("lose.wav"), 1) << "one press for one held Enter";
  // One block after the held Enter, matching the single press.
  EXPECT_EQ(harness.window().blocks().size(), 1u);

  harness.press(key::UP);
  harness.repeat(key::UP, 2);
  // One press plus two repeats of Up leave the focus on the top row; its y is the reference for
  // the downward check.
  const float top_row = centre_y(*focused(harness));
  harness.press(key::DOWN);
  harness.repeat(key::DOWN, 1);
  // y grows upward, so being more than 300 pixels lower means the focus moved down two rows.
  EXPECT_LT(centre_y(*focused(harness)), top_row - 300) << "two rows down while Down was held";
}

// --- Where the focus is -----------------------------------------------------------------------------------------

TEST(Focus, TheFirstTabInAGameTakesTheTopLeftCardAndTabGoesOnAlongTheRow) {
  Harness harness{card_games_root(), 7};
  auto host = show_task(harness, memory_entry());
  auto& memory = dynamic_cast<tasks::Memory&>(host->task());
  const auto at = [&](int column, int row) {
    return std::find_if(memory.karten.begin(), memory.karten.end(), [&](const tasks::Card& c) {
             return c.position == std::pair{column, row};
           })->button.get();
  };
  harness.tap(key::TAB);
  // With y growing upward, row 3 is the top row, so (0, 3) is the top-left card.
  EXPECT_EQ(focused(harness), at(0, 3)) << "top left";
  harness.tap(key::TAB);
  EXPECT_EQ(focused(harness), at(1, 3));
  harness.tap(key::TAB, engine::mod::SHIFT);
  harness.tap(key::TAB, engine::mod::SHIFT);
  // The first Shift-Tab goes back to (0, 3), and the second wraps round to the last card, (3, 0).
  EXPECT_EQ(focused(harness), at(3, 0)) << "backwards from the first: the last, bottom right";
}

TEST(Focus, WhenAPairLeavesTheFocusGoesToTheNearestCardAndUpStillGoesUp) {
  Harness harness{card_games_root(), 7};
  auto host = show_task(harness, memory_entry());
  auto& memory = dynamic_cast<tasks::Memory&>(host->task());
  // A card of the second row from the bottom, turned last, so that the focus is on it when its pair leaves.
  const auto centre = std::find_if(memory.karten.begin(), memory.karten.end(), [](const tasks::Card& c) {
    return c.position == std::pair{1, 1};
  });
  // Copied because removing the pair from karten would leave the iterator pointing at the wrong
  // card.
  const tasks::Card last = *centre;
  const auto partner = std::find_if(memory.karten.begin(), memory.karten.end(), [&](const tasks::Card& c) {
    return c.key == last.key && c.button != last.button;
  });
  ASSERT_TRUE(arrow_to(harness, *partner->button));
  harness.tap(key::RETURN);
  ASSERT_TRUE(arrow_to(harness, *last.button));
  harness.tap(key::RETURN);
  harness.tap(key::SPACE);
  // Sixteen cards minus the matched pair leaves 14.
  ASSERT_EQ(memory.karten.size(), 14u);
  const widgets::Widget* now = focused(harness);
  ASSERT_NE(now, nullptr) << "the focus went on to another card as the pair left, before the next drawing";
  harness.frames(1);
  EXPECT_TRUE(ring(harness).frame_shown());
  // last.button still gives the removed card's old centre, as the copy keeps that button.
  const float gone_x = centre_x(*last.button);
  const float gone_y = centre_y(*last.button);
  const auto distance = [&](const widgets::Widget& w) {
    return std::hypot(centre_x(w) - gone_x, centre_y(w) - gone_y);
  };
  // The focused card must be at least as close to the removed card as every remaining card. Ties
  // are allowed.
  for (const tasks::Card& card : memory.karten) EXPECT_LE(distance(*now), distance(*card.button));
  const float from_y = centre_y(*now);
  const bool card_above = std::any_of(memory.karten.begin(), memory.karten.end(), [&](const tasks::Card& c) {
    return centre_y(*c.button) > from_y + 1;
  });
  harness.tap(key::UP);
  // Up can only be checked when some remaining card lies above; from the top row the step is
  // skipped.
  if (card_above) {
    EXPECT_GT(centre_y(*focused(harness)), from_y) << "Up goes up";
  }
}

TEST(Focus, AScreenOpenedByAKeyShowsTheFrameAtOnceAndOneOpenedByTheMouseDoesNot) {
  Harness harness{world_root()};
  // Two saved players give the start view its button for deleting a player.
  for (const char* name : {"Anna", "Ben"}) write_player(harness, name, "{}");
  harness.window().start_view->setup();
  harness.window().show_view(harness.window().start_view);
  ASSERT_TRUE(harness.click_label("Einen Spieler löschen..."));
  ASSERT_NE(harness.view_as<screens::DeleteView>(), nullptr);
  harness.frames(1);
  EXPECT_EQ(focused(harness), nullptr) << "a mouse user sees the screen as before";
  harness.tap(key::ESCAPE);
  ASSERT_EQ(harness.view(), harness.window().start_view.get());

  // Tabs at most 20 times until the delete button is focused, so a missing button cannot loop
  // forever.
  for (int i = 0; i < 20 && (focused(harness) == nullptr ||
                             focused(harness)->label_text() != "Einen Spieler löschen...");
       ++i) {
    harness.tap(key::TAB);
  }
  harness.tap(key::RETURN);
  ASSERT_NE(harness.view_as<screens::DeleteView>(), nullptr);
  harness.frames(1);
  const std::vector<widgets::Widget*> reachable = ring(harness).targets();
  ASSERT_FALSE(reachable.empty());
  // Opened by Enter, the screen focuses its first target at once and shows the frame in the very
  // next drawing.
  EXPECT_EQ(focused(harness), reachable.front()) << "the first button in reading order";
  EXPECT_TRUE(ring(harness).frame_shown());
}

TEST(Focus, AQuestionOpenedByAKeyFocusesItsFieldButLeavesItsChoicesUnchosen) {
  Harness harness{books_root()};
  start_game_as(harness, "Lena");
  harness.tap(key::RIGHT);  // the key that opens the book
  auto typed = std::make_shared<screens::BookView>("01", "01");  // a number question
  harness.window().show_view(typed);
  harness.frames(1);
  auto& field = *dynamic_cast<tasks::Frage&>(*typed->tasks.front()).input_answer;
  EXPECT_EQ(focused(harness), &field);
  EXPECT_TRUE(ring(harness).frame_shown());

  harness.window().show_view(std::make_shared<screens::BookView>("01", "02"));  // multiple choice
  harness.frames(1);
  EXPECT_EQ(focused(harness), nullptr);
  harness.tap(key::RETURN);
  // No choice was focused, so Enter shows no verdict.
  EXPECT_FALSE(harness.has_label("Ok")) << "Enter chooses nothing by itself";
}

// --- Scrolling beside a game ------------------------------------------------------------------------------------

std::string long_text_list(const std::string& word, int paragraphs) {
  // Paragraphs are built as a JSON array and dumped to text, so they can be spliced into the raw
  // JSON strings below.
  Json list = Json::array();
  for (int i = 0; i < paragraphs; ++i) list.push_back(word + " " + std::to_string(i) + " mit etwas Text dazu.");
  return list.dump();
}

// Book 01/01 as a word search beside a long theory, its statement long enough to scroll too.
std::string word_search_book() {
  // 40 theory paragraphs and 30 statement paragraphs make both texts long enough to scroll.
  return R"({"Titel": "Suchen", "Theorie": )" + long_text_list("Theorie", 40) +
         R"(, "Aufgaben": [{"Art": "Wortsuche", "Raster": 8, "Worte": ["HAUS"], "Aufgabe": )" +
         long_text_list("Aufgabe", 30) + "}]}";
}

class BesideAGame : public ::testing::Test {
 protected:
  void SetUp() override {
    start_game_as(harness, "Lena");
    book = std::make_shared<screens::BookView>("01", "01");
    harness.window().show_view(book);
    // The main_text flag separates the theory from the task panel. If there is more than one text
    // of a kind, the last one found is kept.
    for (widgets::AttributedText* text : texts(harness)) (text->main_text ? theory : panel) = text;
    ASSERT_NE(theory, nullptr);
    ASSERT_NE(panel, nullptr);
  }

  // Declared before harness, because members are built in declaration order and the harness needs
  // content's root.
  ChangedContent content{{"book_01_01.json", word_search_book()}};
  Harness harness{content.root()};
  std::shared_ptr<screens::BookView> book;
  widgets::AttributedText* theory = nullptr;
  widgets::AttributedText* panel = nullptr;
};

TEST_F(BesideAGame, TheTheoryEndsAboveTheTaskPanelAndScrollsToItsLastLine) {
  // y grows upward, so the theory's lowest edge must lie at or above the panel's top edge.
  EXPECT_GE(theory->rect().y, panel->rect().top()) << "no line of the theory lies under the panel";
  ASSERT_GT(theory->max_scroll_offset(), 0);
  // Forty Page Downs are enough to reach the end of the 40-paragraph theory.
  for (int i = 0; i < 40; ++i) harness.tap(key::PAGE_DOWN);
  EXPECT_EQ(theory->scroll_offset(), theory->max_scroll_offset());
  EXPECT_EQ(panel->scroll_offset(), 0) << "Page Down belongs to the theory while the focus is elsewhere";
}

TEST_F(BesideAGame, PageKeysScrollThePanelOnlyWhileItHasTheFocusAndUpDownFollowTheFocus) {
  ASSERT_GT(panel->max_scroll_offset(), 0);
  harness.tap(key::DOWN);
  EXPECT_GT(theory->scroll_offset(), 0) << "without focus the arrows scroll the theory";
  EXPECT_EQ(focused(harness), nullptr);
  const int theory_at = theory->scroll_offset();

  // Tabs at most 200 times until the panel is focused, which also proves that a text taller than
  // its frame is a focus target.
  for (int i = 0; i < 200 && focused(harness) != panel; ++i) harness.tap(key::TAB);
  ASSERT_EQ(focused(harness), panel) << "a text that runs past its frame takes the focus";
  harness.tap(key::PAGE_DOWN);
  harness.tap(key::DOWN);
  EXPECT_GT(panel->scroll_offset(), 0);
  // While the panel has the focus, neither Page Down nor Down may move the theory.
  EXPECT_EQ(theory->scroll_offset(), theory_at);

  harness.tap(key::TAB);  // on to a letter
  ASSERT_NE(focused(harness), panel);
  // The panel's position is recorded so the next Page Down can be shown to leave it alone once the
  // focus has moved on.
  const int panel_at = panel->scroll_offset();
  harness.tap(key::PAGE_DOWN);
  EXPECT_GT(theory->scroll_offset(), theory_at);
  EXPECT_EQ(panel->scroll_offset(), panel_at);
}

TEST(QuizKeys, PageDownScrollsAQuizDescriptionWhileItsAnswerFieldHasTheFocus) {
  ChangedContent content{{"quiz_01.json", R"({"Beschreibung": )" + long_text_list("Beschreibung", 40) +
                                              R"(, "Aufgaben": [{"Art": "Frage", "Typ": "Text", "Richtig": "vier",
                                              "Aufgabe": ["Wie viele Beine hat eine Katze?"]}]})"}};
  Harness harness{content.root()};
  start_game_as(harness, "Lena");
  harness.window().show_view(std::make_shared<screens::QuizView>("01"));
  const std::vector<widgets::AttributedText*> shown = texts(harness);
  const auto description = std::find_if(shown.begin(), shown.end(), [](const auto* t) { return t->main_text; });
  ASSERT_NE(description, shown.end());
  // The quiz must open with its answer field focused, so Page Down cannot belong to the
  // description because it has the focus.
  ASSERT_NE(dynamic_cast<const widgets::InputText*>(focused(harness)), nullptr);
  harness.tap(key::PAGE_DOWN);
  EXPECT_GT((*description)->scroll_offset(), 0);
}

TEST(HelpKeys, TheArrowsScrollAHelpPageWithAPictureButtonBesideIt) {
  Harness harness{books_root()};
  content::Page page;
  page.titel = "Lang";
  for (int i = 0; i < 80; ++i) page.text.push_back("Absatz " + std::to_string(i));
  page.medias.push_back(
      content::Media{.typ = "image", .filename = "sonne.png", .title = "Sonne", .description = "Bild ansehen"});
  // Builds the page in memory rather than from a file, with 80 paragraphs and a single image
  // button.
  harness.window().show_view(std::make_shared<screens::HelpView>(page, harness.window().start_view));
  ASSERT_TRUE(harness.has_label("Bild ansehen"));
  const widgets::AttributedText& text = *texts(harness).front();
  harness.tap(key::DOWN);
  EXPECT_GT(text.scroll_offset(), 0) << "nothing has the focus: Down scrolls the page";
  harness.tap(key::TAB);
  harness.tap(key::TAB, engine::mod::SHIFT);
  // Tabs at most four times until the page text itself holds the focus.
  for (int i = 0; i < 4 && focused(harness) != &text; ++i) harness.tap(key::TAB);
  ASSERT_EQ(focused(harness), &text);
  const int at = text.scroll_offset();
  harness.tap(key::DOWN);
  EXPECT_GT(text.scroll_offset(), at) << "the focused page scrolls with Down";
}

}  // namespace
