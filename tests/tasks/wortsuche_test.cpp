// The word search: where words are placed over many seeded draws, the grid on screen, and finding words by
// clicking through a host like the book and quiz views.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/keys.hpp"
#include "engine/random.hpp"
#include "harness/harness.hpp"
#include "harness/task_host_view.hpp"
#include "harness/temp_dir.hpp"
#include "store/game.hpp"
#include "tasks/simonwords_sounds.hpp"
#include "tasks/ui_test_support.hpp"
#include "tasks/wortsuche.hpp"

using content::Cell;

using content::Wort;
using store::gd;
using tasks::Card;
using tasks::Wortsuche;

namespace {

using namespace testing_support;
using Json = nlohmann::ordered_json;

// Every entry carries the instruction "Finde die Wörter.", which the panel checks look for; the
// default raster of 10 is the size the seeded placement test expects.
Json entry(const std::vector<std::string>& worte, int raster = 10) {
  return {{"Art", "Wortsuche"}, {"Aufgabe", Json::array({"Finde die Wörter."})}, {"Raster", raster}, {"Worte", worte}};
}

struct SoundRoot {
  SoundRoot() { write_task_sounds(dir.path()); }
  TempDir dir{"funkelwerk-wortsuche"};
};

class WordSearch : public ::testing::Test {
 protected:
  SoundRoot root;
  // Members are initialised in declaration order, so `root` has already written the sounds into
  // its directory when the harness is given that path.
  Harness harness{root.dir.path(), 11};
  // Kept as a member so the shown view outlives each call; every `open` replaces it with a fresh
  // host.
  std::shared_ptr<TaskHostView> host;

  void SetUp() override { gd.init_player("Anna"); }

