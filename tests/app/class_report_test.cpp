/*
 * Tests the class report. The fixture writes four player files into the harness's own data folder.
 * class_progress reads them against the books fixture's world, and write_report, task_summaries
 * and write_task_report turn that reading into per-player lines and per-task counts, as columns or
 * CSV. The expected numbers follow from the world's six tasks: books of 2, 2 and 1 tasks in house
 * 01 and one of 1 task in house 02.
 */
#include "app/class_report.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "harness/harness.hpp"
#include "harness/temp_dir.hpp"
#include "screens/books_fixture.hpp"
#include "store/game.hpp"

using app::class_progress;
using app::PlayerProgress;
using store::GameData;

namespace {

using namespace testing_support;

// A class of four against the fixture world (house 01: books of 2, 2 and 1 tasks; house 02: one book of 1 task):
// one far along who has counted answers, one new from before the count, one whose file is broken, one
// hand-edited with wrong types and surplus flags.
class ClassReport : public ::testing::Test {
 protected:
  // Members are built before the constructor body runs, so harness already exists when
  // player_file_path is used below.
  ClassReport() {
    // Flags give 2 + 1 + 1 = 4 of 6 tasks; in house 01 only book 01 is fully solved, so 1 of 3
    // books. The room keys are written as 02, 01 and expected back as 01, 02.
    write_text(GameData::player_file_path("Anna"),
               R"({"room_keys": {"02": true, "01": true}, "max_level": 4, "exam_passed": true,
                   "books": {"01": {"01": [true, true], "02": [true, false]}, "02": {"01": [true]}},
                   "last_played": "2026-03-02",
                   "task_attempts": {"01": {"01": [{"wrong": 2, "last": "2026-03-01"},
                                                   {"wrong": 0, "last": "2026-03-01"}],
                                            "02": [{}, {"wrong": 3, "last": "2026-03-02"}]}}})");
    // An empty object: a file with none of the later fields.
    write_text(GameData::player_file_path("Ben"), "{}");
    write_text(GameData::player_file_path("Carla"), BROKEN);
    write_text(GameData::player_file_path("Dörte"),
               R"({"max_level": "viel", "books": {"01": {"03": [true, true, true]}}, "last_played": 7,
                   "task_attempts": {"01": {"01": [{"wrong": "viele"}, {"wrong": 1}]}}})");
  }

  // Truncated JSON; the test checks that it stays unchanged on disk.
  static constexpr const char* BROKEN = R"({"books": {"01": )";
  Harness harness{books_root()};  // the world, and a data folder of its own
};

TEST_F(ClassReport, MeasuresEveryPlayerAgainstTheWorldAndLeavesABrokenFileAsItIs) {
  const auto players = class_progress();
  // The players come back in the order the assertions index them.
  ASSERT_EQ(players.size(), 4u);

  const PlayerProgress& anna = players[0];
  EXPECT_EQ(anna.name, "Anna");
  EXPECT_EQ(anna.problem, "");
  EXPECT_EQ(anna.keys, (std::vector<std::string>{"01", "02"}));
  ASSERT_EQ(anna.houses.size(), 2u);
  EXPECT_EQ(anna.houses[0].books_solved, 1);
  EXPECT_EQ(anna.houses[0].books, 3);
  EXPECT_EQ(anna.houses[1].books_solved, 1);
  EXPECT_EQ(anna.tasks_solved, 4);
  EXPECT_EQ(anna.tasks, 6);
  EXPECT_EQ(anna.simon_record, 4);
  EXPECT_TRUE(anna.exam_passed);
  EXPECT_EQ(anna.last_played, "2026-03-02");

  EXPECT_EQ(players[1].name, "Ben");
  EXPECT_EQ(players[1].tasks_solved, 0);
  EXPECT_TRUE(players[1].keys.empty());
  EXPECT_FALSE(players[1].exam_passed);
  EXPECT_EQ(players[1].last_played, "") << "a file from before the date reads as it is";

  EXPECT_EQ(players[2].name, "Carla");
  EXPECT_NE(players[2].problem, "");
  EXPECT_EQ(read_text(GameData::player_file_path("Carla")), BROKEN);
  // Reading the broken file makes no ".broken" copy beside it.
  EXPECT_FALSE(std::filesystem::exists(GameData::player_file_path("Carla").string() + ".broken"));

  const PlayerProgress& doerte = players[3];
  EXPECT_EQ(doerte.simon_record, 0) << "a value of the wrong type reads as the store's default";
  // Book 03 of house 01 has one task, so only the first of the three flags counts.
  EXPECT_EQ(doerte.tasks_solved, 1) << "flags beyond a book's tasks do not count";
  EXPECT_EQ(doerte.houses[0].books_solved, 1);
  EXPECT_EQ(doerte.last_played, "") << "a date of the wrong type reads as none";
  EXPECT_EQ(read_text(GameData::player_file_path("Dörte")).find("\"viel\"") != std::string::npos, true)
      << "the report brings no file in line";
}

