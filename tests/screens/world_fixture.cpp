/*
 * Shared steps for the screen tests: player files written before a game starts, and frames run
 * until the start screen has loaded every map.
 */
#include "screens/world_fixture.hpp"

#include "engine/keys.hpp"
#include "harness/temp_dir.hpp"
#include "screens/start_view.hpp"

namespace testing_support {

void write_player(const Harness& harness, const std::string& name, const std::string& json) {
  write_text(harness.player_file(name), json);
}

void finish_loading(Harness& harness) {
  // Capped at 100 frames so a load that never finishes ends the loop; callers then find done still
  // false.
  for (int i = 0; i < 100 && !harness.window().start_view->done; ++i) harness.frames(1);
}

void start_game_as(Harness& harness, const std::string& name) {
  finish_loading(harness);
  harness.type(name);
  harness.tap(engine::key::RETURN);
  // One extra frame lets the view switched to by Return run once before the test goes on.
  harness.frames(1);
}

}  // namespace testing_support
