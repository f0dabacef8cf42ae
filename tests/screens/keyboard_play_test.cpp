// Every screen played with the keys alone, as a learner without a mouse would: the start screen, the menu and the
// settings, a book's media and answer field, the message box, and the four games.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/keys.hpp"
#include "harness/harness.hpp"
#include "harness/task_host_view.hpp"
#include "screens/book_view.hpp"
#include "screens/books_fixture.hpp"
#include "screens/game_view.hpp"
#include "screens/help_view.hpp"
#include "screens/keys_fixture.hpp"
#include "screens/image_view.hpp"
#include "screens/menu_fixture.hpp"
#include "screens/menu_view.hpp"
#include "screens/setting_view.hpp"
#include "screens/start_view.hpp"
#include "screens/world_fixture.hpp"
#include "store/game.hpp"
#include "tasks/card_game_support.hpp"
#include "tasks/frage.hpp"
#include "tasks/memory.hpp"
#include "tasks/puzzle.hpp"
#include "tasks/simon.hpp"
#include "tasks/simonwords_sounds.hpp"
#include "tasks/wortsuche.hpp"
#include "widgets/attributed_text.hpp"
#include "widgets/input_text.hpp"
#include "widgets/label.hpp"
#include "widgets/message_box.hpp"
#include "widgets/screen_view.hpp"

using store::gd;

