#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/main_window.hpp"
#include "engine/sound.hpp"
#include "harness/temp_dir.hpp"

namespace testing_support {

// The whole program, headless, against a content root of the tests: a temporary data folder for player files,
// the recording sound backend and a seeded random source. Input goes through the same path as real events.
class Harness {
 public:
  explicit Harness(const std::filesystem::path& root, std::uint64_t seed = 1);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  app::MainWindow& window() { return *window_; }
  engine::View* view() const;
  template <typename T>
  T* view_as() const {
    return dynamic_cast<T*>(view());
  }

  void press(int key, int modifiers = 0);
  void release(int key, int modifiers = 0);
  void tap(int key, int modifiers = 0);  // press and release
  // The key presses that a key held down after its first press sends, as the keyboard repeats it.
  void repeat(int key, int count = 1, int modifiers = 0);
  void type(const std::string& text);    // text input, as a keyboard layout delivers it
  // Mouse press and release at window pixels (y up), or at design units passed through the current scale.
  void click(float x, float y);
  void click_design(float x, float y);
  // Clicks the middle of the widget of the current screen that shows this label; false when there is none.
  bool click_label(const std::string& label);
  bool has_label(const std::string& label) const;
  void scroll(float x, float y, float steps);

  // Runs frames with a fixed step.
  void frames(int count = 1, double step_seconds = 1.0 / 60.0);
  // Runs `seconds` of time through the real frame loop as if the machine drew `drawn_per_second` frames a
  // second (updates keep their fixed rate); returns how many frames were drawn.
  int play(double seconds, int drawn_per_second);

  const std::vector<engine::SoundLogEntry>& sounds() const;
  // The plays of one sound file in the log.
  int plays_of(const std::string& file_name) const;
  void clear_sounds();

  const std::filesystem::path& data_dir() const { return data_.path(); }
  std::filesystem::path player_file(const std::string& name) const;
  nlohmann::ordered_json read_player(const std::string& name) const;

  bool screenshot(const std::filesystem::path& file);

 private:
  TempDir data_;
  std::unique_ptr<app::MainWindow> window_;
};

}  // namespace testing_support
