#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/color.hpp"
#include "engine/event.hpp"
#include "engine/geometry.hpp"
#include "engine/renderer.hpp"
#include "engine/view.hpp"

struct SDL_Window;
struct SDL_Surface;

namespace engine {

// The one window of the program: a real frameless SDL window, or a headless one that renders in software onto
// a surface of the window's size (tests). It owns the current view and runs the frame loop.
class Window {
 public:
  struct Options {
    int width = 1280;
    int height = 720;
    std::string title;
    bool headless = false;
  };

  explicit Window(const Options& options);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // The window that exists now; views reach it through this.
  static Window& instance();
  static bool exists();

  // Synchronous: hides the current view, makes `view` current and shows it. A view replaced inside its own
  // handler stays alive until the end of the frame.
  void show_view(ViewPtr view);
  const ViewPtr& current_view() const { return current_; }

  int width() const { return width_; }
  int height() const { return height_; }
  void set_size(int width, int height);
  // Centres the window in the usable area of its display.
  void center();
  // The part of the display showing this window that a window may cover (without panels and docks), in screen
  // pixels; an empty rectangle when the platform cannot tell. A headless window has a display of its own.
  IRect usable_display_bounds() const;
  // The size of a headless window's display, for tests of windows that must fit their screen.
  void set_headless_display(int width, int height) { headless_display_ = {0, 0, width, height}; }
  void set_mouse_visible(bool visible);
  bool mouse_visible() const { return mouse_visible_; }
  void close();
  bool closed() const { return closed_; }
  bool headless() const { return headless_; }
  std::string title() const { return title_; }

  void set_background_color(Color color) { background_ = color; }
  Color background_color() const { return background_; }
  // Clears the whole window with the background colour.
  void clear();
  Renderer& renderer() { return *renderer_; }

  // Updates run at this fixed rate whatever the drawing costs; a slow frame is followed by several updates, up
  // to MAX_UPDATES_PER_FRAME (time beyond that is dropped, so that a stalled frame does not make the world race).
  static constexpr double UPDATE_SECONDS = 1.0 / 60.0;
  static constexpr int MAX_UPDATES_PER_FRAME = 8;

  // Runs frames until the window is closed: at most 60 drawn frames a second, and while nothing changes no
  // drawing at all, the loop waiting for input.
  void run();
  // One frame of that loop after `elapsed_seconds` of real time: pending events, the fixed updates that the
  // time holds, and a drawing only when something may have changed. Returns whether it drew.
  bool frame(double elapsed_seconds);
  // One frame for tests that set the pace: pending events, one update with `delta_seconds`, draw, present.
  void step(double delta_seconds);
  int drawn_frames() const { return drawn_frames_; }
  // Runs at the start of every frame, drawn or not, before its events (the application shows messages here).
  virtual void before_frame() {}
  // Runs after the current view has drawn and before the frame is shown: what the program shows over every screen.
  virtual void after_draw() {}
  // Hands an event to the current view, as the frame loop does for real input (tests inject events here).
  void dispatch(const Event& event);
  // Whether the last press came from the keyboard rather than the mouse: a screen opened by a key shows where
  // its keyboard focus is at once.
  bool keys_in_use() const { return keys_in_use_; }

  // A pause of the whole program (nothing is drawn, no input is handled). Headless windows only record it.
  void block(double seconds);
  const std::vector<double>& blocks() const { return blocks_; }

  // Writes what the window shows now as a PNG.
  bool save_screenshot(const std::filesystem::path& file);

 protected:
  // Input that the whole program handles before any screen sees it (reading aloud); true when it was taken.
  virtual bool intercept(const Event& /*event*/) { return false; }

 private:
  void create_renderer();
  void destroy_renderer();
  void poll_events();
  void draw_frame();
  // Whether the current view wants a frame drawn now (and takes its request).
  bool view_needs_drawing();

  bool headless_;
  std::string title_;
  int width_;
  int height_;
  bool closed_ = false;
  bool mouse_visible_ = true;
  Color background_{0, 0, 0};
  SDL_Window* sdl_window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  std::unique_ptr<Renderer> renderer_;
  ViewPtr current_;
  std::vector<ViewPtr> retired_;
  std::vector<double> blocks_;
  double unspent_seconds_ = 0.0;  // real time not yet turned into updates
  bool needs_drawing_ = true;     // input, a new view or a new size since the last drawn frame
  IRect headless_display_{0, 0, 3840, 2160};
  int drawn_frames_ = 0;
  bool keys_in_use_ = false;
};

}  // namespace engine
