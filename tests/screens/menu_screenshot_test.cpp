// Renders the menu (with the final exam unlocked) and the settings at 50, 100 and 200 % and compares them with
// reviewed reference pictures. Set FUNKELWERK_UPDATE_REFERENCES=1 to write new references after a deliberate
// change, then look at them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/keys.hpp"
#include "screens/menu_fixture.hpp"
#include "tasks/screenshot_compare.hpp"

namespace {

using namespace testing_support;

class MenuScreenshots : public MenuGame, public ::testing::WithParamInterface<int> {
 protected:
  // Draws a frame, saves it and compares it with the reference of that name.
  void expect_matches(const std::string& name) {
    harness.frames(1);
    const std::filesystem::path fresh = std::filesystem::current_path() / (name + ".actual.png");
    ASSERT_TRUE(harness.screenshot(fresh));
    const std::filesystem::path reference = std::filesystem::path(FUNKELWERK_FIXTURES) / "reference" / (name + ".png");
    EXPECT_EQ(match_reference(fresh, reference), "") << "fresh render: " << fresh;
  }
};

TEST_P(MenuScreenshots, MenuAndSettingsMatchTheReviewedReferences) {
  const std::string percent = std::to_string(GetParam());
  start_as("Lena", R"({"scale": )" + percent + R"(, "volume": 60, "avatar": "fox.png", "final": true})");
  ASSERT_NE(open_menu(engine::key::M), nullptr);
  expect_matches("menu_" + percent);
  ASSERT_NE(open_settings(), nullptr);
  expect_matches("settings_" + percent);
}

INSTANTIATE_TEST_SUITE_P(Scales, MenuScreenshots, ::testing::Values(50, 100, 200));

}  // namespace