namespace {

using namespace testing_support;
namespace key = engine::key;
using Json = nlohmann::ordered_json;

// Returns the label of the focused widget on the current screen, or an empty string when there is
// no screen or nothing has the focus, so a label comparison fails instead of dereferencing null.
std::string focused_label(const Harness& harness) {
  const widgets::Widget* widget = focused(harness);
  return widget != nullptr ? widget->label_text() : "";
}

// Tab until the widget showing `label` has the focus; false after a round of fifty.
bool tab_to(Harness& harness, const std::string& label) {
  // The loop stops as soon as the label matches, so a widget that already has the focus costs no
  // Tab; a focus cycle that never reaches the label ends after fifty taps, and the final check
  // returns false.
  for (int i = 0; i < 50 && focused_label(harness) != label; ++i) harness.tap(key::TAB);
  return focused_label(harness) == label;
}

// --- Start screen, menu, settings -------------------------------------------------------------------------------

class KeyboardStart : public ::testing::Test {
 protected:
  // The two player files are written before the start screen is set up, so its list holds Anna and
  // Ben; setup runs before the view is shown, and finish_loading runs after it.
  void SetUp() override {
    for (const char* name : {"Anna", "Ben"}) write_player(harness, name, "{}");
    harness.window().start_view->setup();
    harness.window().show_view(harness.window().start_view);
    finish_loading(harness);
  }
  // Members are built before SetUp runs, so the harness already points at the world fixture when
  // SetUp writes the player files.
  Harness harness{world_root()};
};

// Down from the start goes to the player row, landing on Ben; Left moves to Anna, and Return
// starts the game as her, seen as the game view becoming current and gd.player_name changing.
TEST_F(KeyboardStart, AnExistingPlayerIsPickedWithTheArrowsAndEnter) {
  harness.tap(key::DOWN);
  EXPECT_EQ(focused_label(harness), "Ben") << "the player button below the name field";
  harness.tap(key::LEFT);
  EXPECT_EQ(focused_label(harness), "Anna");
  harness.tap(key::RETURN);
  EXPECT_EQ(harness.view(), harness.window().game_view.get());
  EXPECT_EQ(gd.player_name, "Anna");
}

// The first Tab reaches the first player, so Shift+Tab steps back into the name field; from then
// on the field keeps the arrow keys for its caret, and Return submits the typed name.
TEST_F(KeyboardStart, TheNameFieldKeepsItsKeysAndTakesANewPlayerAfterTabbingBack) {
  harness.tap(key::TAB);
  EXPECT_EQ(focused_label(harness), "Anna");
  harness.tap(key::TAB, engine::mod::SHIFT);
  ASSERT_NE(harness.window().start_view->input_text.get(), nullptr);
  EXPECT_EQ(focused(harness), harness.window().start_view->input_text.get());
  harness.type("Clar");
  // A bare key tap adds no letter, and only typed text does, which is why the name ends as Clara
  // rather than Claraa.
  harness.tap(key::from_char('a'));
  harness.type("a");
  harness.tap(key::LEFT);  // the caret moves inside the field instead of the focus leaving it
  EXPECT_EQ(focused(harness), harness.window().start_view->input_text.get());
  harness.tap(key::RETURN);
  EXPECT_EQ(harness.view(), harness.window().game_view.get());
  EXPECT_EQ(gd.player_name, "Clara");
}

// No finish_loading runs here; tab_to still finds the delete button, and Return switches the start
// screen into deleting a player.
TEST(KeyboardDelete, APlayerIsDeletedWithTabAndEnter) {
  Harness harness{world_root()};
  for (const char* name : {"Anna", "Ben"}) write_player(harness, name, "{}");
  harness.window().start_view->setup();
  harness.window().show_view(harness.window().start_view);
  ASSERT_TRUE(tab_to(harness, "Einen Spieler löschen..."));
  harness.tap(key::RETURN);
  harness.tap(key::RIGHT);  // nothing focused yet: the first player
  harness.tap(key::RIGHT);
  ASSERT_EQ(focused_label(harness), "Ben");
  // Return on Ben removes only that player's file, which the two existence checks tell apart.
  harness.tap(key::RETURN);
  EXPECT_FALSE(std::filesystem::exists(harness.player_file("Ben")));
  EXPECT_TRUE(std::filesystem::exists(harness.player_file("Anna")));
}

class KeyboardMenu : public MenuGame {};

// The player file makes cat.png the starting avatar, which tab_to finds by label, and sets the
// volume to 100, whose three digits the three Backspaces below remove.
TEST_F(KeyboardMenu, TheMenuAndTheSettingsAreWorkedWithTheKeys) {
  start_as("Lena", R"({"avatar": "cat.png", "volume": 100})");
  ASSERT_NE(open_menu(key::from_char('m')), nullptr);
  // The first Down lands on the top button and the second on the one below it, so Return opens the
  // settings.
  harness.tap(key::DOWN);
  EXPECT_EQ(focused_label(harness), "Zurück zum Spiel");
  harness.tap(key::DOWN);
  EXPECT_EQ(focused_label(harness), "Einstellungen");
  harness.tap(key::RETURN);
  auto* settings = harness.view_as<screens::SettingView>();
  ASSERT_NE(settings, nullptr);

  // Tab to the volume field; typing replaces nothing by itself, so the old value is erased first.
  harness.tap(key::TAB);
  ASSERT_EQ(focused(harness), settings->input_volume.get());
  // Three taps match the three digits of the starting 100; after typing 40, Return commits the
  // value, and gd reports 40.
  for (int i = 0; i < 3; ++i) harness.tap(key::BACKSPACE);
  harness.type("40");
  harness.tap(key::RETURN);
  EXPECT_EQ(gd.get_volume(), 40);

  // Tab reaches the avatars; the arrows choose among them and Enter takes one.
  ASSERT_TRUE(tab_to(harness, "cat.png"));
  // In the avatar row, dog.png lies right of cat.png and fox.png right of dog.png, so one Right
  // per step walks the row.
  harness.tap(key::RIGHT);
  EXPECT_EQ(focused_label(harness), "dog.png");
  harness.tap(key::RETURN);
  EXPECT_EQ(gd.get_avatar(), "dog.png");
  EXPECT_EQ(focused_label(harness), "dog.png") << "the rebuilt row keeps the focus on the avatar";
  // Since the focus survived the rebuild on dog.png, a single Right reaches fox.png without
  // tabbing back into the row.
  harness.tap(key::RIGHT);
  harness.tap(key::RETURN);
  EXPECT_EQ(gd.get_avatar(), "fox.png");

  // Escape leaves the settings for the menu; Up must then land on the top button before Return
  // goes back to the world.
  harness.tap(key::ESCAPE);
  ASSERT_NE(harness.view_as<screens::MenuView>(), nullptr);
  harness.tap(key::UP);
  ASSERT_EQ(focused_label(harness), "Zurück zum Spiel");
  harness.tap(key::RETURN);
  EXPECT_EQ(harness.view(), harness.window().game_view.get());
}

// --- A book and the message box ---------------------------------------------------------------------------------

TEST(KeyboardBook, TabAndEnterOpenAMediaButtonAndAnswerAQuestion) {
  Harness harness{books_root()};
  start_game_as(harness, "Lena");
  auto book = std::make_shared<screens::BookView>("01", "01");
  harness.window().show_view(book);
  // Tab reaches the media button by its label; Return opens the picture screen, and Escape returns
  // to the very same book object, compared by pointer.
  ASSERT_TRUE(tab_to(harness, "Bild ansehen"));
  harness.tap(key::RETURN);
  ASSERT_NE(harness.view_as<screens::ImageView>(), nullptr);
  harness.tap(key::ESCAPE);
  ASSERT_EQ(harness.view(), book.get());

  // Tab goes on from the media buttons to the answer field, which then takes the typed answer and Enter.
  auto& question = dynamic_cast<tasks::Frage&>(*book->tasks.front());
  // The reference dynamic_cast above throws std::bad_cast if the book's first task is not a Frage;
  // at most five Tabs from the media button must then reach its answer field.
  for (int i = 0; i < 5 && focused(harness) != question.input_answer.get(); ++i) harness.tap(key::TAB);
  ASSERT_EQ(focused(harness), question.input_answer.get());
  // The text lands in the field only because the field holds the focus; the text check confirms
  // this before Return sends the answer.
  harness.type("1");
  EXPECT_EQ(question.input_answer->text(), "1");
  harness.tap(key::RETURN);
  EXPECT_TRUE(harness.has_label("Ok")) << "the answer was judged";
  harness.tap(key::RETURN);
  EXPECT_FALSE(harness.has_label("Ok")) << "Enter closed the message box";
}

// A one-question text task expecting Haus is answered wrong with Baum; the checks then follow
// where the focus goes while the verdict box is shown and after it closes.
TEST(KeyboardQuestion, AfterAWrongVerdictTheFieldHasTheFocusWithItsTextMarked) {
  Harness harness{card_games_root()};
  const Json entry = {{"Art", "Frage"}, {"Typ", "Text"}, {"Aufgabe", {"Wo wohnst du?"}}, {"Richtig", "Haus"}};
  auto host = show_task(harness, entry);
  ASSERT_NE(host, nullptr);
  auto& question = dynamic_cast<tasks::Frage&>(host->task());
  harness.type("Baum");
  harness.tap(key::RETURN);
  ASSERT_TRUE(harness.has_label("Ok"));
  EXPECT_FALSE(question.input_answer->focused()) << "the box has the focus while it is shown";

  harness.tap(key::RETURN);
  EXPECT_FALSE(harness.has_label("Ok")) << "Enter pressed the box's Ok";
  EXPECT_TRUE(question.input_answer->focused());
  EXPECT_TRUE(question.input_answer->all_selected());
  harness.tap(key::RETURN);
  EXPECT_TRUE(harness.has_label("Ok")) << "the old answer can be sent again on purpose";
  harness.tap(key::SPACE);
  EXPECT_FALSE(harness.has_label("Ok")) << "Space presses the Ok as well";

  // As on the start screen, the tapped key adds nothing; the first typed h replaces the whole
  // marked Baum, and aus is appended, giving haus.
  harness.tap(key::from_char('h'));
  harness.type("h");
  harness.type("aus");
  EXPECT_EQ(question.input_answer->text(), "haus") << "typing replaced the marked answer";
  // Return sends haus and a second Return closes its box; the host then holds exactly one outcome,
  // marked correct, so the two sends of Baum left no outcome, and haus counted as a match for
  // Haus.
  harness.tap(key::RETURN);
  harness.tap(key::RETURN);
  ASSERT_EQ(host->outcomes().size(), 1u);
  EXPECT_TRUE(host->outcomes().front().correct);
}

// Eighty paragraphs make the help text taller than its area, so the maximum scroll offset is
// positive, and every scroll key has room to move.
TEST(KeyboardText, ALongHelpPageScrollsWithThePageKeysAndTheArrows) {
  Harness harness{world_root()};
  content::Page page;
  page.titel = "Lang";
  for (int i = 0; i < 80; ++i) page.text.push_back("Absatz " + std::to_string(i));
  harness.window().show_view(std::make_shared<screens::HelpView>(page, harness.window().start_view));
  auto* screen = harness.view_as<widgets::ScreenView>();
  // Exactly one AttributedText may exist on the screen, so the one read below is the one that the
  // keys scroll.
  const auto texts = screen->ui().find_all(
      [](const widgets::Widget& w) { return dynamic_cast<const widgets::AttributedText*>(&w) != nullptr; });
  ASSERT_EQ(texts.size(), 1u);
  const auto& text = dynamic_cast<const widgets::AttributedText&>(*texts.front());
  ASSERT_GT(text.max_scroll_offset(), 0);
  harness.tap(key::PAGE_DOWN);
  const int page_step = text.scroll_offset();
  EXPECT_GT(page_step, 400) << "a page is the text's height but one line";
  // Down and then Up must cancel out to the page offset, so one arrow step goes the same distance
  // both ways away from the ends.
  harness.tap(key::DOWN);
  EXPECT_GT(text.scroll_offset(), page_step);
  harness.tap(key::UP);
  EXPECT_EQ(text.scroll_offset(), page_step);
  harness.tap(key::PAGE_UP);
  EXPECT_EQ(text.scroll_offset(), 0);
}

// --- The four games ---------------------------------------------------------------------------------------------

TEST(KeyboardGames, AMemoryIsSolvedWithTheArrowsEnterAndSpace) {
  Harness harness{card_games_root(), 7};
  std::vector<std::pair<std::string, std::string>> cards;
  // Eight shapes, each added twice, make sixteen cards in eight pairs, which matches the loop's
  // bound of eight rounds.
  for (const char* shape : {"circle", "square", "triangle", "star", "diamond", "ring", "cross", "hexagon"}) {
    cards.emplace_back(std::string(shape) + ".png", shape);
    cards.emplace_back(std::string(shape) + ".png", shape);
  }
  auto host = show_task(harness, Json{{"Art", "Memory"}, {"Aufgabe", {"Finde die Paare."}}, {"Karten", card_entries(cards)}});
  auto& memory = dynamic_cast<tasks::Memory&>(host->task());
  // No card position is assumed: each round takes the front card and looks up its partner by key;
  // first and second are copies, so their buttons stay usable if turning a pair removes cards from
  // karten, which the empty check allows for.
  for (int pair = 0; pair < 8 && !memory.karten.empty(); ++pair) {
    const tasks::Card first = memory.karten.front();
    const auto partner = std::find_if(memory.karten.begin() + 1, memory.karten.end(),
                                      [&](const tasks::Card& card) { return card.key == first.key; });
    ASSERT_NE(partner, memory.karten.end());
    const widgets::WidgetPtr second = partner->button;
    ASSERT_TRUE(arrow_to(harness, *first.button)) << pair;
    harness.tap(key::RETURN);
    ASSERT_TRUE(arrow_to(harness, *second)) << pair;
    harness.tap(key::RETURN);
    ASSERT_TRUE(memory.second_card) << "Enter turned both cards";
    // Space is pressed while both cards are turned, before the next pair is sought; after all
    // rounds exactly one callback, true, is expected.
    harness.tap(key::SPACE);
  }
  EXPECT_EQ(callbacks(*host), std::vector<bool>{true});
}

// Each round arrows to the card whose key equals the current question's key and presses Return,
// for at most nine rounds, stopping early once correct is set.
TEST(KeyboardGames, APicturePuzzleIsSolvedWithTheArrowsAndEnter) {
  Harness harness{card_games_root(), 11};
  auto host = show_number_puzzle(harness);
  auto& puzzle = dynamic_cast<tasks::Puzzle&>(host->task());
  for (int question = 0; question < 9 && !puzzle.correct; ++question) {
    const auto card = std::find_if(puzzle.karten.begin(), puzzle.karten.end(),
                                   [&](const tasks::Card& c) { return c.key == puzzle.cur_frage->key; });
    ASSERT_NE(card, puzzle.karten.end());
    ASSERT_TRUE(arrow_to(harness, *card->button)) << question;
    harness.tap(key::RETURN);
  }
  EXPECT_TRUE(puzzle.correct);
}

// The temporary root gets only the task sounds, and the task itself comes from JSON: a raster of
// 10 holding HAUS and BAUM.
TEST(KeyboardGames, AWordSearchIsSolvedWithTheArrowsAndEnterOnBothEnds) {
  TempDir root{"funkelwerk-keys-words"};
  write_task_sounds(root.path());
  Harness harness{root.path(), 11};
  gd.init_player("Anna");
  auto host = show_task(harness, Json{{"Art", "Wortsuche"}, {"Aufgabe", Json::array({"Finde die Wörter."})},
                                      {"Raster", 10}, {"Worte", {"HAUS", "BAUM"}}});
  auto& search = dynamic_cast<tasks::Wortsuche&>(host->task());
  // Maps a cell to its card: the first coordinate counts whole rows of raster cards, so cell (2,
  // 3) on a raster of 10 is karten index 2 * 10 + 3 = 23.
  const auto button_at = [&](const content::Cell& cell) {
    return search.karten[static_cast<std::size_t>(cell.first * search.raster + cell.second)].button;
  };
  for (const std::string word : {"HAUS", "BAUM"}) {
    const content::Wort placed = search.such_worte.at(word);
    ASSERT_TRUE(placed.start_pos && placed.end_pos) << word;
    // The first press goes to the word's end cell and the second to its start cell, so each word
    // is marked backwards, with Enter on each end.
    const widgets::WidgetPtr first = button_at(*placed.end_pos);
    const widgets::WidgetPtr last = button_at(*placed.start_pos);
    ASSERT_TRUE(arrow_to(harness, *first)) << word;
    harness.tap(key::RETURN);
    ASSERT_TRUE(arrow_to(harness, *last)) << word;
    harness.tap(key::RETURN);
  }
  EXPECT_EQ(callbacks(*host), std::vector<bool>{true});
}

// Simon's card index to the key that presses the field: 1 top left, 2 top right, 3 bottom left, 4 bottom right.
constexpr int KEY_OF_FIELD[] = {3, 1, 4, 2};

// A depth-first walk that appends every Label in the subtree, the root included, so labels nested
// inside field buttons are found too.
void collect_labels(const widgets::Widget& widget, std::vector<const widgets::Label*>& labels) {
  if (const auto* label = dynamic_cast<const widgets::Label*>(&widget)) labels.push_back(label);
  for (const widgets::WidgetPtr& child : widget.children()) collect_labels(*child, labels);
}

class KeyboardSimon : public ::testing::Test {
 protected:
  // init_player runs before show_task, so the task is shown with a player already in gd; the
  // sounds are written into the folder that the harness was built on.
  void SetUp() override {
    write_task_sounds(root.path());
    gd.init_player("Anna");
    host = show_task(harness, Json{{"Art", "Simon"}, {"Aufgabe", Json::array({"Merke dir die Farben."})}});
  }
  tasks::Simon& simon() { return dynamic_cast<tasks::Simon&>(host->task()); }
  // Advances one frame at a time until Simon's state matches, giving up after 1200 frames; it
  // returns whether the state was reached.
  bool run_until(tasks::Simon::State state) {
    for (int frame = 0; frame < 1200 && simon().state != state; ++frame) harness.frames(1);
    return simon().state == state;
  }

