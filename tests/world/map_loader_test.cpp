/*
 * Tests MapLoader, which loads one map file per call to next() and records it in one shared
 * dictionary. It reports a done flag and a percentage of the maps folder handled so far. AppRoot
 * points the application root at a fixture folder for the length of a test, and a broken map is
 * reported on stderr and left out while loading goes on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/paths.hpp"
#include "harness/temp_dir.hpp"
#include "map_fixtures.hpp"
#include "world/map_loader.hpp"

namespace {

using namespace world;
using map_fixtures::fixture;
using testing_support::TempDir;
using testing_support::write_text;

// Points the application root at a folder for one test and back afterwards.
class AppRoot {
 public:
  // The previous root is saved before the new one is set, so the destructor can restore it even if
  // the test fails partway.
  explicit AppRoot(const std::filesystem::path& root) : previous_(engine::app_root()) { engine::set_app_root(root); }
  ~AppRoot() { engine::set_app_root(previous_); }
  // Copying is disabled because two copies would each restore the root on destruction.
  AppRoot(const AppRoot&) = delete;
  AppRoot& operator=(const AppRoot&) = delete;

 private:
  std::filesystem::path previous_;
};

std::vector<std::string> names_in(const MapDictionary& maps) {
  std::vector<std::string> names;
  for (const auto& [name, map] : maps) names.push_back(name);
  return names;
}

// Three maps give steps of 100 / 3 percent. Maps are taken in name order, and files that are not
// maps are skipped without counting towards progress.
TEST(MapsLoader, LoadsOneMapPerCallInNameOrderAndIgnoresOtherFiles) {
  AppRoot root(fixture("order"));
  MapLoader loader;

  const MapLoadStep first = loader.next();
  EXPECT_FALSE(first.done);
  EXPECT_DOUBLE_EQ(first.progress, 100.0 / 3);
  EXPECT_EQ(names_in(*first.map_list), std::vector<std::string>{"city"});

  const MapLoadStep second = loader.next();
  EXPECT_FALSE(second.done);
  EXPECT_DOUBLE_EQ(second.progress, 200.0 / 3);
  EXPECT_EQ(names_in(*second.map_list), (std::vector<std::string>{"city", "room_01"}));

  const MapLoadStep third = loader.next();
  EXPECT_TRUE(third.done);
  EXPECT_DOUBLE_EQ(third.progress, 100.0);
  EXPECT_EQ(names_in(*third.map_list), (std::vector<std::string>{"city", "room_01", "room_02"}));
  EXPECT_EQ(third.map_list->at("room_02").map_size, std::make_pair(5, 2));

  // Every step points at the same dictionary, so a caller may keep the first pointer and see later
  // maps arrive.
  EXPECT_EQ(first.map_list, third.map_list);  // one dictionary, filled call by call
}

TEST(MapsLoader, AnEmptyMapsFolderIsDoneAtOnce) {
  TempDir dir("funkelwerk-maps");
  std::filesystem::create_directories(dir.path() / "res" / "maps");
  AppRoot root(dir.path());
  // With no map files, the first call already reports done at 100 percent.
  const MapLoadStep step = MapLoader().next();
  EXPECT_TRUE(step.done);
  EXPECT_DOUBLE_EQ(step.progress, 100.0);
  EXPECT_TRUE(step.map_list->empty());
}

TEST(MapsLoader, ABrokenMapIsSkippedAndTheOthersLoad) {
  TempDir dir("funkelwerk-maps");
  write_text(dir.path() / "res/maps/a_broken.json", "{\"orientation\": ");
  std::filesystem::copy_file(fixture("order/res/maps/city.json"), dir.path() / "res/maps/city.json");
  AppRoot root(dir.path());
  MapLoader loader;

  testing::internal::CaptureStderr();
  const MapLoadStep first = loader.next();
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(first.done);
  // The broken file sorts first and counts as handled: one of two files gives 50 percent with
  // nothing added.
  EXPECT_DOUBLE_EQ(first.progress, 50.0);
  EXPECT_TRUE(first.map_list->empty());
  EXPECT_NE(errors.find("a_broken.json"), std::string::npos) << errors;

  const MapLoadStep second = loader.next();
  EXPECT_TRUE(second.done);
  EXPECT_EQ(names_in(*second.map_list), std::vector<std::string>{"city"});
}

}  // namespace
