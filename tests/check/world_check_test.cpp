// The world check, tried on a small world that is correct in every part and on one broken copy of it per fault:
// each copy must produce the exact line an author reads, and the exit status must say whether it holds an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "check/world_check.hpp"
#include "content/catalogue.hpp"
#include "harness/harness.hpp"
#include "screens/book_view.hpp"
#include "screens/help_view.hpp"
#include "screens/quiz_view.hpp"
#include "screens/world_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// A small world without faults. The clean test requires it to pass as it stands, and each broken
// case copies it before editing.
const fs::path FIXTURE = fs::path(FUNKELWERK_FIXTURES) / "check_world";
const fs::path DEMO = fs::path(FUNKELWERK_SOURCE_ROOT) / "res";
// The demo world's "res" and the authors' template; both must pass the check with no line but the
// summary.
const fs::path TEMPLATE = fs::path(FUNKELWERK_SOURCE_ROOT) / "docs" / "vorlage";

struct CheckResult {
  // The value run_check returns. The cases expect 1 when an error was printed and 0 when only
  // warnings were.
  int status = 0;
  std::vector<std::string> lines;  // every line printed, the closing count last
};

// Splits the output on '\n' with getline, so a last line without a newline is kept. A CR would
// stay at the end of a line.
CheckResult run(const fs::path& world) {
  std::ostringstream out;
  CheckResult result;
  result.status = check::run_check(world, out);
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) result.lines.push_back(line);
  return result;
}

// Binary mode keeps CR LF pairs and a byte order mark as they are, so edits and comparisons see
// the file's exact bytes.
std::string read_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A temporary stream that truncates the file and writes in binary mode, so "\n" is not translated.
void write_text(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Changes to a copy of the fixture world, each naming files relative to the world folder.
using Edit = std::function<void(const fs::path& world)>;

// The strings are captured by value because the Edit runs after this call returns. Only the first
// occurrence is replaced. A missing text fails the ASSERT, which leaves only the lambda: the
// failure is recorded while the test goes on with the unchanged file.
Edit replace(std::string file, std::string from, std::string to) {
  return [=](const fs::path& world) {
    std::string text = read_text(world / file);
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << file;
    write_text(world / file, text.replace(at, from.size(), to));
  };
}

// Sets (or, with a null value, removes) the value at a JSON pointer and writes the file as the fixture is
// written: two blanks of indentation, so that the lines before the change stay where they were.
Edit set_json(std::string file, std::string pointer, Json value) {
  // Four cases. A null value under an array erases by index: "/Aufgaben/3/Karten/15" drops the
  // sixteenth card and leaves 15. A null value under an object erases that key. A last token "-"
  // appends to the array, the JSON Pointer way of naming its end. Any other value is assigned,
  // which also adds a missing key such as "/Aufgaben/0/Antworten/e", a fifth answer.
  return [=](const fs::path& world) {
    Json json = Json::parse(read_text(world / file));
    const Json::json_pointer at(pointer);
    if (value.is_null() && json[at.parent_pointer()].is_array()) {
      json[at.parent_pointer()].erase(std::stoul(at.back()));
    } else if (value.is_null()) {
      json[at.parent_pointer()].erase(at.back());
    } else if (at.back() == "-") {
      json[at.parent_pointer()].push_back(value);
    } else {
      json[at] = value;
    }
    // ordered_json keeps keys in file order, so with the same indentation the untouched lines keep
    // the numbers the expected messages cite.
    write_text(world / file, json.dump(2) + "\n");
  };
}

// The JSON files of a world's data folder, by name.
std::vector<std::string> data_files(const fs::path& world) {
  // Only file names are returned, in directory order, which the standard leaves unspecified. Both
  // users treat each file on its own, so the order does not matter.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(world / "data")) {
    if (entry.path().extension() == ".json") names.push_back(entry.path().filename().string());
  }
  return names;
}

// fs::remove returns false when nothing was there, so a misspelt name fails instead of testing an
// unchanged world.
Edit remove(std::string file) {
  return [=](const fs::path& world) { ASSERT_TRUE(fs::remove(world / file)) << file; };
}

Edit rename(std::string from, std::string to) {
  return [=](const fs::path& world) { fs::rename(world / from, world / to); };
}

// Without overwrite options fs::copy_file throws if the target exists, so a copy can only add a
// file.
Edit copy(std::string from, std::string to) {
  return [=](const fs::path& world) { fs::copy_file(world / from, world / to); };
}

