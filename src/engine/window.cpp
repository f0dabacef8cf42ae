#include "engine/window.hpp"

#include <SDL.h>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "engine/image_file.hpp"
#include "engine/keys.hpp"
#include "engine/session_bus.hpp"
#include "engine/texture_data.hpp"

namespace engine {
namespace {

Window* the_window = nullptr;

constexpr double FRAME_SECONDS = 1.0 / 60.0;
// While nothing changes the loop still wakes this often, so that a view whose state turns to animating on its
// own is noticed soon and idle updates keep running in small batches.
constexpr int IDLE_WAIT_MS = 100;

// Without a GPU every OpenGL path of SDL runs in Mesa's software rasteriser: slower than SDL's own software
// renderer, about 100 ms more start-up, and some 95 MB of libraries. A process can use a GPU when the system
// offers a DRM render node; elsewhere (other systems) the accelerated renderer is assumed to be available.
bool gpu_available() {
#ifdef __linux__
  std::error_code ec;
  for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().filename().string().starts_with("renderD")) return true;
  }
  return false;
#else
  return true;
#endif
}

// Every frame writes the whole window surface of the software renderer (3.5 MiB at 1280 × 720). Mapping its
// pages in one call when it is made costs about half as much as a page fault for each page at the first frame
// (measured on a virtual machine, where faults are dear). A kernel before 5.14 refuses the call; the pages are
// then faulted in as before.
void map_in_window_surface(SDL_Window* window, SDL_Renderer* renderer) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0) return;
  const SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr || surface->pixels == nullptr) return;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto first = reinterpret_cast<std::uintptr_t>(surface->pixels);
  const auto begin = first & ~(page - 1);
  const auto end = first + static_cast<std::uintptr_t>(surface->pitch) * static_cast<std::uintptr_t>(surface->h);
  madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
  (void)window;
  (void)renderer;
#endif
}

// With no screen to show on, SDL falls back to video drivers that draw into memory: the game would run on
// unseen and never end. Those drivers count only when asked for by name (the headless tests do).
bool draws_nowhere_unasked() {
  const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  const bool invisible = driver == "offscreen" || driver == "dummy";
  return invisible && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

double seconds_since(Uint64 start) {
  return static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
}

int modifiers_of(Uint16 sdl_mod) {
  int bits = mod::NONE;
  if (sdl_mod & KMOD_SHIFT) bits |= mod::SHIFT;
  if (sdl_mod & KMOD_CTRL) bits |= mod::CTRL;
  if (sdl_mod & KMOD_ALT) bits |= mod::ALT;
  return bits;
}

}  // namespace

Window::Window(const Options& options)
    : headless_(options.headless), title_(options.title), width_(options.width), height_(options.height) {
  if (the_window != nullptr) throw std::logic_error("only one window may exist");
  if (!headless_) {
    // Hints keep a value the user set in the environment.
    if (!gpu_available()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    keep_session_bus_from_autolaunching();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      throw std::runtime_error(std::string("Fenster nicht verfügbar: ") + SDL_GetError());
    }
    if (draws_nowhere_unasked()) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      throw std::runtime_error("Fenster nicht verfügbar: kein Bildschirm gefunden (DISPLAY oder WAYLAND_DISPLAY)");
    }
    sdl_window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_,
                                   SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN);
    if (sdl_window_ == nullptr) throw std::runtime_error(std::string("Fenster nicht verfügbar: ") + SDL_GetError());
    SDL_StartTextInput();
  }
  create_renderer();
  the_window = this;
}

