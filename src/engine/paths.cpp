/*
 * Finds the application root, the folder that holds "res", and caches it: it walks up from the
 * executable's folder, then tries a share folder beside the installed binary, then falls back to
 * the working directory. set_app_root replaces the cached value at any time. user_data_dir asks
 * SDL for the per-user folder, falls back to HOME, and creates the folder.
 */
#include "engine/paths.hpp"

#include <SDL.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A function-local static, so it is built on first use; an empty path means no root has been found
// or set yet.
fs::path& root_override() {
  static fs::path root;
  return root;
}

// SDL_GetBasePath may return null; then the working directory is used, which is empty if that
// lookup fails too.
fs::path executable_dir() {
  std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
  if (base) return fs::path(base.get());
  std::error_code ec;
  return fs::current_path(ec);
}

fs::path find_root() {
  std::error_code ec;
  for (fs::path dir = executable_dir(); !dir.empty(); dir = dir.parent_path()) {
    if (fs::is_directory(dir / "res", ec)) return dir;
    // At the filesystem root the parent is the folder itself, so without this check the loop would
    // never end.
    if (dir == dir.parent_path()) break;
  }
  // The base path ends in a separator, so its parent_path() would be the folder itself.
  const fs::path installed = (executable_dir() / ".." / "share" / "funkelwerk").lexically_normal();
  if (fs::is_directory(installed / "res", ec)) return installed;
  return fs::current_path(ec);
}

}  // namespace

fs::path app_root() {
  // The root is searched only once; every later call returns the cached absolute, normalised path.
  if (root_override().empty()) root_override() = fs::absolute(find_root()).lexically_normal();
  return root_override();
}

void set_app_root(const fs::path& root) { root_override() = fs::absolute(root).lexically_normal(); }

fs::path user_data_dir(const std::string& app_name) {
  // SDL treats an empty XDG_DATA_HOME as a real value and would answer "/Funkelwerk/".
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '\0') unsetenv("XDG_DATA_HOME");
  fs::path dir;
  if (std::unique_ptr<char, decltype(&SDL_free)> pref(SDL_GetPrefPath(nullptr, app_name.c_str()), SDL_free); pref) {
    dir = fs::path(pref.get());
  } else {
    const char* home = std::getenv("HOME");
    // With HOME=/home/u and app_name "game" this gives /home/u/.local/share/game.
    dir = fs::path(home ? home : ".") / ".local" / "share" / app_name;
  }
  std::error_code ec;
  // A failure to create the folder is ignored, and the path is returned anyway.
  fs::create_directories(dir, ec);
  return dir.lexically_normal();
}

}  // namespace engine
