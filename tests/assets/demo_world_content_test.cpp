// Checks the demo world's content files under res/data against their formats: every file the world and
// the content name exists and loads, every task entry has what its kind needs, and together the books
// use every task kind, every markup tag and every kind of medium.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <regex>
#include <string_view>
#include <vector>

#include <SDL2/SDL.h>

#include "demo_world.hpp"
#include "engine/image_file.hpp"
#include "formula/term.hpp"
#include "harness/harness.hpp"
#include "tasks/create_task.hpp"
#include "widgets/text_variables.hpp"

using formula::Term;
using formula::TermResult;
using tasks::Task;
using tasks::create_task;
using widgets::TextValue;
using widgets::text_form;

namespace {

using namespace demo_world;

const std::map<std::string, json>& content() {
  static const std::map<std::string, json> loaded = [] {
    std::map<std::string, json> files;
    for (const auto& entry : fs::directory_iterator(RES / "data"))
      if (entry.path().extension() == ".json") files[entry.path().filename().string()] = read_json(entry.path());
    return files;
  }();
  return loaded;
}

bool starts(const std::string& name, const char* prefix) { return name.rfind(prefix, 0) == 0; }
bool is_book(const std::string& name) { return starts(name, "book_"); }
bool is_quiz(const std::string& name) { return starts(name, "quiz_"); }

// Every task entry of every book and quiz, with the file it stands in.
std::vector<std::pair<std::string, json>> tasks() {
  std::vector<std::pair<std::string, json>> all;
  for (const auto& [name, file] : content())
    if (is_book(name) || is_quiz(name))
      for (const auto& task : file.value("Aufgaben", json::array())) all.emplace_back(name, task);
  return all;
}

bool is_text_list(const json& value) {
  if (!value.is_array()) return false;
  for (const auto& item : value)
    if (!item.is_string()) return false;
  return true;
}

std::string joined(const json& text_list) {
  std::string all;
  for (const auto& item : text_list) all += item.get<std::string>() + "\n";
  return all;
}

// Calls `visit` with every combination of one drawn value per variable.
void each_draw(const json& variables, const std::function<void(const std::map<std::string, double>&)>& visit) {
  std::vector<std::pair<std::string, json>> lists;
  for (const auto& [name, values] : variables.items()) lists.emplace_back(name, values);
  std::map<std::string, double> draw;
  std::function<void(size_t)> walk = [&](size_t k) {
    if (k == lists.size()) return visit(draw);
    for (const auto& value : lists[k].second) {
      draw[lists[k].first] = value.get<double>();
      walk(k + 1);
    }
  };
  walk(0);
}

// Places the words the way the word search does, with its limits: up to 101 tries per word, a start
// range that keeps every word off the last column and row it walks towards, no shared cells.
bool words_fit(const std::vector<std::string>& words, int raster, std::mt19937& rng) {
  std::set<Cell> taken;
  for (const auto& word : words) {
    const int length = static_cast<int>(word.size());
    bool placed = false;
    for (int attempt = 0; attempt < 101 && !placed; ++attempt) {
      const int direction = static_cast<int>(rng() % 3);
      const int dx = direction != 1, dy = direction != 0;
      auto start = [&](int steps) {
        const int top = steps ? raster - length - 1 : raster - 1;
        return top < 0 ? -1 : static_cast<int>(rng() % static_cast<unsigned>(top + 1));
      };
      const int x = start(dx), y = start(dy);
      if (x < 0 || y < 0) continue;
      std::vector<Cell> cells;
      for (int k = 0; k < length; ++k) cells.push_back({x + dx * k, y + dy * k});
      bool free = true;
      for (const Cell& c : cells) free = free && !taken.count(c);
      if (!free) continue;
      taken.insert(cells.begin(), cells.end());
      placed = true;
    }
    if (!placed) return false;
  }
  return true;
}

void expect_card_picture(const std::string& where, const json& card) {
  const std::string bild = card.value("Bild", "");
  EXPECT_EQ(png_size(RES / "images" / bild), (Size{400, 400})) << where << ": card picture " << bild;
}

TEST(DemoWorldContent, EveryFileIsAnObjectWithTheTypesOfItsKeys) {
  ASSERT_FALSE(content().empty());
  for (const auto& [name, file] : content()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(file.is_object());
    for (const char* list : {"Theorie", "Text", "Beschreibung"})
      if (file.contains(list)) {
        EXPECT_TRUE(is_text_list(file[list])) << list;
      }
    if (file.contains("Titel")) {
      EXPECT_TRUE(file["Titel"].is_string());
    }
    if (is_book(name) || is_quiz(name)) {
      ASSERT_TRUE(file["Aufgaben"].is_array());
      EXPECT_FALSE(file["Aufgaben"].empty());
    }
  }
}

TEST(DemoWorldContent, TheWorldFindsEveryFileItOpens) {
  std::vector<std::string> needed{"room_00.json", "book_00_00.json", "diplom.json", "quiz_00.json"};
  for (const auto& [map_name, map] : maps()) {
    needed.push_back(map_name + ".json");  // the map hint
    for (const auto& tile : objects(map, "views")) {
      const std::string room = property(tile, "room"), book = property(tile, "book");
      needed.push_back((property(tile, "help").is_null() ? "book_" : "help_") + room + "_" + book + ".json");
    }
    // A house that can be entered has a quiz at its gate, and every gate has its quiz.
    for (const auto& door : objects(map, "doors"))
      if (map_name == "city")
        needed.push_back("quiz_" + property(door, "next_map").get<std::string>().substr(5) + ".json");
    for (const auto& gate : objects(map, "quiz"))
      needed.push_back("quiz_" + property(gate, "room").get<std::string>() + ".json");
  }
  for (const auto& file : needed) EXPECT_TRUE(content().count(file)) << file << " is missing";
  // Every book of a house stands on a lectern there, and has its page of extra information for F1.
  for (const auto& [name, file] : content()) {
    if (!is_book(name) || name == "book_00_00.json") continue;
    EXPECT_TRUE(std::find(needed.begin(), needed.end(), name) != needed.end()) << name << " has no lectern";
    EXPECT_TRUE(content().count("info_" + name.substr(5))) << name << " has no info page";
  }
}

TEST(DemoWorldContent, EveryMediumExistsInItsFormat) {
  for (const auto& [name, file] : content()) {
    std::set<std::string> labels;
    for (const auto& medium : file.value("Bilder", json::array())) {
      const std::string datei = medium.value("Datei", "");
      const int frames = medium.value("Frames", 0);
      const Size size = png_size(RES / "images" / datei);
      EXPECT_NE(size, (Size{0, 0})) << name << ": " << datei;
      if (frames > 0) {
        EXPECT_EQ(size, (Size(frames * 1240u, 520u))) << name << ": strip " << datei;
      }
      EXPECT_TRUE(labels.insert(medium.value("Beschreibung", "")).second) << name << ": label used twice";
    }
    for (const auto& medium : file.value("Audios", json::array())) {
      EXPECT_TRUE(is_wav(RES / "sounds" / medium.value("Datei", ""))) << name;
      EXPECT_NE(png_size(RES / "images" / medium.value("Illustration", "")), (Size{0, 0})) << name;
      EXPECT_TRUE(labels.insert(medium.value("Beschreibung", "")).second) << name << ": label used twice";
    }
  }
}

// What school physics gives for each quantity a question draws or asks for, by its unit and, where the same
// unit means very different things, by a word of the question. The first row that fits is used.
struct Realistic {
  std::string_view unit;
  std::string_view context;  // a word of the question; "" for any
  double low, high;
};
constexpr Realistic REALISTIC[] = {
    {"mA", "LED", 1, 30},                // an LED's forward current
    {"A", "LED", 0.001, 0.03},
    {"mA", "Körper", 1, 500},            // through a body between its hands: from a tingle to mains
    {"V", "Steckdose", 230, 230},        // mains voltage in Germany
    {"V", "Wasserkocher", 230, 230},
    {"V", "Batterie", 1.2, 24},          // cells in series, as a learner's torch or toy holds them
    {"V", "", 0.5, 24},                  // voltages a class works with outside the mains
    {"A", "Steckdose", 0.01, 16},        // a household circuit's fuse is 16 A
    {"A", "Hochspannungsleitung", 1, 2500},  // one circuit of a 380-kV line
    {"A", "", 0.001, 16},
    {"W", "Lampe", 1, 100},              // a bulb
    {"W", "", 1, 3680},                  // what one socket gives: 230 V at 16 A
    {"Ω", "", 1, 100000},
    {"kWh", "Jahr", 1, 5000},            // what a household (2000 to 4000) or one device uses in a year
    {"kWh", "", 0.01, 100},
    {"€", "", 0.01, 2000},               // up to a household's bill for a year
    {"ct", "Kilowattstunde", 25, 50},    // the price of one kWh
    {"Stunden", "", 0.1, 24},
    {"Sekunden", "Donner", 1, 60},       // from flash to thunder; beyond about 20 km no thunder is heard
    {"km", "Donner", 0.3, 20},
    {"m", "Donner", 100, 20000},
    {"Sekunden", "Umdrehung", 1, 60},    // a generator watched for up to a minute
    {"Umdrehungen", "", 1, 10000},
    {"Hz", "", 50, 60},                  // the mains of Europe and of America
    {"Windungen", "", 10, 25000},        // coils of electromagnets and school or household transformers
    {"m", "Draht", 1, 20},               // wire a learner winds into a coil
    {"cm", "Windung", 1, 10},            // one turn round a nail or a tube
    {"kV", "", 0.4, 380},                // the grid's levels, from the street to the long-distance lines
    {"MW", "", 1, 2000},                 // what one line or one power plant carries
    {"Anzahl", "", 1, 20},               // parts a learner puts together
};

bool realistic(std::string_view unit, const std::string& statement, double value) {
  for (const Realistic& row : REALISTIC) {
    if (row.unit != unit || (!row.context.empty() && statement.find(row.context) == std::string::npos)) continue;
    return value >= row.low && value <= row.high;
  }
  ADD_FAILURE() << "no realistic range for the unit \"" << unit << "\" in: " << statement;
  return false;
}

// The unit the question asks for: "(in Ampere)" or "Wie viel Ampere" gives "A", "Wie viele Windungen" a count of turns.
std::string_view answer_unit(const std::string& statement) {
  static const std::pair<std::string_view, std::string_view> UNITS[] = {
      {"Ampere", "A"}, {"Milliampere", "mA"}, {"Volt", "V"}, {"Watt", "W"}, {"Ohm", "Ω"}, {"kWh", "kWh"},
      {"Euro", "€"}, {"Kilometern", "km"}, {"Metern", "m"}, {"Windungen", "Windungen"},
      {"Umdrehungen", "Umdrehungen"}};
  for (const auto& [word, unit] : UNITS) {
    const std::string named(word);
    if (statement.find("(in " + named + ")") != std::string::npos ||
        statement.find("Wie viel " + named) != std::string::npos ||
        statement.find("Wie viele " + named) != std::string::npos) {
      return unit;
    }
  }
  return "";
}

// The unit written after a drawn value: "<mA> mA" gives "mA"; a value without one ("<n> Batterien") is a count.
std::string_view unit_after(const std::string& statement, const std::string& variable) {
  static const std::string_view UNITS[] = {"mA", "A", "V", "W", "Ω", "kWh", "Stunden", "ct", "Sekunden", "Windungen",
                                           "Hz", "kV", "MW", "cm", "m"};
  const std::string mark = "<" + variable + "> ";
  const auto at = statement.find(mark);
  if (at == std::string::npos) return "Anzahl";
  const std::string_view rest = std::string_view(statement).substr(at + mark.size());
  for (const std::string_view unit : UNITS) {
    if (rest.starts_with(unit) && (rest.size() == unit.size() || !std::isalpha(static_cast<unsigned char>(rest[unit.size()])))) {
      return unit;
    }
  }
  return "Anzahl";
}

TEST(DemoWorldContent, QuestionsCanBeAnsweredAndEveryDrawGivesASensibleNumber) {
  for (const auto& [name, task] : tasks()) {
    if (task["Art"] != "Frage") continue;
    SCOPED_TRACE(name + ": " + joined(task["Aufgabe"]));
    const std::string typ = task["Typ"], richtig = task["Richtig"];
    if (typ == "Multi") {
      const json& answers = task["Antworten"];
      EXPECT_TRUE(answers.size() >= 2 && answers.size() <= 4);
      EXPECT_TRUE(answers.contains(richtig));
      std::set<std::string> texts;
      for (const auto& [key, text] : answers.items()) EXPECT_TRUE(texts.insert(text).second) << "answer used twice";
    } else if (typ == "Text") {
      EXPECT_FALSE(richtig.empty());
      EXPECT_EQ(richtig.find(' '), std::string::npos) << "a typed answer is one word";
    } else {
      ASSERT_EQ(typ, "Zahl");
      const json& variables = task["Variablen"];
      ASSERT_FALSE(variables.empty());
      const std::string statement = joined(task["Aufgabe"]);
      for (const auto& [variable, values] : variables.items()) {
        EXPECT_NE(statement.find("<" + variable + ">"), std::string::npos) << variable << " is never shown";
        ASSERT_FALSE(values.empty());
        for (const auto& v : values) {
          ASSERT_TRUE(v.is_number()) << variable;
          // The statement shows each drawn value as the question task writes it: short, without an exponent.
          const std::string shown = text_form(v.is_number_integer() ? TextValue{v.get<long long>()}
                                                                    : TextValue{v.get<double>()});
          EXPECT_LE(shown.size(), 7u) << variable << " shows as " << shown;
          EXPECT_EQ(shown.find('e'), std::string::npos) << variable << " shows as " << shown;
        }
      }
      const int digits = task.value("Nachkommastellen", 0);
      const double scale = std::pow(10.0, digits);
      each_draw(variables, [&](const std::map<std::string, double>& draw) {
        Term term;
        for (const auto& [variable, value] : draw) {
          term.variables[variable] = value;
        }
        const TermResult result = term.calc(richtig);
        ASSERT_TRUE(result.ok()) << richtig << ": " << result.error;
        const double value = *result.value;
        EXPECT_TRUE(realistic(answer_unit(statement), statement, value)) << richtig << " = " << value;
        for (const auto& [variable, drawn] : draw) {
          EXPECT_TRUE(realistic(unit_after(statement, variable), statement, drawn)) << variable << " = " << drawn;
        }
        // The right answer needs no more decimals than the task compares, so no rounding rule can turn a
        // correctly typed answer into a wrong one.
        EXPECT_NEAR(value * scale, std::round(value * scale), 1e-6) << richtig << " = " << value;
      });
    }
  }
}

TEST(DemoWorldContent, GamesHaveTheirCardsQuestionsAndWords) {
  std::mt19937 rng(2026);
  for (const auto& [name, task] : tasks()) {
    const std::string art = task["Art"];
    SCOPED_TRACE(name + " " + art);
    EXPECT_TRUE(art == "Frage" || art == "Memory" || art == "Puzzle" || art == "Wortsuche" || art == "Simon");
    if (art == "Simon") {
      EXPECT_TRUE(is_quiz(name)) << "Simon runs in quizzes only";
    }
    if (art == "Memory") {
      ASSERT_EQ(task["Karten"].size(), 16u);
      std::map<std::string, int> keys;
      for (const auto& card : task["Karten"]) {
        ++keys[card["Key"].get<std::string>()];
        expect_card_picture(name, card);
      }
      for (const auto& [key, count] : keys) EXPECT_EQ(count, 2) << key;
    }
    if (art == "Puzzle") {
      ASSERT_EQ(task["Karten"].size(), 9u);
      std::set<std::string> keys;
      for (const auto& card : task["Karten"]) {
        EXPECT_TRUE(keys.insert(card["Key"]).second) << "two cards answer the same question";
        expect_card_picture(name, card);
      }
      ASSERT_FALSE(task["Fragen"].empty());
      for (const auto& question : task["Fragen"]) EXPECT_TRUE(keys.count(question["Key"])) << question["Text"];
      EXPECT_EQ(png_size(RES / "images" / task["Bild"].get<std::string>()), (Size{798, 600}));
    }
    if (art == "Wortsuche") {
      const auto words = task["Worte"].get<std::vector<std::string>>();
      int raster = task.value("Raster", 20);
      for (const auto& word : words) {
        EXPECT_TRUE(std::regex_match(word, std::regex("[A-Z]{3,}"))) << word << ": capital letters A to Z only";
        if (raster <= static_cast<int>(word.size())) raster = static_cast<int>(word.size()) + 1;
      }
      for (int round = 0; round < 200; ++round) ASSERT_TRUE(words_fit(words, raster, rng)) << "the words do not fit";
    }
  }
}

// A card picture's file is square, but the games draw it on a card of 4:3; the picture is painted so that on
// the card it keeps its own proportions. The light face of every card starts as far from its left edge as from
// its top edge once drawn on the card: a picture painted square would show a thinner rim above and below.
struct CardSize {
  double file_cut;  // the square of the file that the card shows
  double width, height;
};
constexpr CardSize MEMORY_CARD{400, 190, 140}, MEMORY_BACK{200, 190, 140}, PUZZLE_CARD{400, 264, 198};

// Pixels from the edge of the picture to its light face, along the middle row (left) and column (top).
std::pair<int, int> rim_widths(const fs::path& file) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(engine::image_file::load(file), SDL_FreeSurface);
  if (!loaded) return {-1, -1};
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
      SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
  const auto light = [&](int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(picture->pixels) + y * picture->pitch;
    const std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[x];
    const double luma = 0.299 * ((argb >> 16) & 0xff) + 0.587 * ((argb >> 8) & 0xff) + 0.114 * (argb & 0xff);
    return luma > 215;
  };
  int left = 0, top = 0;
  while (left < picture->w / 2 && !light(left, picture->h / 2)) ++left;
  while (top < picture->h / 2 && !light(picture->w / 2, top)) ++top;
  return {left, top};
}