Window::~Window() {
  current_.reset();
  retired_.clear();
  destroy_renderer();
  if (sdl_window_ != nullptr) {
    SDL_DestroyWindow(sdl_window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  the_window = nullptr;
}

Window& Window::instance() {
  if (the_window == nullptr) throw std::logic_error("no window exists");
  return *the_window;
}

bool Window::exists() { return the_window != nullptr; }

void Window::create_renderer() {
  SDL_Renderer* sdl = nullptr;
  if (headless_) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ == nullptr) throw std::runtime_error(std::string("Zeichenfläche fehlt: ") + SDL_GetError());
    sdl = SDL_CreateSoftwareRenderer(surface_);
  } else {
    if (SDL_GetHintBoolean(SDL_HINT_FRAMEBUFFER_ACCELERATION, SDL_TRUE)) sdl = SDL_CreateRenderer(sdl_window_, -1, 0);
    if (sdl == nullptr) sdl = SDL_CreateRenderer(sdl_window_, -1, SDL_RENDERER_SOFTWARE);
    if (sdl != nullptr) map_in_window_surface(sdl_window_, sdl);
  }
  if (sdl == nullptr) throw std::runtime_error(std::string("Renderer fehlt: ") + SDL_GetError());
  renderer_ = std::make_unique<Renderer>(sdl);
}

void Window::destroy_renderer() {
  if (!renderer_) return;
  detail::forget_renderer(renderer_->sdl());
  SDL_DestroyRenderer(renderer_->sdl());
  renderer_.reset();
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
  surface_ = nullptr;
}

void Window::show_view(ViewPtr view) {
  if (current_) {
    current_->on_hide_view();
    retired_.push_back(current_);
  }
  current_ = std::move(view);
  needs_drawing_ = true;
  if (current_) current_->on_show_view();
}

void Window::set_size(int width, int height) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  needs_drawing_ = true;
  if (headless_) {
    destroy_renderer();
    create_renderer();
  } else {
    SDL_SetWindowSize(sdl_window_, width, height);
  }
}