  // Shows the entry through the harness, checks that a host came back and that its task is a
  // Wortsuche, then returns that task.
  Wortsuche& open(const Json& task_entry) {
    host = show_task(harness, task_entry);
    EXPECT_NE(host, nullptr);
    auto* task = dynamic_cast<Wortsuche*>(&host->task());
    EXPECT_NE(task, nullptr);
    return *task;
  }
  // Uses a static_cast because `open` has already checked the kind, so it is only meaningful after
  // `open`.
  Wortsuche& task() { return static_cast<Wortsuche&>(host->task()); }
  std::string label(const Cell& cell) { return card(cell).button->label_text(); }
  const Card& card(const Cell& cell) {
    // Cards are stored row by row: index = first * raster + second, so cell (2, 3) in a raster of
    // 10 is card 23.
    return task().karten[static_cast<std::size_t>(cell.first * task().raster + cell.second)];
  }
  void click(const Cell& cell) {
    const auto r = card(cell).button->rect();
    harness.click(r.x + r.w / 2, r.y + r.h / 2);
  }
  const Wort& placed(const std::string& word) { return task().such_worte.at(word); }
  // Gives an empty string once `aufgabe_text` holds no text, as it does after the last word is
  // found.
  std::string panel() { return task().aufgabe_text.text() ? task().aufgabe_text.text()->text : ""; }
  // The cell of the first word's letters that is not one of its ends.
  Cell inner(const std::string& word) { return placed(word).positionen.at(1); }
};

// The word with its letters (not its bytes) in reverse order.
std::string reversed(const std::string& word) {
  std::vector<std::string> letters;
  for (const char c : word) {
    // A byte whose two top bits are 10 is a UTF-8 continuation byte and joins the letter before
    // it; any other byte starts a new letter. "Größe" splits into G, r, ö, ß, e and reverses to
    // "eßörG".
    if (letters.empty() || (static_cast<unsigned char>(c) & 0xC0) != 0x80) letters.emplace_back();
    letters.back() += c;
  }
  std::string result;
  for (auto letter = letters.rbegin(); letter != letters.rend(); ++letter) result += *letter;
  return result;
}

// What every placement must hold, whatever the draws.
void expect_valid_placements(const Wortsuche& task) {
  const int raster = task.raster;
  ASSERT_EQ(task.karten.size(), static_cast<std::size_t>(raster * raster));
  // Collects every cell used by any word, so a cell shared by two words makes `insert` return
  // false, and the fill check further down can skip these cells.
  std::set<Cell> word_cells;
  for (const auto& [word, wort] : task.such_worte) {
    const auto& cells = wort.positionen;
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(wort.start_pos, cells.front());
    EXPECT_EQ(wort.end_pos, cells.back());
    // The step comes from the first two cells; a one-letter word has no step, so (1, 0) is
    // assumed.
    const int dx = cells.size() > 1 ? cells[1].first - cells[0].first : 1;
    const int dy = cells.size() > 1 ? cells[1].second - cells[0].second : 0;
    // Only three forward steps are allowed; a word read backwards is stored with its letters
    // reversed, not with a negative step.
    EXPECT_TRUE((dx == 1 && dy == 0) || (dx == 0 && dy == 1) || (dx == 1 && dy == 1)) << word;
    std::string spelt;
    for (std::size_t k = 0; k < cells.size(); ++k) {
      // Every cell must lie on the line from the first: starting at (2, 3) with step (1, 1), k = 2
      // must be (4, 5).
      EXPECT_EQ(cells[k],
                (Cell{cells[0].first + dx * static_cast<int>(k), cells[0].second + dy * static_cast<int>(k)}));
      EXPECT_TRUE(word_cells.insert(cells[k]).second) << "a cell of two words: " << word;
      if (dx == 1) {
        // A word never reaches index raster - 1 along a coordinate it steps in; in a raster of 10
        // it ends at 8 at most.
        EXPECT_LT(cells[k].first, raster - 1) << word << " reaches the last column";
      }
      if (dy == 1) {
        EXPECT_LT(cells[k].second, raster - 1) << word << " reaches the top row";
      }
      EXPECT_GE(std::min(cells[k].first, cells[k].second), 0);
      EXPECT_LT(std::max(cells[k].first, cells[k].second), raster);
      // Keys are joined letter by letter, and a key may hold more than one byte.
      spelt += task.karten[static_cast<std::size_t>(cells[k].first * raster + cells[k].second)].key;
    }
    EXPECT_TRUE(spelt == word || spelt == reversed(word)) << word << " reads " << spelt;
  }
  for (std::size_t index = 0; index < task.karten.size(); ++index) {
    const Card& card = task.karten[index];
    const Cell cell{static_cast<int>(index) / raster, static_cast<int>(index) % raster};
    EXPECT_EQ(card.position, cell);
    if (!word_cells.contains(cell)) {
      // Any cell that belongs to no word holds exactly one capital letter from A to Z.
      EXPECT_TRUE(card.key.size() == 1 && card.key[0] >= 'A' && card.key[0] <= 'Z') << card.key;
    }
  }
}

TEST_F(WordSearch, PlacementsHoldOverManySeedsAndUseEveryDirectionUpToItsLastStart) {
  const std::vector<std::string> words = {"STROM", "SPANNUNG", "OHM", "WATT", "LEITER", "VOLT", "AMPERE", "KABEL"};
  std::set<std::pair<Cell, bool>> variants;  // direction, read backwards
  std::map<Cell, int> furthest_end;          // by direction: the highest stepping coordinate of a last cell
  std::map<char, int> fill_letters;
  // The engine's generator is reseeded before each construction, so each of the 300 draws is
  // reproducible.
  for (std::uint64_t seed = 0; seed < 300; ++seed) {
    engine::rng().seed(seed);
    const Wortsuche task(entry(words));
    ASSERT_EQ(task.raster, 10);
    expect_valid_placements(task);
    ASSERT_EQ(task.words.size(), task.such_worte.size());
    for (const auto& [word, wort] : task.such_worte) {
      const Cell direction{wort.positionen[1].first - wort.positionen[0].first,
                           wort.positionen[1].second - wort.positionen[0].second};
      // The word counts as read backwards when its start cell does not hold its first letter. None
      // of these ASCII words begins and ends with the same letter, so this check cannot be fooled.
      variants.insert(
          {direction, task.karten[static_cast<std::size_t>(wort.start_pos->first * 10 + wort.start_pos->second)].key !=
                          word.substr(0, 1)});
      const Cell last = *wort.end_pos;
      // This is the coordinate the direction steps in: `first` for (1, 0) and (1, 1), `second` for
      // (0, 1).
      const int reach = direction.first == 1 ? last.first : last.second;
      furthest_end[direction] = std::max(furthest_end[direction], reach);
    }
    for (const Card& card : task.karten) ++fill_letters[card.key[0]];
  }
  // Three directions times two reading orders gives six.
  EXPECT_EQ(variants.size(), 6u) << "three directions, forwards and backwards";
  // Each direction must end at 8 in at least one of the 300 draws and, by the check above, never
  // at 9.
  for (const auto& [direction, reach] : furthest_end) EXPECT_EQ(reach, 8) << "a word may end one short of the edge";
  // Across all the draws, fill letters and word letters together must cover all 26 capitals.
  EXPECT_EQ(fill_letters.size(), 26u);
}

TEST_F(WordSearch, TheGridGrowsPastItsLongestWordAndCellsShareSixHundredTwentyUnits) {
  struct Case {
    Json entry;
    int raster;
    int cell_100;
  };
  const std::string ten = "KONDENSATOR";  // eleven letters would need twelve; this one has ten
  // The raster grows to the longest word plus one: WIDERSTAND has ten letters, so a raster of 8, 5
  // or 10 becomes 11, while 12 stays 12. A missing "Raster" gives 20, and ÄHRE counts four
  // letters, not bytes, so it becomes 5. The cell side is 620 / raster, truncated: 620 / 11 = 56.4
  // gives 56, 620 / 25 = 24.8 gives 24.
  const Case cases[] = {
      {entry({"WIDERSTAND"}, 8), 11, 56},  {entry({"OHM", "WIDERSTAND"}, 5), 11, 56},
      {entry({"WIDERSTAND"}, 10), 11, 56}, {entry({"WIDERSTAND"}, 12), 12, 51},
      {entry({"OHM"}, 15), 15, 41},        {{{"Art", "Wortsuche"}, {"Worte", Json::array({"OHM"})}}, 20, 31},
      {entry({"OHM"}, 25), 25, 24},        {entry({"ÄHRE"}, 4), 5, 124},
  };
  for (const Case& c : cases) {
    open(c.entry);
    EXPECT_EQ(task().raster, c.raster) << c.entry.dump();
    EXPECT_EQ(task().karten.size(), static_cast<std::size_t>(c.raster * c.raster));
    // Card 1 is cell (0, 1). It sits at x 550, one cell below y 20, so with a raster of 11 it lies
    // at (550, 76).
    const auto r = task().karten[1].button->rect();
    EXPECT_EQ(r, (engine::FRect{550, static_cast<float>(20 + c.cell_100), static_cast<float>(c.cell_100),
                                static_cast<float>(c.cell_100)}));
  }
}

TEST_F(WordSearch, AtTwiceTheScaleTheTruncatedCellIsScaled) {
  gd.set_scale(200);
  open(entry({"OHM"}, 15));
  // Card 15 is cell (1, 0) in a raster of 15. It lies one scaled cell of 82 to the right of the
  // scaled left edge 1100, at the scaled top 40.
  EXPECT_EQ(task().karten[15].button->rect(), (engine::FRect{1100 + 82, 40, 82, 82})) << "scale(41), not 620 * 2 / 15";
}

TEST_F(WordSearch, UmlautsAndSmallLettersArePlacedAsWrittenOneLetterACell) {
  Wortsuche& search = open(entry({"Größe", "ÄHRE"}));
  expect_valid_placements(search);
  const Wort& groesse = placed("Größe");
  // "Größe" has seven bytes but five letters, and each letter takes one card.
  ASSERT_EQ(groesse.positionen.size(), 5u);
  std::string letters;
  for (const Cell& cell : groesse.positionen) letters += card(cell).key;
  EXPECT_TRUE(letters == "Größe" || letters == reversed("Größe")) << letters;
}

TEST_F(WordSearch, FindsAWordByBothEndsInEitherOrderAndEndsAfterTheLast) {
  Wortsuche& search = open(entry({"STROM", "OHM", "VOLT"}));
  EXPECT_NE(panel().find("Finde die Wörter."), std::string::npos);
  for (const char* word : {"STROM", "OHM", "VOLT"}) EXPECT_NE(panel().find(word), std::string::npos);

  // The first click on either end blanks that letter. A click on the other end then finds the
  // word: it plays ok.wav, blanks every cell of the word and removes it from `words` and from the
  // panel.
  click(placed("STROM").start_pos.value());
  EXPECT_EQ(label(*placed("STROM").start_pos), "") << "the first click blanks its letter";
  click(placed("STROM").end_pos.value());
  EXPECT_EQ(harness.plays_of("ok.wav"), 1);
  for (const Cell& cell : placed("STROM").positionen) EXPECT_EQ(label(cell), "");
  EXPECT_EQ(search.words, (std::vector<std::string>{"OHM", "VOLT"}));
  EXPECT_EQ(panel().find("STROM"), std::string::npos);
  EXPECT_NE(panel().find("VOLT"), std::string::npos);

  // The two ends may be clicked in either order.
  click(placed("OHM").end_pos.value());
  click(placed("OHM").start_pos.value());
  EXPECT_EQ(search.words, (std::vector<std::string>{"VOLT"}));
  EXPECT_EQ(static_cast<int>(host->outcomes().size()), 0);
  EXPECT_FALSE(search.correct);

  // Only the last word sets `correct` and reports the one outcome; ok.wav has played once per
  // word.
  click(placed("VOLT").start_pos.value());
  click(placed("VOLT").end_pos.value());
  EXPECT_TRUE(search.correct);
  EXPECT_EQ(static_cast<int>(host->outcomes().size()), 1);
  EXPECT_EQ(harness.plays_of("ok.wav"), 3);
  EXPECT_EQ(search.aufgabe_text.text(), nullptr) << "nothing is shown again after the call back";
}

TEST_F(WordSearch, MissesRestoreTheFirstLetterAndLeaveTheWordToFind) {
  Wortsuche& search = open(entry({"STROM", "OHM"}));
  std::vector<bool> judged;  // each completed pick, for the teacher's count of wrong tries
  // Called once for each completed pick of two cells (or one cell for a one-letter word), with
  // whether the pick found a word.
  search.on_judged = [&judged](bool right) { judged.push_back(right); };
  const Cell strom_start = *placed("STROM").start_pos;
  const std::string first_letter = label(strom_start);

  // Start, then an inner letter.
  click(strom_start);
  // An inner letter as the second click is a miss: lose.wav plays, the first letter shows again
  // and the attempt is cleared.
  click(inner("STROM"));
  EXPECT_EQ(harness.plays_of("lose.wav"), 1);
  EXPECT_EQ(label(strom_start), first_letter);
  EXPECT_EQ(label(inner("STROM")), card(inner("STROM")).key);
  EXPECT_FALSE(placed("STROM").start_found);
  EXPECT_FALSE(search.first_karte.has_value());

  // An end of one word, then an end of the other.
  click(*placed("STROM").end_pos);
  // Both cells are word ends, but of different words, so this is still a miss.
  click(*placed("OHM").start_pos);
  EXPECT_EQ(harness.plays_of("lose.wav"), 2);

  // A letter of no word's end: the second click misses wherever it lands, even on a word's end.
  Cell plain{-1, -1};
  // Takes the first card in grid order that is no word's start or end; with two words in a 10 × 10
  // grid there are many such cards.
  for (const Card& card : search.karten) {
    bool end = false;
    for (const auto& [word, wort] : search.such_worte)
      end = end || card.position == wort.start_pos || card.position == wort.end_pos;
    if (!end) {
      plain = *card.position;
      break;
    }
  }
  click(plain);
  // An attempt that starts on a plain letter has no current word, so its second click misses
  // whatever it lands on.
  EXPECT_EQ(search.cur_such_wort, nullptr);
  click(*placed("OHM").end_pos);
  EXPECT_EQ(harness.plays_of("lose.wav"), 3);

  // After a miss on one end, the other end and then any letter is a miss too.
  click(*placed("OHM").start_pos);
  click(inner("STROM"));
  // The previous pick (OHM start, STROM inner letter) made four misses; this pick (OHM end, OHM
  // inner letter) makes the fifth.
  click(*placed("OHM").end_pos);
  click(inner("OHM"));
  EXPECT_EQ(harness.plays_of("lose.wav"), 5);
  EXPECT_EQ(search.words.size(), 2u);
  EXPECT_EQ(harness.plays_of("ok.wav"), 0);

  // The blanked first cell takes no click; the attempt stays open and its other end finds the word.
  click(*placed("OHM").end_pos);
  // A second click on the already blanked first cell is ignored: no miss is counted and the
  // attempt stays open.
  click(*placed("OHM").end_pos);
  EXPECT_TRUE(search.first_karte.has_value());
  EXPECT_EQ(harness.plays_of("lose.wav"), 5);
  click(*placed("OHM").start_pos);
  EXPECT_EQ(search.words, (std::vector<std::string>{"STROM"}));
  // A found word's cells take no click.
  click(inner("OHM"));
  // A click on a found word's cell starts no attempt.
  EXPECT_FALSE(search.first_karte.has_value());
  EXPECT_EQ(harness.plays_of("lose.wav"), 5);
  // Five misses, then one find; the clicks that were ignored judged nothing.
  EXPECT_EQ(judged, (std::vector<bool>{false, false, false, false, false, true}));
}

TEST_F(WordSearch, AOneLetterWordIsFoundByItsOneCell) {
  Wortsuche& search = open(entry({"U", "VOLT"}));
  const Wort& u = placed("U");
  EXPECT_EQ(u.start_pos, u.end_pos);
  // A one-letter word's start and end are the same cell, so a single click finds it and clears the
  // attempt.
  click(*u.start_pos);
  EXPECT_EQ(harness.plays_of("ok.wav"), 1);
  EXPECT_EQ(search.words, (std::vector<std::string>{"VOLT"}));
  EXPECT_FALSE(search.first_karte.has_value()) << "the next click starts a new attempt";
  click(*placed("VOLT").end_pos);
  click(*placed("VOLT").start_pos);
  EXPECT_EQ(static_cast<int>(host->outcomes().size()), 1);
}

TEST_F(WordSearch, AWordListedTwiceIsOneWordToFind) {
  Wortsuche& search = open(entry({"OHM", "VOLT", "OHM"}));
  // The duplicate is dropped and the first-seen order is kept.
  EXPECT_EQ(search.words, (std::vector<std::string>{"OHM", "VOLT"}));
  EXPECT_EQ(search.such_worte.size(), 2u);
  expect_valid_placements(search);
  click(*placed("OHM").start_pos);
  click(*placed("OHM").end_pos);
  click(*placed("VOLT").start_pos);
  click(*placed("VOLT").end_pos);
  EXPECT_TRUE(search.correct);
  EXPECT_EQ(static_cast<int>(host->outcomes().size()), 1);
}

TEST_F(WordSearch, AWordWithoutAFreePlaceLeavesTheListAndTheOthersStillEndTheGame) {
  // In a 3 x 3 grid two-letter words can use only eight cells, so five of them never all fit.
  ::testing::internal::CaptureStderr();
  // Stderr is captured around construction so the messages about left-out words can be checked.
  Wortsuche& search = open(entry({"AB", "CD", "EF", "GH", "IJ"}, 3));
  const std::string errors = ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(search.raster, 3);
  // Which words are left out depends on the draws, so the loop below checks each word against
  // whether it is listed.
  ASSERT_LT(search.words.size(), 5u);
  EXPECT_EQ(search.words.size(), search.such_worte.size());
  expect_valid_placements(search);
  for (const std::string word : {"AB", "CD", "EF", "GH", "IJ"}) {
    const bool listed = std::find(search.words.begin(), search.words.end(), word) != search.words.end();
    EXPECT_EQ(errors.find("das Wort \"" + word + "\" wird ausgelassen") != std::string::npos, !listed) << errors;
    EXPECT_EQ(panel().find(word) != std::string::npos, listed);
  }
  // The loop runs over a copy, because finding a word removes it from `search.words`.
  for (const std::string& word : std::vector<std::string>(search.words)) {
    click(*placed(word).start_pos);
    click(*placed(word).end_pos);
  }
  EXPECT_TRUE(search.correct);
  EXPECT_EQ(static_cast<int>(host->outcomes().size()), 1);
}

TEST_F(WordSearch, PutWordReleasesItsCellsWhenItRunsIntoATakenOne) {
  Wortsuche search(entry({}, 4));
  Wortsuche::Grid grid(4, std::vector<std::string>(4, "X"));
  // Only (0, 0) and (1, 0) are free: every placement of a three-letter word runs into a taken cell, some only
  // after taking a free one.
  std::set<Cell> taken;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) taken.insert({i, j});
  }
  taken.erase({0, 0});
  taken.erase({1, 0});
  const std::set<Cell> before = taken;
  // Each call draws a random placement, so 50 tries cover many of them. Every try must fail and
  // give back any cell it took, leaving `taken`, the grid and `such_worte` as they were.
  for (int attempt = 0; attempt < 50; ++attempt) EXPECT_FALSE(search.put_word("OHM", grid, taken));
  EXPECT_EQ(taken, before);
  EXPECT_TRUE(search.such_worte.empty());
  EXPECT_EQ(grid, Wortsuche::Grid(4, std::vector<std::string>(4, "X")));
}