// Puts wall tiles into the layer "blocking" of a map, at column and row as Tiled counts them.
Edit walls(std::string map, std::vector<std::pair<int, int>> tiles) {
  // Writes tile 2 at index row * width + column of the blocking layer. In a 10-column town the
  // tile (2, 14) lands at index 142.
  return [=](const fs::path& world) {
    Json json = Json::parse(read_text(world / map));
    for (Json& layer : json["layers"]) {
      if (layer["name"] != "blocking") continue;
      for (const auto& [column, row] : tiles) layer["data"][row * layer["width"].get<int>() + column] = 2;
    }
    write_text(world / map, json.dump(2) + "\n");
  };
}

// Cuts the town's tile layers to their first rows.
Edit town_height(int rows) {
  // Keeps the first rows * width entries of each tile layer and sets every height to match; object
  // layers stay as they are. Fourteen rows of a 10-wide town keep 140 entries, hence "nur 10 x 14
  // Felder".
  return [=](const fs::path& world) {
    Json json = Json::parse(read_text(world / "maps/city.json"));
    json["height"] = rows;
    for (Json& layer : json["layers"]) {
      if (layer["type"] != "tilelayer") continue;
      layer["height"] = rows;
      layer["data"].erase(layer["data"].begin() + rows * layer["width"].get<int>(), layer["data"].end());
    }
    write_text(world / "maps/city.json", json.dump(2) + "\n");
  };
}

// Runs the edits in order, so the second sees the files as the first left them; a rename is
// followed by a replace in the renamed file's neighbours.
Edit both(Edit first, Edit second) {
  return [=](const fs::path& world) {
    first(world);
    second(world);
  };
}

// name becomes both the temporary folder's suffix and the gtest name, so it must hold only
// letters, digits and underscores. line must match a printed line exactly, and status is the
// expected return of run_check.
struct BrokenWorld {
  std::string name;
  Edit edit;
  std::string line;  // the line the check must print
  int status;
};

void PrintTo(const BrokenWorld& world, std::ostream* out) { *out << world.name; }

class WorldCheck : public ::testing::TestWithParam<BrokenWorld> {
 protected:
  void SetUp() override {
    // The process id and the case name keep the folders of separate test processes and cases
    // apart. remove_all clears what an interrupted earlier run left, since a recursive copy does
    // not overwrite existing files.
    world_ = fs::temp_directory_path() / ("funkelwerk_check_" + std::to_string(::getpid()) + "_" + GetParam().name);
    fs::remove_all(world_);
    fs::copy(FIXTURE, world_, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(world_); }

  fs::path world_;
};

// The check must print exactly one line, the summary, with the folder written as it was given.
TEST(WorldCheckClean, FixtureWorldHasNoFault) {
  const CheckResult result = run(FIXTURE);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.lines, std::vector<std::string>{FIXTURE.string() + ": 0 Fehler, 0 Warnungen"});
}

TEST(WorldCheckClean, DemoWorldHasNoFault) {
  const CheckResult result = run(DEMO);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.lines, std::vector<std::string>{DEMO.string() + ": 0 Fehler, 0 Warnungen"});
}

TEST(WorldCheckClean, TemplateWorldHasNoFault) {
  const CheckResult result = run(TEMPLATE);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.lines, std::vector<std::string>{TEMPLATE.string() + ": 0 Fehler, 0 Warnungen"});
}

// Editors on Windows save UTF-8 with a byte order mark and CR LF line ends; the world reads as it is.
TEST(WorldCheckClean, ByteOrderMarkAndWindowsLineEndsAreRead) {
  // Only the data files are rewritten; maps and the rest stay as the fixture has them.
  const fs::path world = fs::temp_directory_path() / ("funkelwerk_check_" + std::to_string(::getpid()) + "_bom_crlf");
  fs::remove_all(world);
  fs::copy(FIXTURE, world, fs::copy_options::recursive);
  for (const std::string& name : data_files(world)) {
    std::string text;
    // Each "\n" becomes "\r\n", and the three bytes prefixed below are the UTF-8 byte order mark.
    // A file with 40 line ends grows by 40 bytes plus those 3.
    for (const char c : read_text(world / "data" / name)) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    write_text(world / "data" / name, "\xEF\xBB\xBF" + text);
  }
  const CheckResult result = run(world);
  // Removed before the expectations, so the folder goes even when they fail.
  fs::remove_all(world);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.lines, std::vector<std::string>{world.string() + ": 0 Fehler, 0 Warnungen"});
}

