#include "app/class_report.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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
// one far along, one new, one whose file is broken, one hand-edited with a wrong type and surplus flags.
class ClassReport : public ::testing::Test {
 protected:
  ClassReport() {
    write_text(GameData::player_file_path("Anna"),
               R"({"room_keys": {"02": true, "01": true}, "max_level": 4, "exam_passed": true,
                   "books": {"01": {"01": [true, true], "02": [true, false]}, "02": {"01": [true]}}})");
    write_text(GameData::player_file_path("Ben"), "{}");
    write_text(GameData::player_file_path("Carla"), BROKEN);
    write_text(GameData::player_file_path("Dörte"),
               R"({"max_level": "viel", "books": {"01": {"03": [true, true, true]}}})");
  }

  static constexpr const char* BROKEN = R"({"books": {"01": )";
  Harness harness{books_root()};  // the world, and a data folder of its own
};

TEST_F(ClassReport, MeasuresEveryPlayerAgainstTheWorldAndLeavesABrokenFileAsItIs) {
  const auto players = class_progress();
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

  EXPECT_EQ(players[1].name, "Ben");
  EXPECT_EQ(players[1].tasks_solved, 0);
  EXPECT_TRUE(players[1].keys.empty());
  EXPECT_FALSE(players[1].exam_passed);

  EXPECT_EQ(players[2].name, "Carla");
  EXPECT_NE(players[2].problem, "");
  EXPECT_EQ(read_text(GameData::player_file_path("Carla")), BROKEN);
  EXPECT_FALSE(std::filesystem::exists(GameData::player_file_path("Carla").string() + ".broken"));

  const PlayerProgress& doerte = players[3];
  EXPECT_EQ(doerte.simon_record, 0) << "a value of the wrong type reads as the store's default";
  EXPECT_EQ(doerte.tasks_solved, 1) << "flags beyond a book's tasks do not count";
  EXPECT_EQ(doerte.houses[0].books_solved, 1);
  EXPECT_EQ(read_text(GameData::player_file_path("Dörte")).find("\"viel\"") != std::string::npos, true)
      << "the report brings no file in line";
}

TEST_F(ClassReport, WritesOneLinePerPlayerAsColumnsOrCsv) {
  const auto players = class_progress();
  std::ostringstream columns;
  app::write_report(columns, players, false);
  EXPECT_NE(columns.str().find("Spieler  Schlüssel  Haus 1  Haus 2  Aufgaben  Simon  Prüfung\n"), std::string::npos)
      << columns.str();
  EXPECT_NE(columns.str().find("Anna     01 02      1/3     1/1     4/6       4      bestanden\n"), std::string::npos)
      << columns.str();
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
            "Aufgaben insgesamt,Simon-Rekord,Abschlussprüfung bestanden,Fehler");
  EXPECT_EQ(anna, "Anna,01 02,1,1,4,6,4,ja,");
  EXPECT_EQ(ben, "Ben,,0,0,0,6,0,nein,");
  EXPECT_TRUE(carla.starts_with("Carla,,,,,,,,")) << carla;
}

}  // namespace