  // root is declared before harness, so its folder exists when the harness is built from
  // root.path(); swapping the two would read the path of a TempDir not yet constructed.
  TempDir root{"funkelwerk-keys-simon"};
  Harness harness{root.path(), 7};
  std::shared_ptr<TaskHostView> host;
};

TEST_F(KeyboardSimon, TheKeysOneToFourPressTheFieldsInReadingOrderAndTheArrowsWithEnterToo) {
  harness.tap(key::SPACE);
  ASSERT_TRUE(run_until(tasks::Simon::State::play));
  // The sequence is copied, so the loop runs over a fixed list however the taps change the task;
  // field 0, for example, is pressed with NUM_0 + KEY_OF_FIELD[0], the key 3.
  for (const int field : std::vector<int>(simon().spiel)) harness.tap(key::NUM_0 + KEY_OF_FIELD[field]);
  EXPECT_EQ(simon().state, tasks::Simon::State::nextlevel);

  ASSERT_TRUE(run_until(tasks::Simon::State::play));
  // The second level asks for five fields, which are now pressed by arrowing to each button and
  // pressing Return.
  ASSERT_EQ(simon().spiel.size(), 5u);
  for (const int field : std::vector<int>(simon().spiel)) {
    ASSERT_TRUE(arrow_to(harness, *simon().karten[static_cast<std::size_t>(field)].button));
    harness.tap(key::RETURN);
  }
  EXPECT_EQ(simon().state, tasks::Simon::State::nextlevel);
  ASSERT_TRUE(run_until(tasks::Simon::State::show));
  // After the second level, the stored maximum level is 5, equal to the length of the sequence
  // just repeated.
  EXPECT_EQ(gd.get_max_level(), 5);
}

// For each field, every label whose centre lies inside the field's rectangle is gathered; exactly
// one label, the field's key digit, may be there, so field 1 must show only 1.
TEST_F(KeyboardSimon, EachFieldShowsTheKeyThatPressesItAndNothingElse) {
  std::vector<const widgets::Label*> labels;
  for (const widgets::WidgetPtr& widget : host->ui().widgets()) collect_labels(*widget, labels);
  for (std::size_t field = 0; field < 4; ++field) {
    const engine::FRect r = simon().karten[field].button->rect();
    std::vector<std::string> shown;
    for (const widgets::Label* label : labels) {
      if (r.contains(centre_x(*label), centre_y(*label))) shown.push_back(label->text());
    }
    EXPECT_EQ(shown, std::vector<std::string>{std::to_string(KEY_OF_FIELD[field])}) << "field " << field;
  }
}

// Down gives a field the focus, yet Space still starts the game: one frame later the state is
// show, and no field was pressed.
TEST_F(KeyboardSimon, SpaceStartsAGameInsteadOfPressingTheFocusedField) {
  harness.tap(key::DOWN);
  ASSERT_NE(focused(harness), nullptr);
  harness.tap(key::SPACE);
  harness.frames(1);
  EXPECT_EQ(simon().state, tasks::Simon::State::show);
}

}  // namespace