TEST_F(WordSearch, WithoutWordsThereIsNoGridAndWithAnEmptyListNothingToFind) {
  Wortsuche& bare = open({{"Art", "Wortsuche"}, {"Aufgabe", Json::array({"Nur Text."})}});
  EXPECT_TRUE(bare.karten.empty());
  EXPECT_NE(panel().find("Nur Text."), std::string::npos);
  harness.tap(engine::key::ESCAPE);
  // Without "Worte" no grid is built, and Escape ends the task with one outcome that is not
  // correct.
  EXPECT_EQ(static_cast<int>(host->outcomes().size()), 1);
  EXPECT_FALSE(bare.correct);

  Wortsuche& empty = open(entry({}));
  EXPECT_EQ(empty.karten.size(), 100u);
  click({0, 0});
  // With an empty list the 10 × 10 grid is still built; two plain clicks make one miss, and no
  // outcome follows.
  click({5, 5});
  EXPECT_EQ(harness.plays_of("lose.wav"), 1);
  EXPECT_EQ(static_cast<int>(host->outcomes().size()), 0);
}

TEST_F(WordSearch, RasterOutsideWhatFitsOnScreenReadsAsTheNearestLimit) {
  ::testing::internal::CaptureStderr();
  // 0 is first read as 1, the lower limit, and then grows to OHM's three letters plus one, which
  // is 4.
  EXPECT_EQ(open(entry({"OHM"}, 0)).raster, 4);
  EXPECT_EQ(open(entry({"OHM"}, 500)).raster, Wortsuche::MAX_RASTER);
  Wortsuche& long_word = open(entry({std::string(40, 'A'), "OHM"}, 10));
  const std::string errors = ::testing::internal::GetCapturedStderr();
  // A 40-letter word fits no raster up to the limit, so it is dropped instead of growing the
  // raster, which stays at the given 10.
  EXPECT_EQ(long_word.raster, 10);
  EXPECT_EQ(long_word.words, (std::vector<std::string>{"OHM"}));
  EXPECT_NE(errors.find("länger, als das größte Raster erlaubt"), std::string::npos) << errors;
  EXPECT_NE(errors.find("\"Raster\": 500 liegt außerhalb von 1 bis 30 und wird als 30 gelesen"), std::string::npos)
      << errors;
}

}  // namespace