void Window::center() {
  if (sdl_window_ == nullptr) return;
  // Centred on the whole display, a window as large as the usable area would reach under a panel.
  const IRect usable = usable_display_bounds();
  if (usable.w <= 0 || usable.h <= 0) {
    SDL_SetWindowPosition(sdl_window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    return;
  }
  SDL_SetWindowPosition(sdl_window_, usable.x + (usable.w - width_) / 2, usable.y + (usable.h - height_) / 2);
}

IRect Window::usable_display_bounds() const {
  if (headless_) return headless_display_;
  const int display = std::max(SDL_GetWindowDisplayIndex(sdl_window_), 0);
  SDL_Rect bounds;
  if (SDL_GetDisplayUsableBounds(display, &bounds) != 0) return {};
  return {bounds.x, bounds.y, bounds.w, bounds.h};
}

void Window::set_mouse_visible(bool visible) {
  mouse_visible_ = visible;
  if (!headless_) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Window::close() { closed_ = true; }

void Window::clear() { renderer_->clear(background_); }

void Window::run() {
  Uint64 last = SDL_GetPerformanceCounter();
  while (!closed_) {
    const bool still = !needs_drawing_ && !(current_ && current_->animating());
    if (still) SDL_WaitEventTimeout(nullptr, IDLE_WAIT_MS);
    // Never more than 60 drawn frames a second, also when input arrives faster.
    const double since_last = seconds_since(last);
    if (since_last < FRAME_SECONDS) SDL_Delay(static_cast<Uint32>((FRAME_SECONDS - since_last) * 1000.0));
    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed = static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
    last = now;
    frame(elapsed);
  }
}

bool Window::frame(double elapsed_seconds) {
  before_frame();
  poll_events();
  unspent_seconds_ += std::max(elapsed_seconds, 0.0);
  // The small allowance keeps 1/15 s from counting as 3.999 updates through rounding.
  int updates = static_cast<int>(unspent_seconds_ / UPDATE_SECONDS + 1e-6);
  if (updates > MAX_UPDATES_PER_FRAME) {
    updates = MAX_UPDATES_PER_FRAME;
    unspent_seconds_ = 0.0;
  } else {
    unspent_seconds_ -= updates * UPDATE_SECONDS;
  }
  bool changed = false;
  for (int i = 0; i < updates && !closed_ && current_; ++i) {
    // Keep the receiver alive even if its update replaces it.
    const ViewPtr view = current_;
    view->on_update(UPDATE_SECONDS);
    changed = changed || view->animating();
  }
  const bool draw = !closed_ && (view_needs_drawing() || changed);
  if (draw) draw_frame();
  retired_.clear();
  return draw;
}

bool Window::view_needs_drawing() {
  const bool requested = current_ && current_->take_redraw_request();
  return needs_drawing_ || requested;
}

void Window::step(double delta_seconds) {
  before_frame();
  poll_events();
  if (!closed_ && current_) current_->on_update(delta_seconds);
  if (!closed_) draw_frame();
  retired_.clear();
}

void Window::draw_frame() {
  needs_drawing_ = false;
  if (current_) {
    current_->take_redraw_request();
    current_->on_draw();
  }
  after_draw();
  SDL_RenderPresent(renderer_->sdl());
  ++drawn_frames_;
}

void Window::dispatch(const Event& event) {
  needs_drawing_ = true;
  if (event.type == EventType::KeyPress) keys_in_use_ = true;
  if (event.type == EventType::MousePress) keys_in_use_ = false;
  if (intercept(event)) return;
  // Keep the receiver alive even if its handler replaces it.
  if (const ViewPtr receiver = current_) receiver->dispatch(event);
}

void Window::poll_events() {
  if (headless_) return;
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) {
    Event event;
    switch (e.type) {
      case SDL_QUIT: close(); return;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        event.repeat = e.key.repeat != 0;
        event.type = e.type == SDL_KEYDOWN ? EventType::KeyPress : EventType::KeyRelease;
        event.key = e.key.keysym.sym;
        event.modifiers = modifiers_of(e.key.keysym.mod);
        break;
      case SDL_TEXTINPUT:
        event.type = EventType::TextInput;
        event.text = e.text.text;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        event.type = e.type == SDL_MOUSEBUTTONDOWN ? EventType::MousePress : EventType::MouseRelease;
        event.x = static_cast<float>(e.button.x);
        event.y = static_cast<float>(height_ - 1 - e.button.y);
        event.button = e.button.button;
        event.modifiers = modifiers_of(static_cast<Uint16>(SDL_GetModState()));
        break;
      case SDL_MOUSEMOTION:
        event.type = EventType::MouseMotion;
        event.x = static_cast<float>(e.motion.x);
        event.y = static_cast<float>(height_ - 1 - e.motion.y);
        event.dx = static_cast<float>(e.motion.xrel);
        event.dy = static_cast<float>(-e.motion.yrel);
        break;
      case SDL_MOUSEWHEEL: {
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        event.type = EventType::MouseScroll;
        event.x = static_cast<float>(mx);
        event.y = static_cast<float>(height_ - 1 - my);
        const float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        event.dx = sign * static_cast<float>(e.wheel.x);
        event.dy = sign * static_cast<float>(e.wheel.y);
        break;
      }
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          width_ = e.window.data1;
          height_ = e.window.data2;
          needs_drawing_ = true;
          if (const ViewPtr view = current_) view->on_resize(width_, height_);
        }
        // Uncovered or re-exposed windows need their picture again.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN) needs_drawing_ = true;
        continue;
      default: continue;
    }
    dispatch(event);
    if (closed_) return;
  }
}

void Window::block(double seconds) {
  blocks_.push_back(seconds);
  if (!headless_ && seconds > 0) SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
}

bool Window::save_screenshot(const std::filesystem::path& file) {
  SDL_RenderFlush(renderer_->sdl());
  if (headless_) return image_file::save_png(surface_, file);
  const int w = renderer_->width();
  const int h = renderer_->height();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (shot == nullptr) return false;
  const bool ok = SDL_RenderReadPixels(renderer_->sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
                  image_file::save_png(shot, file);
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace engine
