// The Tiled project file beside the maps offers one class per kind of trigger tile. Its members must be exactly
// the properties the world reads, with the types the maps store, or Tiled would offer fields the game ignores.
// Every trigger object of the demo world and of the template is checked against its class.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Members = std::map<std::string, std::string>;  // property name -> Tiled type

const fs::path ROOT = FUNKELWERK_SOURCE_ROOT;
const fs::path MAP_FOLDERS[] = {ROOT / "res" / "maps", ROOT / "docs" / "vorlage" / "maps"};
constexpr const char* PROJECT_FILE = "funkelwerk.tiled-project";

json read_json(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

std::map<std::string, Members> classes_of(const json& project) {
  std::map<std::string, Members> classes;
  for (const json& type : project.at("propertyTypes")) {
    EXPECT_EQ(type.at("type"), "class");
    EXPECT_EQ(type.at("useAs"), json::array({"object"})) << type.at("name");
    Members& members = classes[type.at("name").get<std::string>()];
    for (const json& member : type.at("members"))
      members[member.at("name").get<std::string>()] = member.at("type").get<std::string>();
  }
  return classes;
}

// Which class a trigger object stands for: by its layer, and on the book layer by the properties it carries.
std::string class_for(const std::string& layer, const Members& properties) {
  if (layer == "doors") return "Tuer";
  if (layer == "quiz") return "Tor";
  if (properties.contains("help")) return "Hilfekachel";
  if (properties.contains("correct") || properties.contains("wrong")) return "Labyrinthkachel";
  return "Buchkachel";
}

TEST(TiledProject, ClassesMatchEveryTriggerObjectOfTheShippedMaps) {
  const json project = read_json(MAP_FOLDERS[0] / PROJECT_FILE);
  EXPECT_EQ(read_json(MAP_FOLDERS[1] / PROJECT_FILE), project) << "the template carries the same project file";
  const auto classes = classes_of(project);
  const std::map<std::string, Members> expected = {
      {"Tuer", {{"next_map", "string"}, {"start_x", "int"}, {"start_y", "int"}}},
      {"Tor", {{"room", "string"}}},
      {"Buchkachel", {{"room", "string"}, {"book", "string"}}},
      {"Hilfekachel", {{"room", "string"}, {"book", "string"}, {"help", "string"}}},
      {"Labyrinthkachel", {{"room", "string"}, {"book", "string"}, {"correct", "string"}, {"wrong", "string"}}},
  };
  EXPECT_EQ(classes, expected);

  int objects = 0;
  for (const fs::path& folder : MAP_FOLDERS) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() != ".json") continue;
      const json map = read_json(entry.path());
      for (const json& layer : map.at("layers")) {
        if (layer.at("type") != "objectgroup") continue;
        const std::string layer_name = layer.at("name").get<std::string>();
        for (const json& object : layer.at("objects")) {
          Members properties;
          for (const json& p : object.value("properties", json::array()))
            properties[p.at("name").get<std::string>()] = p.at("type").get<std::string>();
          const std::string wanted = class_for(layer_name, properties);
          SCOPED_TRACE(entry.path().string() + ", layer " + layer_name + ", object " + object.at("id").dump());
          const std::string given = object.value("type", "");
          if (!given.empty()) {
            EXPECT_EQ(given, wanted) << "the class set in the map";
          }
          // Tiled saves a member only when it is set, so every member must be set on each object.
          EXPECT_EQ(properties, classes.at(wanted));
          ++objects;
        }
      }
    }
  }
  EXPECT_GT(objects, 20);
}

}  // namespace