TEST_F(ClassReport, WritesOneLinePerPlayerAsColumnsOrCsv) {
  const auto players = class_progress();
  std::ostringstream columns;
  app::write_report(columns, players, false);
  // Columns: names padded to a fixed width, houses as solved/total books, and dashes where there
  // are no keys, exam or date.
  EXPECT_NE(columns.str().find("Spieler  Schlüssel  Haus 1  Haus 2  Aufgaben  Simon  Prüfung    Zuletzt gespielt\n"),
            std::string::npos)
      << columns.str();
  EXPECT_NE(columns.str().find("Anna     01 02      1/3     1/1     4/6       4      bestanden  2026-03-02\n"),
            std::string::npos)
      << columns.str();
  EXPECT_NE(columns.str().find("Ben      –          0/3     0/1     0/6       0      –          –\n"), std::string::npos)
      << columns.str();
  // An unreadable file shows its problem in place of the columns.
  EXPECT_NE(columns.str().find("Carla    Die Datei „Carla.player“ kann nicht gelesen werden ("), std::string::npos)
      << columns.str();

  std::ostringstream csv;
  app::write_report(csv, players, true);
  std::istringstream lines(csv.str());
  std::string header, anna, ben, carla;
  std::getline(lines, header);
  std::getline(lines, anna);
  std::getline(lines, ben);
  std::getline(lines, carla);
  EXPECT_EQ(header,
            "Spieler,Schlüssel,Haus 1: gelöste Bücher von 3,Haus 2: gelöste Bücher von 1,Aufgaben gelöst,"
            "Aufgaben insgesamt,Simon-Rekord,Abschlussprüfung bestanden,Zuletzt gespielt,Fehler");
  // The CSV splits each total into its own column and ends with an empty error field when nothing
  // went wrong.
  EXPECT_EQ(anna, "Anna,01 02,1,1,4,6,4,ja,2026-03-02,");
  EXPECT_EQ(ben, "Ben,,0,0,0,6,0,nein,,");
  // A broken file leaves every data field empty and puts its problem last.
  EXPECT_TRUE(carla.starts_with("Carla,,,,,,,,,")) << carla;
}

// Wrong answers are averaged over the players who answered a task at all; a task nobody answered has no mean.
TEST_F(ClassReport, PerTaskCountsSolversMeanWrongAnswersAndWhoIsLeft) {
  const auto tasks = app::task_summaries(class_progress());
  // Rows in world order. The 2.0 rests on one count, since the other is text. 0.5 is the mean of 0
  // and 1. An empty attempt record gives no mean. A false flag leaves the player on the unsolved
  // list, with a mean of 3.0.
  const struct {
    std::string room_nr, book_nr;
    int task, solved_by;
    std::optional<double> mean_wrong;
    std::vector<std::string> unsolved_by;
  } expected[] = {
      {"01", "01", 1, 1, 2.0, {"Ben", "Dörte"}},  // Dörte's count of the wrong type does not count
      {"01", "01", 2, 1, 0.5, {"Ben", "Dörte"}},
      {"01", "02", 1, 1, std::nullopt, {"Ben", "Dörte"}},
      {"01", "02", 2, 0, 3.0, {"Anna", "Ben", "Dörte"}},
      {"01", "03", 1, 1, std::nullopt, {"Anna", "Ben"}},
      {"02", "01", 1, 1, std::nullopt, {"Ben", "Dörte"}},
  };
  ASSERT_EQ(tasks.size(), std::size(expected));
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(tasks[i].room_nr, expected[i].room_nr);
    EXPECT_EQ(tasks[i].book_nr, expected[i].book_nr);
    EXPECT_EQ(tasks[i].task, expected[i].task);
    EXPECT_EQ(tasks[i].solved_by, expected[i].solved_by);
    // Three players count per task, since the broken file is left out.
    EXPECT_EQ(tasks[i].players, 3) << "the broken file counts for no task";
    EXPECT_EQ(tasks[i].mean_wrong, expected[i].mean_wrong);
    EXPECT_EQ(tasks[i].unsolved_by, expected[i].unsolved_by);
  }

  std::ostringstream columns;
  app::write_task_report(columns, class_progress(), false);
  // The columns write houses and books without leading zeros, the mean with a decimal comma or a
  // dash when there is none, and list the broken file by its problem.
  for (const char* line : {"Haus  Buch  Aufgabe  Gelöst  Fehlversuche  Noch nicht gelöst von\n",
                           "1     1     2        1/3     0,5           Ben, Dörte\n",
                           "1     2     1        1/3     –             Ben, Dörte\n",
                           "Carla: Die Datei „Carla.player“ kann nicht gelesen werden ("})
    EXPECT_NE(columns.str().find(line), std::string::npos) << line << "\nfehlt in:\n" << columns.str();

  std::ostringstream csv;
  app::write_task_report(csv, class_progress(), true);
  // In CSV the decimal comma forces quotes around the mean and the comma-joined names are quoted;
  // a missing mean is an empty field.
  EXPECT_TRUE(csv.str().starts_with("Haus,Buch,Aufgabe,Gelöst von,Spieler,Fehlversuche im Mittel,"
                                    "Noch nicht gelöst von\n"
                                    "1,1,1,1,3,\"2,0\",\"Ben, Dörte\"\n"
                                    "1,1,2,1,3,\"0,5\",\"Ben, Dörte\"\n"
                                    "1,2,1,1,3,,\"Ben, Dörte\"\n"))
      << csv.str();
}

}  // namespace
