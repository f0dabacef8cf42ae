// The JSON Schemas that an author's editor checks content files against say what the game's content rules say:
// the same keys with the same kinds of value, the same kinds of task and question, the same counts and limits.
// A rule changed in one place and not the other fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "content/content_rules.hpp"
#include "tasks/create_task.hpp"

namespace {

using nlohmann::json;
namespace rules = content::rules;
using rules::Shape;

const std::filesystem::path SCHEMAS = std::filesystem::path(FUNKELWERK_SOURCE_ROOT) / "docs" / "schemas";

json read_schema(const std::string& name) {
  std::ifstream in(SCHEMAS / name);
  return json::parse(in);
}

const json& common() {
  static const json schema = read_schema("gemeinsam.schema.json");
  return schema;
}

const json& definition(const std::string& name) { return common().at("$defs").at(name); }

// The JSON type a schema gives a value; a choice of texts is a text.
std::string type_of(const json& schema) {
  if (schema.contains("enum") && schema["enum"].is_array() && !schema["enum"].empty() &&
      std::all_of(schema["enum"].begin(), schema["enum"].end(), [](const json& v) { return v.is_string(); })) {
    return "string";
  }
  return schema.value("type", "");
}

// Follows a reference into the shared schema ("gemeinsam.schema.json#/$defs/x" or "#/$defs/x").
const json& resolved(const json& schema) {
  if (!schema.contains("$ref")) return schema;
  const std::string ref = schema["$ref"];
  return resolved(definition(ref.substr(ref.rfind('/') + 1)));
}

// The JSON type a shape of the rules is written as.
std::string json_type(Shape shape) {
  switch (shape) {
    case Shape::text: return "string";
    case Shape::whole_number: return "integer";
    case Shape::flag: return "boolean";
    case Shape::answers:
    case Shape::variables: return "object";
    case Shape::text_list:
    case Shape::entries:
    case Shape::words: return "array";
  }
  return "";
}

// Compares the keys and value types of a rule list with the "properties" of one or more schema objects.
void expect_same_keys(const rules::KeyRules& keys, const std::vector<const json*>& objects) {
  std::map<std::string, std::string> in_schema;
  for (const json* object : objects) {
    for (const auto& [key, value] : object->at("properties").items()) in_schema[key] = type_of(resolved(value));
  }
  std::map<std::string, std::string> in_rules;
  for (const rules::KeyRule& rule : keys) in_rules[std::string(rule.key)] = json_type(rule.shape);
  EXPECT_EQ(in_schema, in_rules);
}

TEST(ContentRules, EachFilesSchemaHasTheKeysTheGameReads) {
  const json book = read_schema("buch.schema.json"), quiz = read_schema("quiz.schema.json"),
             page = read_schema("seite.schema.json");
  const json& puzzle_questions = definition("puzzle")["properties"]["Fragen"]["items"];
  const struct {
    const char* what;
    const rules::KeyRules& keys;
    const json& schema;
  } cases[] = {
      {"book", rules::book_keys(), book},
      {"quiz", rules::quiz_keys(), quiz},
      {"page", rules::page_keys(), page},
      {"audio", rules::audio_keys(), definition("audios")["items"]},
      {"image", rules::image_keys(), definition("bilder")["items"]},
      {"card", rules::card_keys(), definition("karte")},
      {"puzzle question", rules::question_keys(), puzzle_questions},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    expect_same_keys(c.keys, {&c.schema});
    EXPECT_EQ(c.schema.value("additionalProperties", true), false) << "a key the game does not read passes";
  }
}

TEST(ContentRules, EachKindOfTaskHasItsKeysInTheSchemaAndBuildsItsTask) {
  const json& task = definition("aufgabe");
  std::set<std::string> kinds;
  for (const rules::TaskKind& kind : rules::task_kinds()) {
    SCOPED_TRACE(std::string(kind.art));
    kinds.insert(std::string(kind.art));
    std::string own = std::string(kind.art);
    for (char& c : own) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (common()["$defs"].contains(own)) {
      expect_same_keys(kind.keys, {&task, &definition(own)});
    } else {
      expect_same_keys(kind.keys, {&task});
    }
    testing::internal::CaptureStderr();  // a bare entry's missing keys are said; only whether it is built counts here
    EXPECT_NE(tasks::create_task(json{{"Art", kind.art}}), nullptr) << "the game builds no task of this kind";
    testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(task["properties"]["Art"]["enum"].get<std::set<std::string>>(), kinds);
}

TEST(ContentRules, TheSchemasCountsTypesAndTagsAreTheRules) {
  const json& question = definition("frage")["properties"];
  std::vector<std::string> types(rules::QUESTION_TYPES.begin(), rules::QUESTION_TYPES.end());
  EXPECT_EQ(question["Typ"]["enum"].get<std::vector<std::string>>(), types);
  EXPECT_EQ(question["Antworten"]["maxProperties"], rules::MAX_ANSWERS);
  std::vector<std::string> tags(rules::MARKUP_TAGS.begin(), rules::MARKUP_TAGS.end());
  EXPECT_EQ(question["Variablen"]["propertyNames"]["not"]["enum"].get<std::vector<std::string>>(), tags);
  const std::string paragraphs = definition("textliste")["description"];
  for (const std::string& tag : tags) EXPECT_NE(paragraphs.find("<" + tag + ">"), std::string::npos) << tag;

  for (const auto& [kind, cards] : {std::pair{"memory", rules::MEMORY_CARDS}, std::pair{"puzzle", rules::PUZZLE_CARDS}}) {
    const json& list = definition(kind)["properties"]["Karten"];
    EXPECT_EQ(list["minItems"], cards) << kind;
    EXPECT_EQ(list["maxItems"], cards) << kind;
  }
  const json& raster = definition("wortsuche")["properties"]["Raster"];
  EXPECT_EQ(raster["minimum"], 1);
  EXPECT_EQ(raster["maximum"], rules::MAX_RASTER);
  EXPECT_NE(raster["description"].get<std::string>().find("Standard " + std::to_string(rules::DEFAULT_RASTER)),
            std::string::npos);
}

}  // namespace
