#pragma once

#include <filesystem>

struct SDL_Surface;

// Reading and writing picture files. The picture library (with the readers of six formats it links) is opened
// when the first picture is read or written, not at start: the start screen shows none.
namespace engine::image_file {

// The picture in a file; null when it cannot be read, or when the picture library is missing (said once on
// stderr). The caller frees the surface.
SDL_Surface* load(const std::filesystem::path& file);

// Writes a surface as a PNG file; false when that fails.
bool save_png(SDL_Surface* surface, const std::filesystem::path& file);

}  // namespace engine::image_file
