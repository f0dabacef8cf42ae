/*
 * Decides from the environment whether a D-Bus session bus can be reached without autolaunching
 * one, and sets the address to "disabled:" when it cannot.
 */
#include "engine/session_bus.hpp"

#include <cstdlib>
#include <filesystem>

namespace engine {

namespace detail {

bool session_bus_may_exist(const char* address, const char* runtime_dir, const char* home) {
  namespace fs = std::filesystem;
  std::error_code error;
  // Any non-empty address counts as a bus, without checking it.
  if (address != nullptr && *address != '\0') return true;
  if (runtime_dir != nullptr && *runtime_dir != '\0' && fs::exists(fs::path(runtime_dir) / "bus", error)) return true;
  if (home == nullptr || *home == '\0') return false;
  const fs::path published = fs::path(home) / ".dbus" / "session-bus";
  // An empty or missing published folder means no bus can be found there.
  return fs::is_directory(published, error) && !fs::is_empty(published, error);
}

}  // namespace detail

void keep_session_bus_from_autolaunching() {
  if (detail::session_bus_may_exist(std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR"),
                                    std::getenv("HOME"))) {
    return;
  }
  // This is reached only when no bus was found, and it overwrites any existing value.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace engine