TEST(WorldCheckClean, MissingFolderIsAnError) {
  // Only the first line's wording and the status are checked; any lines after it are left open.
  const CheckResult result = run(FIXTURE / "nicht_da");
  EXPECT_EQ(result.status, 1);
  ASSERT_FALSE(result.lines.empty());
  EXPECT_NE(result.lines.front().find("diesen Ordner gibt es nicht"), std::string::npos);
}

TEST_P(WorldCheck, PrintsTheFaultAndItsStatus) {
  GetParam().edit(world_);
  const CheckResult result = run(world_);
  // Finds the expected line anywhere in the output, since other faults may print too. On failure,
  // an immediately invoked lambda lists every printed line.
  EXPECT_NE(std::find(result.lines.begin(), result.lines.end(), GetParam().line), result.lines.end())
      << "expected: " << GetParam().line << "\nprinted:\n"
      << [&] {
           std::string all;
           for (const std::string& line : result.lines) all += line + '\n';
           return all;
         }();
  EXPECT_EQ(result.status, GetParam().status);
}

// The running game says the same faults in the same words: a world loaded and every one of its books, quizzes
// and pages opened puts no line on stderr that the check does not print.
TEST_P(WorldCheck, TheGameSaysNothingTheCheckDoesNot) {
  GetParam().edit(world_);
  // The check's lines are taken first. The game then loads the same edited world with the content
  // folder pointed at it, while stderr is captured.
  const std::vector<std::string> printed = run(world_).lines;
  testing_support::Harness harness{world_};
  const content::WorldDirScope world(world_);
  testing::internal::CaptureStderr();
  testing_support::finish_loading(harness);
  // Opening each view is what makes the game read and report a file. Each view is built and
  // dropped inside its branch.
  for (const std::string& name : data_files(world_)) {
    // Names that are neither a book nor a quiz, such as the manual, the diploma and the pages, are
    // opened as help pages.
    if (const auto book = content::book_of_file(name)) {
      screens::BookView view(book->room_nr, book->book_nr);
    } else if (const auto room = content::quiz_of_file(name)) {
      screens::QuizView view(*room);
    } else {
      screens::HelpView view(name, nullptr);
    }
  }
  // Ends the capture. Each line the game wrote must be one the check printed, word for word. The
  // check may print more than the game says.
  std::istringstream said(testing::internal::GetCapturedStderr());
  for (std::string line; std::getline(said, line);) {
    EXPECT_NE(std::find(printed.begin(), printed.end(), line), printed.end()) << "said by the game only: " << line;
  }
}