TEST(DemoWorldContent, EveryCardPictureIsDrawnInItsOwnProportions) {
  std::set<std::pair<std::string, const CardSize*>> cards = {{"back.png", &MEMORY_BACK}};
  for (const auto& [name, task] : tasks()) {
    const std::string art = task["Art"];
    if (art != "Memory" && art != "Puzzle") continue;
    for (const auto& karte : task["Karten"]) cards.insert({karte["Bild"], art == "Memory" ? &MEMORY_CARD : &PUZZLE_CARD});
  }
  for (const auto& [bild, card] : cards) {
    const auto [left, top] = rim_widths(RES / "images" / bild);
    ASSERT_GT(left, 0) << bild;
    const double drawn_left = left * card->width / card->file_cut;
    const double drawn_top = top * card->height / card->file_cut;
    EXPECT_NEAR(drawn_left, drawn_top, 1.0) << bild << " on a card of " << card->width << " x " << card->height;
  }
}

TEST(DemoWorldContent, TheWorldUsesEveryKindOfTaskTagAndMedium) {
  std::map<std::string, int> kinds;
  for (const auto& [name, task] : tasks()) ++kinds[task["Art"] == "Frage" ? "Frage " + task["Typ"].get<std::string>()
                                                                           : task["Art"].get<std::string>()];
  for (const char* kind : {"Frage Multi", "Frage Zahl", "Frage Text", "Memory", "Puzzle", "Wortsuche", "Simon"})
    EXPECT_GE(kinds[kind], 2) << kind;
  bool secret_simon = false;
  for (const auto& task : content().at("quiz_00.json")["Aufgaben"])
    secret_simon = secret_simon || task["Art"] == "Simon";
  EXPECT_TRUE(secret_simon);

  std::string all_text;
  for (const auto& [name, file] : content())
    for (const char* list : {"Theorie", "Text", "Beschreibung"})
      if (file.contains(list)) all_text += joined(file[list]);
  for (const auto& [name, task] : tasks()) all_text += joined(task.value("Aufgabe", json::array()));
  for (const char* tag : {"<player>", "<h1>", "</h1>", "<h2>", "</h2>", "<b>", "</b>", "<i>", "</i>", "<np>", "</np>",
                          "<center>", "</center>"})
    EXPECT_NE(all_text.find(tag), std::string::npos) << tag;
  EXPECT_NE(joined(content().at("diplom.json")["Text"]).find("<player>"), std::string::npos);

  for (const char* prefix : {"book_", "help_"}) {
    bool still = false, strip = false, spoken = false;
    for (const auto& [name, file] : content()) {
      if (!starts(name, prefix)) continue;
      for (const auto& medium : file.value("Bilder", json::array()))
        (medium.value("Frames", 0) > 0 ? strip : still) = true;
      for (const auto& medium : file.value("Audios", json::array()))
        spoken = spoken || !medium.value("Illustration", "").empty();
    }
    EXPECT_TRUE(still && strip && spoken) << prefix << " files lack a kind of medium";
  }
}

