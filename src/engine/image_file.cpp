#include "engine/image_file.hpp"

#include <SDL_image.h>

#include <iostream>
#include <string>

#include "engine/runtime_library.hpp"

namespace engine::image_file {

namespace {

constexpr const char* IMAGE_LIBRARY_FILE = "libSDL2_image-2.0.so.0";

struct ImageLibrary {
  decltype(&IMG_Load) Load = nullptr;
  decltype(&IMG_SavePNG) SavePNG = nullptr;
};

// The library's functions, or null when it cannot be used; tried once per run.
const ImageLibrary* library() {
  static const ImageLibrary* const loaded = []() -> const ImageLibrary* {
    std::string failure;
    void* handle = open_runtime_library(IMAGE_LIBRARY_FILE, failure);
    static ImageLibrary functions;
    if (handle != nullptr && !(bind_function(handle, "IMG_Load", functions.Load) &&
                               bind_function(handle, "IMG_SavePNG", functions.SavePNG))) {
      failure = std::string(IMAGE_LIBRARY_FILE) + " is missing a function";
      handle = nullptr;
    }
    if (handle == nullptr) {
      std::cerr << "no picture library (" << failure << "): pictures are not shown\n";
      return nullptr;
    }
    return &functions;
  }();
  return loaded;
}

}  // namespace

SDL_Surface* load(const std::filesystem::path& file) {
  const ImageLibrary* functions = library();
  return functions != nullptr ? functions->Load(file.string().c_str()) : nullptr;
}

bool save_png(SDL_Surface* surface, const std::filesystem::path& file) {
  const ImageLibrary* functions = library();
  return functions != nullptr && functions->SavePNG(surface, file.string().c_str()) == 0;
}

}  // namespace engine::image_file