// Most cases edit this book, so their expected line numbers refer to the fixture's layout of it.
const std::string BOOK = "data/book_01_01.json";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Faults, WorldCheck, ::testing::Values(
    // JSON, keys and values
    BrokenWorld{"trailing_comma", replace("data/anleitung.json", "Pfeiltasten.\"", "Pfeiltasten.\","),
        "data/anleitung.json:5: Fehler: Spalte 3, ungültiges JSON: unerwartetes ]. Nach dem letzten Eintrag vor ] "
        "steht kein Komma; lösche das Komma davor oder ergänze den fehlenden Wert.", 1},
    BrokenWorld{"not_utf8", replace(BOOK, "\"Erklärung\",", "\"Erkl\xE4rung\","),
        "data/book_01_01.json:10: Fehler: Spalte 21, die Datei ist nicht als UTF-8 gespeichert, vermutlich "
        "Windows-1252 (hier steht \"ä\"). Speichere sie als UTF-8, im Editor unter \"Speichern unter\" mit der "
        "Kodierung UTF-8.", 1},
    BrokenWorld{"unknown_key", replace(BOOK, "\"Antworten\": {", "\"Antwort\": {"),
        "data/book_01_01.json:35: Fehler: Aufgabe 1, \"Antwort\": unbekannter Schlüssel in einer Aufgabe der Art "
        "\"Frage\"; das Spiel liest ihn nicht. Meinst du \"Antworten\"? (erlaubt sind \"Art\", \"Aufgabe\", \"Tipp\", "
        "\"Exit\", \"Typ\", \"Richtig\", \"Nachkommastellen\", \"Antworten\" und \"Variablen\").", 1},
    BrokenWorld{"wrong_type", replace(BOOK, "\"Nachkommastellen\": 1", "\"Nachkommastellen\": \"1\""),
        "data/book_01_01.json:61: Fehler: Aufgabe 2, \"Nachkommastellen\": muss eine ganze Zahl sein, ist aber ein "
        "Text; so wird der Wert nicht gelesen. Beispiel: 2.", 1},
    BrokenWorld{"unknown_art", replace(BOOK, "\"Art\": \"Wortsuche\"", "\"Art\": \"Wortsuch\""),
        "data/book_01_01.json:64: Fehler: Aufgabe 3, \"Art\": \"Wortsuch\" ist keine bekannte Art; diese Aufgabe wird "
        "übersprungen und lässt sich nie lösen. Meinst du \"Wortsuche\"? Erlaubt sind \"Frage\", \"Memory\", "
        "\"Puzzle\", \"Wortsuche\" und \"Simon\".", 1},
    BrokenWorld{"unknown_typ", replace(BOOK, "\"Typ\": \"Zahl\"", "\"Typ\": \"Nummer\""),
        "data/book_01_01.json:46: Fehler: Aufgabe 2, \"Typ\": \"Nummer\" ist kein bekannter Typ; die Frage bietet so "
        "keine Möglichkeit zu antworten. Erlaubt sind \"Multi\", \"Zahl\" und \"Text\".", 1},
    // Files named but missing
    BrokenWorld{"missing_picture", replace(BOOK, "\"film.png\"", "\"flim.png\""),
        "data/book_01_01.json:22: Fehler: \"Datei\": Bild 2 nennt \"images/flim.png\", aber die Datei fehlt. Meinst "
        "du \"film.png\"? Groß- und Kleinschreibung zählen.", 1},
    BrokenWorld{"missing_sound", remove("sounds/erklaerung.wav"),
        "data/book_01_01.json:9: Fehler: \"Datei\": Audio 1 nennt \"sounds/erklaerung.wav\", aber die Datei fehlt. "
        "Lege die Datei in den Ordner sounds oder berichtige den Namen.", 1},
    BrokenWorld{"missing_illustration", replace("data/info_01_01.json", "\"bild.png\"", "\"bilt.png\""),
        "data/info_01_01.json:11: Fehler: \"Illustration\": Audio 1 nennt \"images/bilt.png\", aber die Datei fehlt. "
        "Meinst du \"bild.png\"? Groß- und Kleinschreibung zählen.", 1},
    BrokenWorld{"missing_card_picture", remove("images/karte.png"),
        "data/book_01_01.json:82: Fehler: Aufgabe 4, \"Bild\": Karte 1 nennt \"images/karte.png\", aber die Datei "
        "fehlt. Lege die Datei in den Ordner images oder berichtige den Namen.", 1},
    BrokenWorld{"missing_avatar", remove("avatars/dog.png"),
        "avatars/dog.png: Fehler: fehlt; das ist die Spielfigur, die jeder zuerst hat. Lege die Datei an.", 1},
    BrokenWorld{"missing_tileset_picture", remove("tiles/tiles.png"),
        "tiles/tiles.png: Fehler: das Kachelbild fehlt oder ist nicht lesbar; die Kacheln werden kariert gezeigt. "
        "Lege das Bild wieder ab oder berichtige \"image\" im Tileset.", 1},
    BrokenWorld{"strip_of_other_size", replace(BOOK, "\"Frames\": 2", "\"Frames\": 3"),
        "data/book_01_01.json:25: Warnung: \"Frames\": Bild 2: ein Streifen aus 3 Bildern ist 3720 x 520 Pixel groß, "
        "\"film.png\" aber 2480 x 520. Prüfe \"Frames\" oder das Bild: jedes Bild des Streifens ist 1240 x 520 Pixel "
        "groß, nebeneinander.", 0},
    // Formulas and variables
    BrokenWorld{"formula_fails", set_json(BOOK, "/Aufgaben/1/Variablen/R", {2, 0}),
        "data/book_01_01.json:60: Fehler: Aufgabe 2, \"Richtig\": die Formel \"U / R\" lässt sich nicht berechnen, "
        "bei U = 6, R = 0: Division durch null (und bei 1 weiteren Kombinationen). Ändere die Formel oder die Werte "
        "in \"Variablen\".", 1},
    BrokenWorld{"formula_too_large_to_count_exactly", replace(BOOK, "\"U / R\"", "\"factorial(U + R + 4)\""),
        "data/book_01_01.json:60: Fehler: Aufgabe 2, \"Richtig\": die Formel \"factorial(U + R + 4)\" lässt sich nicht "
        "berechnen, bei U = 12, R = 3: Das Ergebnis von 'factorial' ist für eine Aufgabe zu groß; genau rechnen lassen "
        "sich nur ganze Zahlen unter 2 ** 53. Ändere die Formel oder die Werte in \"Variablen\".", 1},
    BrokenWorld{"formula_unknown_name", replace(BOOK, "\"U / R\"", "\"U / Q\""),
        "data/book_01_01.json:60: Fehler: Aufgabe 2, \"Richtig\": die Formel \"U / Q\" nennt \"Q\", aber das ist "
        "weder eine Variable noch eine Funktion oder Konstante. Ergänze \"Q\" in \"Variablen\" oder berichtige den "
        "Namen.", 1},
    BrokenWorld{"variable_without_values", set_json(BOOK, "/Aufgaben/1/Variablen/R", Json::array()),
        "data/book_01_01.json:55: Fehler: Aufgabe 2, \"Variablen\": die Variable \"R\" hat keine Werte; ihr Platz im "
        "Text bleibt leer. Schreibe mindestens einen Wert in die Liste, z. B. [1, 2, 3].", 1},
    BrokenWorld{"variable_named_like_a_tag", replace(BOOK, "\"U\": [", "\"b\": ["),
        "data/book_01_01.json:51: Fehler: Aufgabe 2, \"Variablen\": die Variable \"b\" heißt wie ein Textformat; <b> "
        "im Text wird als Format gelesen und zeigt nie ihren Wert. Benenne die Variable um, z. B. in \"b1\".", 1},
    // What a task can hold
    BrokenWorld{"more_answers_than_places", set_json(BOOK, "/Aufgaben/0/Antworten/e", "Joule"),
        "data/book_01_01.json:35: Fehler: Aufgabe 1, \"Antworten\": 5 Antworten, aber nur 4 Plätze; die übrigen "
        "liegen übereinander auf dem ersten. Gib höchstens 4 Antworten.", 1},
    BrokenWorld{"answer_too_long_for_its_button",
        set_json(BOOK, "/Aufgaben/0/Antworten/b", "Der Sicherungskasten mit dem Fehlerstromschutzschalter im Keller"),
        "data/book_01_01.json:37: Warnung: Aufgabe 1, \"Antworten\": die Antwort ist zu lang für ihren Knopf; bei 100 % "
        "wird sie kleiner geschrieben oder ragt über seinen Rand. Kürze die Antwort, bis sie in eine Zeile des Knopfs "
        "passt.", 0},
    BrokenWorld{"memory_of_15_cards", set_json(BOOK, "/Aufgaben/3/Karten/15", nullptr),
        "data/book_01_01.json:80: Fehler: Aufgabe 4, \"Karten\": 15 Karten; das Spiel legt genau 16 aus (4 x 4) und "
        "ist mit anderen nicht lösbar. Gib genau 16 Karten an.", 1},
    BrokenWorld{"word_longer_than_any_grid", set_json(BOOK, "/Aufgaben/2/Worte/0", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD"),
        "data/book_01_01.json:70: Fehler: Aufgabe 3, \"Worte\": \"ABCDEFGHIJKLMNOPQRSTUVWXYZABCD\" hat 30 Buchstaben "
        "und passt in kein Raster (höchstens 29). Kürze das Wort.", 1},
    BrokenWorld{"grid_larger_than_the_game_builds", set_json(BOOK, "/Aufgaben/2/Raster", 500),
        "data/book_01_01.json:68: Warnung: Aufgabe 3, \"Raster\": 500 liegt außerhalb von 1 bis 30 und wird als 30 "
        "gelesen. Schreibe eine Zahl von 1 bis 30.", 0},
    BrokenWorld{"one_letter_word", set_json(BOOK, "/Aufgaben/2/Worte/0", "A"),
        "data/book_01_01.json:70: Fehler: Aufgabe 3, \"Worte\": \"A\" hat nur einen Buchstaben; es zählt allein auf "
        "dem einen Feld, auf das das Spiel es legt, jedes gleiche Zeichen im Raster daneben gilt als Fehlklick. Gib "
        "nur Wörter mit mindestens 2 Buchstaben an.", 1},
    BrokenWorld{"negative_decimal_places", replace(BOOK, "\"Nachkommastellen\": 1", "\"Nachkommastellen\": -1"),
        "data/book_01_01.json:61: Fehler: Aufgabe 2, \"Nachkommastellen\": -1 Stellen gibt es nicht; eine negative "
        "Zahl rundet vor dem Komma (-1 auf Zehner) und nimmt so auch falsche Antworten als richtig. Schreibe 0 für "
        "ganze Zahlen oder die Zahl der Stellen nach dem Komma, z. B. 2.", 1},
    BrokenWorld{"book_without_tasks", set_json("data/book_01_02.json", "/Aufgaben", Json::array()),
        "data/book_01_02.json:3: Fehler: \"Aufgaben\": die Liste ist leer; das Buch zeigt nur seine Theorie und meldet "
        "nie, dass es gelöst ist. Gib dem Buch mindestens eine Aufgabe.", 1},
    BrokenWorld{"puzzle_not_last", set_json(BOOK, "/Aufgaben/-",
                                            Json{{"Art", "Frage"}, {"Typ", "Text"}, {"Richtig", "Ohm"}}),
        "data/book_01_01.json:148: Warnung: Aufgabe 5, \"Art\": nach einem Puzzle geht es zurück in die Welt; die "
        "Aufgaben danach erreicht man erst beim nächsten Besuch des Buchs. Stelle das Puzzle ans Ende des Buchs.", 0},
    BrokenWorld{"simon_in_a_book", set_json("data/book_01_02.json", "/Aufgaben/0", Json{{"Art", "Simon"}}),
        "data/book_01_02.json:5: Fehler: Aufgabe 1, \"Art\": ein Simon-Spiel läuft nur in einem Quiz; in einem Buch "
        "bewegt es sich nie und ist nie lösbar. Lege die Aufgabe in eine Quiz-Datei oder wähle eine andere Art.", 1},
    // Gates, books, tiles and doors
    BrokenWorld{"gate_without_quiz", remove("data/quiz_01.json"),
        "maps/city.json:408: Fehler: \"room\": Ebene \"quiz\", Spalte 5, Zeile 4: "
        "das Tor öffnet das Quiz \"data/quiz_01.json\", das es nicht gibt; so "
        "gewinnt niemand den Schlüssel des Hauses. Lege die Quiz-Datei mit mindestens einer Aufgabe an.", 1},
    BrokenWorld{"gate_room_not_tracked", replace("maps/city.json", "\"value\": \"01\"", "\"value\": \"1\""),
        "maps/city.json:408: Fehler: \"room\": Ebene \"quiz\", Spalte 5, Zeile 4: "
        "\"1\" ist keine Hausnummer, deren Schlüssel der Spielstand führt. "
        "Schreibe eine Nummer von \"01\" bis \"09\", mit führender Null.", 1},
    BrokenWorld{"gap_in_books", rename("data/book_01_02.json", "data/book_01_03.json"),
        "data/book_01_03.json: Fehler: vor diesem Buch fehlt data/book_01_02.json; ein Buch öffnet sich erst, wenn "
        "das vorige gelöst ist. Nummeriere die Bücher eines Hauses ohne Lücke ab 01.", 1},
    BrokenWorld{"gap_in_house_maps", copy("maps/room_01.json", "maps/room_03.json"),
        "maps/room_03.json: Fehler: Haus 03 öffnet sich erst, wenn Haus 02 gelöst ist, aber Haus 02 gibt es nicht; "
        "sein Tor meldet immer \"Haus 2 ist noch nicht gelöst!\". Nummeriere die Häuser ohne Lücke ab 01 und gib "
        "jedem mindestens ein Buch (data/book_02_01.json).", 1},
    BrokenWorld{"house_without_books",
        both(copy("maps/room_01.json", "maps/room_02.json"), copy("maps/room_01.json", "maps/room_03.json")),
        "maps/room_03.json: Fehler: Haus 03 öffnet sich erst, wenn Haus 02 gelöst ist, aber Haus 02 hat kein Buch; "
        "sein Tor meldet immer \"Haus 2 ist noch nicht gelöst!\". Nummeriere die Häuser ohne Lücke ab 01 und gib "
        "jedem mindestens ein Buch (data/book_02_01.json).", 1},
    BrokenWorld{"gap_in_house_gates",
        set_json("maps/city.json", "/layers/3/objects/-", Json::parse(R"({"gid": 1, "id": 9, "x": 224, "y": 160,
            "width": 32, "height": 32, "properties": [{"name": "room", "type": "string", "value": "03"}]})")),
        "maps/city.json:423: Fehler: Ebene \"quiz\", Spalte 7, Zeile 4: Haus 03 öffnet sich erst, wenn Haus 02 "
        "gelöst ist, aber Haus 02 gibt es nicht; sein Tor meldet immer \"Haus 2 ist noch nicht gelöst!\". Nummeriere "
        "die Häuser ohne Lücke ab 01 und gib jedem mindestens ein Buch (data/book_02_01.json).", 1},
    BrokenWorld{"book_tile_without_book", set_json("maps/room_01.json", "/layers/3/objects/0/properties/1/value", "05"),
        "maps/room_01.json:273: Fehler: \"book\": Ebene \"views\", Spalte 4, Zeile 3: "
        "das Buchfeld öffnet \"data/book_01_05.json\", das es nicht gibt. "
        "Lege die Buchdatei an oder berichtige \"room\" und \"book\".", 1},
    BrokenWorld{"help_tile_without_page", remove("data/help_01_02.json"),
        "maps/room_01.json:330: Fehler: \"help\": Ebene \"views\", Spalte 8, Zeile 6: "
        "das Hilfefeld öffnet \"data/help_01_02.json\", das es nicht gibt. "
        "Lege die Hilfeseite an oder berichtige \"room\" und \"book\".", 1},
    BrokenWorld{"labyrinth_outside_the_map", replace("maps/room_01.json", "\"7, 5\"", "\"12, 5\""),
        "maps/room_01.json:299: Fehler: \"correct\": Ebene \"views\", Spalte 6, Zeile 3: das Labyrinth setzt die "
        "Figur auf das Feld (12, 5) der Karte \"room_01\"; das liegt außerhalb, sie hat 10 x 8 Felder, gezählt ab 0. "
        "Wähle ein freies Feld derselben Karte.", 1},
    BrokenWorld{"labyrinth_on_a_wall", replace("maps/room_01.json", "\"(2, 5)\"", "\"(2, 0)\""),
        "maps/room_01.json:304: Fehler: \"wrong\": Ebene \"views\", Spalte 6, Zeile 3: das Labyrinth setzt die Figur "
        "auf das Feld (2, 0) der Karte \"room_01\"; dort ist eine Wand, und die Figur steckt fest. Wähle ein freies "
        "Feld derselben Karte.", 1},
    BrokenWorld{"door_to_a_missing_map", replace("maps/city.json", "\"room_01\"", "\"room_1\""),
        "maps/city.json:371: Fehler: \"next_map\": Ebene \"doors\", Spalte 2, Zeile 2: "
        "die Karte \"room_1\" gibt es nicht. Schreibe den Namen einer Karte "
        "aus dem Ordner maps ohne \".json\" (vielleicht \"room_01\").", 1},
    BrokenWorld{"door_onto_a_wall", set_json("maps/city.json", "/layers/2/objects/0/properties/2/value", 0),
        "maps/city.json:376: Fehler: \"start_x\": Ebene \"doors\", Spalte 2, Zeile 2: die Tür setzt die Figur auf "
        "das Feld (2, 0) der Karte \"room_01\"; dort ist eine Wand, und die Figur steckt fest. Wähle mit \"start_x\" "
        "(Spalte) und \"start_y\" (Zeile) ein freies Feld der Zielkarte.", 1},
    BrokenWorld{"door_onto_a_door",
        both(set_json("maps/city.json", "/layers/2/objects/0/properties/1/value", 1),
             set_json("maps/city.json", "/layers/2/objects/0/properties/2/value", 6)),
        "maps/city.json:376: Fehler: Ebene \"doors\", Spalte 2, Zeile 2: die Tür setzt die Figur auf das Feld (1, 6) "
        "der Karte \"room_01\", auf dem dort eine Tür nach \"city\" liegt; sie schickt die Figur sofort zurück, und "
        "niemand betritt die Karte. Wähle mit \"start_x\" (Spalte) und \"start_y\" (Zeile) ein freies Feld neben "
        "der Tür der Zielkarte.", 1},
    BrokenWorld{"start_on_a_wall", walls("maps/city.json", {{2, 14}}),
        "maps/city.json: Fehler: Spalte 2, Zeile 14: hier beginnt die Figur, aber dort liegt eine Wand der Ebene "
        "\"blocking\"; sie kann sich nicht bewegen. Lass dieses Feld der Stadt frei.", 1},
    BrokenWorld{"town_too_small_for_the_start", town_height(14),
        "maps/city.json: Fehler: Spalte 2, Zeile 14: hier beginnt die Figur, aber die Stadt hat nur 10 x 14 "
        "Felder, gezählt ab 0. Mach die Stadt mindestens 3 Spalten breit und 15 Zeilen hoch.", 1},
    BrokenWorld{"book_tile_under_a_wall", walls("maps/room_01.json", {{4, 3}}),
        "maps/room_01.json:259: Fehler: Ebene \"views\", Spalte 4, Zeile 3: das Buchfeld von Buch 01 in Haus 01 "
        "liegt unter einer Wand der Ebene \"blocking\"; die Figur erreicht es nie. Lege es auf ein freies Feld oder "
        "nimm die Kachel darüber aus der Ebene \"blocking\".", 1},
    BrokenWorld{"gate_under_a_wall", walls("maps/city.json", {{5, 4}}),
        "maps/city.json:399: Fehler: Ebene \"quiz\", Spalte 5, Zeile 4: das Tor von Haus 01 liegt unter einer Wand "
        "der Ebene \"blocking\"; die Figur erreicht es nie. Lege es auf ein freies Feld oder nimm die Kachel darüber "
        "aus der Ebene \"blocking\".", 1},
    BrokenWorld{"help_tile_walled_off",
        walls("maps/room_01.json", {{7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 6}, {7, 7}}),
        "maps/room_01.json:311: Fehler: Ebene \"views\", Spalte 8, Zeile 6: das Hilfefeld von Buch 02 in Haus 01 ist "
        "nicht zu erreichen: von dort, wo die Figur die Karte betritt (Spalte 2, Zeile 5), führt kein Weg hin; Wände "
        "oder Tore, Türen und Buchfelder, die die Figur zurücksetzen, versperren ihn. Öffne einen Weg durch die Wände "
        "oder lege das Feld an einen erreichbaren Weg.", 1},
    BrokenWorld{"room_map_not_numbered_for_keys",
        both(rename("maps/room_01.json", "maps/room_1.json"), replace("maps/city.json", "\"room_01\"", "\"room_1\"")),
        "maps/room_1.json: Fehler: die Tür in dieses Haus braucht den Schlüssel \"1\", den kein Quiz vergibt, denn "
        "Hausnummern sind zweistellig von 01 bis 09. Benenne die Datei in \"room_01.json\" um und die Türen, die "
        "hierher führen, ebenso.", 1},
    BrokenWorld{"book_number_not_tracked", rename("data/book_01_02.json", "data/book_10_01.json"),
        "data/book_10_01.json: Fehler: das Buch trägt eine Nummer, die der Spielstand nicht führt; das Spiel öffnet "
        "die Datei nie. Häuser und Bücher sind zweistellig von 01 bis 09 nummeriert (Haus 00, Buch 00 ist die "
        "Abschlussprüfung).", 1},
    // The files every world needs
    BrokenWorld{"no_start_map", remove("maps/city.json"),
        "maps/city.json: Fehler: fehlt; auf dieser Karte beginnt das Spiel. Lege die Datei an.", 1},
    BrokenWorld{"no_manual", remove("data/anleitung.json"),
        "data/anleitung.json: Fehler: fehlt; F1 zeigt sonst eine leere Anleitung. Lege die Datei an.", 1},
    BrokenWorld{"no_final_notice", remove("data/room_00.json"),
        "data/room_00.json: Fehler: fehlt; ohne die Abschlussnotiz wird die Abschlussprüfung nie angeboten. Lege die "
        "Datei an.", 1},
    BrokenWorld{"no_exam", remove("data/book_00_00.json"),
        "data/book_00_00.json: Fehler: fehlt; das ist die Abschlussprüfung. Lege die Datei an.", 1},
    BrokenWorld{"no_diploma", remove("data/diplom.json"),
        "data/diplom.json: Fehler: fehlt; nach der Abschlussprüfung kommt sonst kein Diplom. Lege die Datei an.", 1}
), [](const ::testing::TestParamInfo<BrokenWorld>& info) { return info.param.name; });
// clang-format on

}  // namespace
