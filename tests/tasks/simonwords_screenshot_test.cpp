// The Simon game and the word search in the middle of play, at 100 % and 200 %, compared with reviewed reference
// pictures (the README shows the same pictures). Set FUNKELWERK_UPDATE_REFERENCES=1 to write new references after
// a deliberate change, then look at them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "const.hpp"
#include "engine/keys.hpp"
#include "harness/events.hpp"
#include "harness/harness.hpp"
#include "harness/task_host_view.hpp"
#include "harness/temp_dir.hpp"
#include "store/game.hpp"
#include "tasks/screenshot_compare.hpp"
#include "tasks/simon.hpp"
#include "tasks/simonwords_sounds.hpp"
#include "tasks/wortsuche.hpp"

using content::Cell;

using store::gd;
using tasks::Simon;
using tasks::Wortsuche;

namespace {

using namespace testing_support;
using Json = nlohmann::ordered_json;

// Runs every test once per scale percentage given in INSTANTIATE_TEST_SUITE_P.
class TaskScreenshot : public ::testing::TestWithParam<int> {
 protected:
  TempDir root{"funkelwerk-shots"};
  // Built in SetUp, only after the sound files have been written into the root.
  std::unique_ptr<Harness> harness;

  void SetUp() override {
    write_task_sounds(root.path());
    harness = std::make_unique<Harness>(root.path(), 5);
    gd.init_player("Anna");
    gd.set_scale(GetParam());
    // The window gets the scaled screen size, so a 200 % render has twice the pixel dimensions of
    // a 100 % one.
    harness->window().set_size(gd.scale(SCREEN_WIDTH), gd.scale(SCREEN_HEIGHT));
  }

  void expect_matches_reference(const std::string& kind) {
    // Names combine the task and the scale, for example "simon_200". The render goes to
    // "simon_200.actual.png" in the working directory and the reference to
    // "reference/simon_200.png".
    const std::string name = kind + "_" + std::to_string(GetParam());
    const std::filesystem::path fresh = std::filesystem::current_path() / (name + ".actual.png");
    // The pointer leaves the grid, as a learner's would, so that no cell shows the hover shade.
    harness->window().dispatch(mouse_event(engine::EventType::MouseMotion, 1, 1));
    harness->frames(1);
    ASSERT_TRUE(harness->screenshot(fresh));
    const auto reference = std::filesystem::path(FUNKELWERK_FIXTURES) / "reference" / (name + ".png");
    // match_reference deletes the fresh render on a match, so a remaining ".actual.png" file marks
    // a failed comparison.
    EXPECT_EQ(match_reference(fresh, reference), "") << "fresh render: " << fresh;
  }
};

TEST_P(TaskScreenshot, SimonShowingTheSecondFieldOfItsSequence) {
  // A non-zero stored record is set, so the record line in the panel shows a value.
  gd.set_max_level(7);
  const Json entry = {
      {"Art", "Simon"},
      {"Aufgabe", Json::array({"<h2>Farbfolge</h2>", "Merke dir die Folge der Felder und klicke sie nach."})}};
  auto host = show_task(*harness, entry);
  auto& simon = static_cast<Simon&>(host->task());
  harness->tap(engine::key::SPACE);
  // Waits at most 600 frames for the show to reach cur_card 2, then stops so the picture catches
  // that moment.
  for (int frame = 0; frame < 600 && simon.cur_card < 2; ++frame) harness->frames(1);
  ASSERT_EQ(simon.cur_card, 2);
  expect_matches_reference("simon");
}

TEST_P(TaskScreenshot, WordSearchWithOneWordFoundAndOneAttemptOpen) {
  const Json entry = {
      {"Art", "Wortsuche"},
      {"Aufgabe",
       Json::array({"<h2>Wörter im Stromkreis</h2>", "Klicke den ersten und den letzten Buchstaben eines Wortes an."})},
      {"Raster", 12},
      {"Worte", Json::array({"STROM", "SPANNUNG", "WIDERSTAND", "LEITER", "SCHALTER", "OHM", "GLÜHBIRNE"})}};
  auto host = show_task(*harness, entry);
  auto& search = static_cast<Wortsuche&>(host->task());
  const auto click_cell = [&](const Cell& cell) {
    // Cells are stored row by row: with raster 12, cell (3, 5) is button 3 * 12 + 5 = 41.
    const auto r = search.karten[static_cast<std::size_t>(cell.first * search.raster + cell.second)].button->rect();
    harness->click(r.x + r.w / 2, r.y + r.h / 2);
  };
  // Clicking the first and last letters of SPANNUNG finds it. Clicking only OHM's last letter
  // leaves an attempt open.
  click_cell(*search.such_worte.at("SPANNUNG").start_pos);
  click_cell(*search.such_worte.at("SPANNUNG").end_pos);
  click_cell(*search.such_worte.at("OHM").end_pos);
  // One of the seven words has been found, so six remain to search.
  ASSERT_EQ(search.words.size(), 6u);
  expect_matches_reference("wortsuche");
}

INSTANTIATE_TEST_SUITE_P(Scales, TaskScreenshot, ::testing::Values(100, 200));

}  // namespace
