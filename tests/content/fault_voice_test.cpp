/*
 * Checks that every reader meeting a broken file reports it as a Fault. The Fault names the file
 * relative to the world and, where known, a line, column, task number and key. content::format
 * turns a Fault into one German line of the form "file:line: Fehler: …". Each test writes its
 * files under a fresh temporary root, which is set as the app root. The map loader is reset before
 * and after each test, so no state of it carries from one test to the next. While a FaultCollector
 * is alive it receives the faults; with none alive, each fault goes to stderr once.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/catalogue.hpp"
#include "content/content.hpp"
#include "content/fault.hpp"
#include "engine/paths.hpp"
#include "harness/temp_dir.hpp"
#include "tasks/card_pictures.hpp"
#include "tasks/create_task.hpp"
#include "world/map_loader.hpp"

using content::Fault;
using content::FaultCollector;
using content::Json;
using testing_support::TempDir;
using testing_support::write_text;

namespace {

// A world of a few broken files; every reader that meets one reports it in the one form.
class FaultVoice : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::set_app_root(dir_.path());
    world::reset_map_loader();
  }
  void TearDown() override { world::reset_map_loader(); }

  // Content is written below "res" under the app root, and the faults then name the path below
  // "res", as in "data/book_01_01.json".
  void write(const std::string& relative, const std::string& text) { write_text(dir_.path() / "res" / relative, text); }

  // The one fault the collector holds.
  static const Fault& only(const FaultCollector& faults) {
    // Checking here makes every caller fail on zero or several faults. The static default Fault
    // keeps the returned reference valid when the list is empty, instead of reading its front.
    EXPECT_EQ(faults.faults().size(), 1u);
    static const Fault none;
    return faults.faults().empty() ? none : faults.faults().front();
  }

  TempDir dir_;
};

TEST_F(FaultVoice, TheJsonReaderNamesLineAndColumnOfASyntaxError) {
  // The comma before "]" on the third line is the error. Counted from 1, that "]" stands in column
  // 21: two spaces, the quoted key, a colon, a space and "[1, 2," come before it.
  write("data/book_01_01.json", "{\n  \"Titel\": \"Strom\",\n  \"Aufgaben\": [1, 2,]\n}\n");
  const FaultCollector faults;
  EXPECT_FALSE(content::read_data_file(content::book_file("01", "01")));
  const Fault& fault = only(faults);
  EXPECT_EQ(fault.file, "data/book_01_01.json");
  EXPECT_EQ(fault.line, 3);
  EXPECT_EQ(fault.column, 21);
  EXPECT_EQ(content::format(fault),
            "data/book_01_01.json:3: Fehler: Spalte 21, ungültiges JSON: unerwartetes ]. Nach dem letzten Eintrag vor ] "
            "steht kein Komma; lösche das Komma davor oder ergänze den fehlenden Wert.");
}

// A file an editor saved in another encoding is named as such, at its first byte that is not UTF-8, rather than as
// a syntax fault at its first umlaut; UTF-8 with a byte order mark and Windows line ends reads as it is.
TEST_F(FaultVoice, TheJsonReaderNamesTheEncodingOfAFileNotSavedAsUtf8) {
  const std::string fix = ". Speichere sie als UTF-8, im Editor unter \"Speichern unter\" mit der Kodierung UTF-8.";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{\n  \"Titel\": \"Gr\xF6\xDF" "e\"\n}\n",
       "data/book_01_01.json:2: Fehler: Spalte 15, die Datei ist nicht als UTF-8 gespeichert, vermutlich Windows-1252 "
       "(hier steht \"ö\")" + fix},
      {"{\n  \"Titel\": \"\x84Strom\x93\"\n}\n",
       "data/book_01_01.json:2: Fehler: Spalte 13, die Datei ist nicht als UTF-8 gespeichert, vermutlich Windows-1252 "
       "(hier steht \"„\")" + fix},
      {"{\n  \"Titel\": \"Gr\xC3\"\n}\n",  // a sequence cut short
       "data/book_01_01.json:2: Fehler: Spalte 15, die Datei ist nicht als UTF-8 gespeichert, vermutlich Windows-1252 "
       "(hier steht \"Ã\")" + fix},
      {std::string("\xFF\xFE{\0}\0", 6),
       "data/book_01_01.json:1: Fehler: Spalte 1, die Datei ist nicht als UTF-8 gespeichert, vermutlich UTF-16" + fix},
  };
  // Each case rewrites the same file and uses a fresh collector, so only() sees just the one fault
  // of that case.
  for (const auto& [text, line] : cases) {
    write("data/book_01_01.json", text);
    const FaultCollector faults;
    EXPECT_FALSE(content::read_data_file(content::book_file("01", "01")));
    EXPECT_EQ(content::format(only(faults)), line);
  }
  // A byte order mark and Windows line ends are taken as they are. The title with its umlaut comes
  // back unchanged, and no fault is recorded.
  write("data/book_01_01.json", "\xEF\xBB\xBF{\r\n  \"Titel\": \"Größe\",\r\n  \"Aufgaben\": []\r\n}\r\n");
  const FaultCollector faults;
  const auto book = content::read_data_file(content::book_file("01", "01"));
  ASSERT_TRUE(book);
  EXPECT_EQ(content::text(*book, "Titel"), "Größe");
  EXPECT_TRUE(faults.faults().empty());
}

TEST_F(FaultVoice, TaskFaultsNameTheFileTheTaskCountedFromOneAndTheKey) {
  const Json aufgaben = Json::parse(R"([
      {"Art": "Wortsuche", "Worte": ["OHM", "ELEKTRIZITAETSVERSORGUNGSUNTERNEHMEN"], "Raster": 8},
      {"Art": "Quiz"},
      {"Art": "Frage", "Typ": "Zahl", "Richtig": "U / R", "Variablen": {"U": [1, 2], "R": []}},
      {"Art": "Frage", "Typ": "Multi", "Antwort": {"a": "Volt"}, "Richtig": "a"},
      {"Art": "Frage", "Typ": "Text", "Aufgabe": ["<b> Volt"], "Richtig": "x", "Variablen": {"b": [1]}}])");
  const FaultCollector faults;
  // The second argument is the file name the faults carry. The result keeps one slot per entry,
  // five here, even where no task could be built.
  const auto tasks = tasks::create_tasks(aufgaben, "data/book_02_03.json");
  ASSERT_EQ(tasks.size(), 5u);
  EXPECT_FALSE(tasks[1]) << "an unknown kind holds its place but no task";

  struct Expected {
    int task;
    std::string key;
    std::string reason_part;
  };
  // Faults come in task order. Within task 3, the variable R without values is reported before the
  // formula that divides by it.
  const std::vector<Expected> expected = {
      {1, "Worte", "\"ELEKTRIZITAETSVERSORGUNGSUNTERNEHMEN\" wird ausgelassen: es ist länger"},
      {2, "Art", "\"Quiz\" ist keine bekannte Art"},
      {3, "Variablen", "die Variable 'R' hat keine Werte"},
      {3, "Richtig", "die Formel 'U / R' kann nicht berechnet werden"},
      {4, "Antworten", "fehlt oder ist leer; die Frage zeigt keine Antwortknöpfe"},
      {5, "Variablen", "die Variable 'b' heißt wie das Tag <b>"},
  };
  ASSERT_EQ(faults.faults().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Fault& fault = faults.faults()[i];
    SCOPED_TRACE(content::format(fault));
    EXPECT_EQ(fault.file, "data/book_02_03.json");
    EXPECT_EQ(fault.task, expected[i].task);
    EXPECT_EQ(fault.key, expected[i].key);
    EXPECT_NE(fault.reason.find(expected[i].reason_part), std::string::npos);
    EXPECT_FALSE(fault.fix.empty());
    // rfind from position 0 returns 0 only when the formatted line starts with this prefix. A task
    // fault carries no line, so the file name is followed directly by a colon.
    EXPECT_EQ(content::format(fault).rfind("data/book_02_03.json: Fehler: Aufgabe " + std::to_string(expected[i].task) +
                                               ", \"" + expected[i].key + "\": ",
                                           0),
              0u);
  }
  // The message for the unknown kind goes on to list the known kinds, starting with "Frage" and
  // "Memory".
  EXPECT_NE(content::format(faults.faults()[1]).find("Erlaubt sind \"Frage\", \"Memory\""), std::string::npos);
}

TEST_F(FaultVoice, MissingMediaAndUnusableMapsAreNamedRelativeToTheWorld) {
  write("maps/room_01.json", "{\"width\": 3");
  const FaultCollector faults;
  // load_maps works in steps and reports done at the end; looping until then makes sure the
  // cut-off room map has been read.
  while (!world::load_maps().done) {
  }
  tasks::CardPictures pictures({"data/book_01_01.json", 2});
  pictures.cut("gluehbirne.png", {0, 0, 10, 10}, tasks::PLAIN_FACE);

  // Both faults name paths inside the world, under "maps" and "images", not the full path of the
  // temporary folder.
  ASSERT_EQ(faults.faults().size(), 2u);
  EXPECT_EQ(faults.faults()[0].file, "maps/room_01.json");
  EXPECT_EQ(faults.faults()[1].file, "images/gluehbirne.png");
  EXPECT_NE(faults.faults()[1].reason.find("Kartenbild fehlt"), std::string::npos);
}

TEST_F(FaultVoice, EachFaultIsSaidOnceOnStderrWhenNobodyCollects) {
  write("data/quiz_01.json", "[]");
  testing::internal::CaptureStderr();
  content::read_data_file(content::quiz_file("01"));
  // The second read of the same file adds no second line, so the captured text holds the one
  // message only once.
  content::read_data_file(content::quiz_file("01"));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said,
            "data/quiz_01.json: Fehler: die oberste Ebene ist kein Objekt { … }, sondern array. Setze den Inhalt der "
            "Datei in geschweifte Klammern { … }.\n");
}

}  // namespace
