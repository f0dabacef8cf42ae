/*
 * Opens the picture library at run time on first use and binds its load and PNG-save functions;
 * both calls go through them, giving null or false when the library could not be bound.
 */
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
  // A function-local static, so the library is looked up once per run, even with several threads.
  static const ImageLibrary* const loaded = []() -> const ImageLibrary* {
    RuntimeLibrary library(IMAGE_LIBRARY_FILE);
    // Static, so the returned pointer outlives the lambda.
    static ImageLibrary functions;
    library.bind("IMG_Load", functions.Load);
    library.bind("IMG_SavePNG", functions.SavePNG);
    if (library.usable()) return &functions;
    // Printed once, since the lambda runs only once.
    std::cerr << "no picture library (" << library.failure() << "): pictures are not shown\n";
    return nullptr;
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
  // IMG_SavePNG returns 0 on success.
  return functions != nullptr && functions->SavePNG(surface, file.string().c_str()) == 0;
}

}  // namespace engine::image_file
