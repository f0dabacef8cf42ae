/*
 * Runs a game session for tests, kept apart from other tests. It points the data directory at a
 * directory the harness owns, seeds the random generator, clears global game state, notices, fault
 * memory and the map loader, and then opens the main window. Its methods feed synthetic input
 * through the window's dispatch and advance time frame by frame. Other methods read back the audio
 * log, saved player files and screenshots. The destructor closes the window before resetting the
 * global state again.
 */
#include "harness/harness.hpp"

#include <cstdlib>
#include <fstream>

#include "content/fault.hpp"
#include "engine/paths.hpp"
#include "engine/random.hpp"
#include "engine/texture.hpp"
#include "harness/events.hpp"
#include "store/game.hpp"
#include "store/notices.hpp"
#include "widgets/screen_view.hpp"
#include "world/map_loader.hpp"

using app::open_main_window;
using store::gd;
using store::take_notices;

namespace testing_support {

// The environment variables are set before the main window opens, so SDL uses the offscreen driver
// and saved files land under data_, where player_file looks for them.
Harness::Harness(const std::filesystem::path& root, std::uint64_t seed) : data_("funkelwerk-data") {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("XDG_DATA_HOME", data_.path().c_str(), 1);
  engine::set_app_root(root);
  engine::audio::init(true);
  engine::audio::clear_log();
  engine::rng().seed(seed);
  gd.reset();
  take_notices();  // nothing left over from an earlier test
  content::forget_said_faults();
  world::reset_map_loader();
  window_ = open_main_window(true);
}

Harness::~Harness() {
  // The window, and with it the current view, is released before the global state it was built on
  // is reset.
  window_.reset();
  gd.reset();
  world::reset_map_loader();
  engine::Texture::clear_cache();
}

engine::View* Harness::view() const { return window_->current_view().get(); }

void Harness::press(int key, int modifiers) {
  window_->dispatch(key_event(engine::EventType::KeyPress, key, modifiers));
}

void Harness::release(int key, int modifiers) {
  window_->dispatch(key_event(engine::EventType::KeyRelease, key, modifiers));
}

void Harness::tap(int key, int modifiers) {
  press(key, modifiers);
  release(key, modifiers);
}

// Each event is marked as a held-key repeat; AHeldKeyReachesTheScreenOnce shows the window keeps
// such events from the view's key handler.
void Harness::repeat(int key, int count, int modifiers) {
  engine::Event event = key_event(engine::EventType::KeyPress, key, modifiers);
  event.repeat = true;
  for (int i = 0; i < count; ++i) window_->dispatch(event);
}

void Harness::type(const std::string& text) { window_->dispatch(text_event(text)); }

// A press followed by a release at the same point, both with the left button by default.
void Harness::click(float x, float y) {
  window_->dispatch(mouse_event(engine::EventType::MousePress, x, y));
  window_->dispatch(mouse_event(engine::EventType::MouseRelease, x, y));
}

// Takes coordinates in design units and scales both through gd.scale before clicking.
void Harness::click_design(float x, float y) {
  click(static_cast<float>(gd.scale(x)), static_cast<float>(gd.scale(y)));
}

namespace {
// Only a ScreenView has a widget tree to search; any other view, or none, yields nullptr.
widgets::Widget* find_label(engine::View* view, const std::string& label) {
  auto* screen = dynamic_cast<widgets::ScreenView*>(view);
  return screen == nullptr ? nullptr : screen->ui().find_by_label(label);
}
}  // namespace

// Clicks the centre of the widget's rectangle; if no widget carries the label, nothing is
// dispatched and false is returned.
bool Harness::click_label(const std::string& label) {
  const widgets::Widget* widget = find_label(view(), label);
  if (widget == nullptr) return false;
  const engine::FRect r = widget->rect();
  click(r.x + r.w / 2, r.y + r.h / 2);
  return true;
}

bool Harness::has_label(const std::string& label) const { return find_label(view(), label) != nullptr; }

void Harness::scroll(float x, float y, float steps) { window_->dispatch(scroll_event(x, y, steps)); }

int Harness::play(double seconds, int drawn_per_second) {
  // Rounded to the nearest frame: 1.5 seconds at 60 per second gives 90 frames.
  const int count = static_cast<int>(seconds * drawn_per_second + 0.5);
  int drawn = 0;
  // Stops early once the window closes, and counts only the frames that frame() reports as drawn.
  for (int i = 0; i < count && !window_->closed(); ++i) drawn += window_->frame(1.0 / drawn_per_second) ? 1 : 0;
  return drawn;
}

void Harness::frames(int count, double step_seconds) {
  for (int i = 0; i < count && !window_->closed(); ++i) window_->step(step_seconds);
}

const std::vector<engine::SoundLogEntry>& Harness::sounds() const { return engine::audio::log(); }

int Harness::plays_of(const std::string& file_name) const {
  int count = 0;
  // Counts log entries whose action is "play" and whose file matches exactly.
  for (const auto& entry : sounds()) count += entry.action == "play" && entry.file == file_name ? 1 : 0;
  return count;
}

void Harness::clear_sounds() { engine::audio::clear_log(); }

std::filesystem::path Harness::player_file(const std::string& name) const {
  return data_.path() / "Funkelwerk" / (name + ".player");
}

nlohmann::ordered_json Harness::read_player(const std::string& name) const {
  std::ifstream in(player_file(name));
  // With exceptions turned off, a missing or malformed file yields nlohmann's discarded value
  // instead of throwing.
  return nlohmann::ordered_json::parse(in, nullptr, false);
}

bool Harness::screenshot(const std::filesystem::path& file) { return window_->save_screenshot(file); }

}  // namespace testing_support