TEST(DemoWorldContent, ALabyrinthBookEndsInOneExitTaskAndHasItsHelpPage) {
  int labyrinths = 0;
  for (const auto& [map_name, map] : maps()) {
    for (const auto& tile : objects(map, "views")) {
      if (!property(tile, "correct").is_string()) continue;
      ++labyrinths;
      const std::string number =
          property(tile, "room").get<std::string>() + "_" + property(tile, "book").get<std::string>();
      const json& aufgaben = content().at("book_" + number + ".json")["Aufgaben"];
      ASSERT_FALSE(aufgaben.empty());
      EXPECT_TRUE(aufgaben.back().value("Exit", false)) << number << ": the last task must be the exit task";
      EXPECT_TRUE(content().count("help_" + number + ".json"));
    }
  }
  EXPECT_GE(labyrinths, 1);
}

// A finished puzzle waits for Escape, which records it and also leaves the book; the next visit starts again at
// the first task. A task after a puzzle could therefore never be reached.
TEST(DemoWorldContent, APuzzleIsTheLastTaskOfItsBook) {
  for (const auto& [name, file] : content()) {
    if (!is_book(name)) continue;
    const json& aufgaben = file["Aufgaben"];
    for (size_t k = 0; k + 1 < aufgaben.size(); ++k) EXPECT_NE(aufgaben[k]["Art"], "Puzzle") << name << " task " << k;
  }
}

// Every entry of every book and quiz builds its task through the game's factory, as the book and quiz screens do.
TEST(DemoWorldContent, EveryTaskEntryBuildsItsTask) {
  testing_support::Harness harness(FUNKELWERK_SOURCE_ROOT);
  for (const auto& [name, task] : tasks()) {
    SCOPED_TRACE(name + " " + task.value("Art", ""));
    const content::Json entry = content::Json::parse(task.dump());
    for (int visit = 0; visit < 5; ++visit) {
      const std::unique_ptr<Task> built = create_task(entry);
      ASSERT_TRUE(built);
      EXPECT_EQ(built->exit_task, task.value("Exit", false));
      EXPECT_FALSE(built->aufgabe.empty()) << "a task says what to do";
    }
  }
}

}  // namespace
