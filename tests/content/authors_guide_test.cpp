// The authors' guide shows its JSON examples from the template world, each marked with the file and the JSON
// pointer it comes from, so an example cannot drift from what the game reads: every example must equal that part
// of the template, and together they must show every kind of task.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path ROOT = FUNKELWERK_SOURCE_ROOT;
const fs::path GUIDE = ROOT / "docs" / "inhalte-erstellen.md";
const fs::path TEMPLATE = ROOT / "docs" / "vorlage";

struct Example {
  int line;            // of the opening fence, from 1
  std::string source;  // "data/book_01_01.json /Aufgaben/0", as the marker says
  std::string text;
};

std::vector<std::string> lines_of(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Every ```json block with the marker on the line before it ("" when there is none).
std::vector<Example> json_examples(const std::vector<std::string>& lines) {
  static const std::regex marker(R"(<!-- aus: (\S+(?: \S+)?) -->)");
  std::vector<Example> examples;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != "```json") continue;
    Example example{static_cast<int>(i + 1), "", ""};
    std::smatch match;
    if (i > 0 && std::regex_match(lines[i - 1], match, marker)) example.source = match[1];
    for (++i; i < lines.size() && lines[i] != "```"; ++i) example.text += lines[i] + '\n';
    examples.push_back(std::move(example));
  }
  return examples;
}

json read_json(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

TEST(AuthorsGuide, EveryJsonExampleIsThePartOfTheTemplateItNames) {
  const auto examples = json_examples(lines_of(GUIDE));
  ASSERT_GE(examples.size(), 10u) << GUIDE;
  std::set<std::string> kinds_shown;
  for (const Example& example : examples) {
    SCOPED_TRACE("guide line " + std::to_string(example.line) + ": " + example.source);
    ASSERT_FALSE(example.source.empty()) << "a JSON example without <!-- aus: FILE POINTER --> before it";
    const auto space = example.source.find(' ');
    const std::string file = example.source.substr(0, space);
    const std::string pointer = space == std::string::npos ? "" : example.source.substr(space + 1);
    ASSERT_TRUE(fs::exists(TEMPLATE / file)) << "no such template file";
    const json whole = read_json(TEMPLATE / file);
    const json::json_pointer at(pointer);
    ASSERT_TRUE(whole.contains(at)) << "the pointer names nothing in the file";
    json shown;
    ASSERT_NO_THROW(shown = json::parse(example.text)) << example.text;
    EXPECT_EQ(shown, whole.at(at));

    const auto collect = [&](const json& task) {
      if (task.is_object() && task.contains("Art")) kinds_shown.insert(task["Art"].get<std::string>());
    };
    collect(shown);
    if (shown.is_object() && shown.contains("Aufgaben")) {
      for (const json& task : shown["Aufgaben"]) collect(task);
    }
  }
  EXPECT_EQ(kinds_shown, (std::set<std::string>{"Frage", "Memory", "Puzzle", "Simon", "Wortsuche"}));
}

// A learner who plays without a mouse, or who needs the screen read aloud, learns the keys from the manual: the
// shipped world's and the template's that every author starts from.
TEST(AuthorsGuide, EveryManualNamesTheKeysForPlayingWithoutAMouse) {
  for (const fs::path& world : {ROOT / "res", TEMPLATE}) {
    const json manual = read_json(world / "data" / "anleitung.json");
    std::string text;
    for (const json& paragraph : manual["Text"]) text += paragraph.get<std::string>() + '\n';
    for (const char* key : {"<b>Tab</b>", "<b>Enter</b>", "<b>F2</b>", "<b>Umschalt + F2</b>", "<b>Esc</b>", "<b>F1</b>"}) {
      EXPECT_NE(text.find(key), std::string::npos) << world << " does not name " << key;
    }
  }
}

TEST(AuthorsGuide, TheReadmeLinksToIt) {
  std::ifstream readme(ROOT / "README.md");
  std::stringstream text;
  text << readme.rdbuf();
  EXPECT_NE(text.str().find("(docs/inhalte-erstellen.md)"), std::string::npos);
}

}  // namespace
