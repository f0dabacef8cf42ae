/*
 * Holds pictures as SDL surfaces in shared TextureData and uploads them lazily, one SDL texture
 * per renderer. Every TextureData enters a process-wide set when constructed and leaves it when
 * destroyed, so forget_renderer can drop one renderer's uploads from all of them. A Texture is a
 * shared pointer to that data plus a source rectangle; region and frames make further rectangles
 * over the same pixels. Files load through a path-keyed cache, raw pixel vectors are adopted
 * without copying, and opaque bounds are remembered per rectangle on the shared data.
 */
#include "engine/texture.hpp"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/image_file.hpp"
#include "engine/texture_data.hpp"

namespace engine {
namespace detail {

namespace {
// Never destroyed: textures held by other statics (caches) are released during exit after this would be gone.
std::unordered_set<TextureData*>& live_textures() {
  static auto* set = new std::unordered_set<TextureData*>;
  return *set;
}
}  // namespace

TextureData::TextureData(SDL_Surface* image) : surface(image) { live_textures().insert(this); }

TextureData::~TextureData() {
  live_textures().erase(this);
  for (const Upload& upload : uploads) SDL_DestroyTexture(upload.texture);
  if (surface != nullptr) SDL_FreeSurface(surface);
}

void TextureData::release(SDL_Renderer* renderer) {
  std::erase_if(uploads, [renderer](const Upload& upload) {
    if (upload.renderer != renderer) return false;
    SDL_DestroyTexture(upload.texture);
    return true;
  });
}

// A failed creation is not recorded, so the next call tries again; opaque pictures are drawn by
// copying rather than blending.
SDL_Texture* TextureData::upload(SDL_Renderer* renderer) {
  for (const Upload& upload : uploads) {
    if (upload.renderer == renderer) return upload.texture;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (texture == nullptr) return nullptr;
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  uploads.push_back({renderer, texture});
  return texture;
}

void forget_renderer(SDL_Renderer* renderer) {
  for (TextureData* data : live_textures()) data->release(renderer);
}

}  // namespace detail

namespace {

std::unordered_map<std::string, Texture>& cache() {
  static std::unordered_map<std::string, Texture> textures;
  return textures;
}

// Packs the four fields as 16 bits each: {1, 2, 3, 4} gives 0x0001000200030004.
std::uint64_t rect_key(IRect r) {
  return (static_cast<std::uint64_t>(static_cast<std::uint16_t>(r.x)) << 48) |
         (static_cast<std::uint64_t>(static_cast<std::uint16_t>(r.y)) << 32) |
         (static_cast<std::uint64_t>(static_cast<std::uint16_t>(r.w)) << 16) | static_cast<std::uint16_t>(r.h);
}

}  // namespace

Texture Texture::load(const std::filesystem::path& file) {
  std::error_code ec;
  // Failed loads are cached too, as empty textures, so a missing file is not probed again until
  // clear_cache.
  const std::string key = std::filesystem::absolute(file, ec).lexically_normal().string();
  if (const auto it = cache().find(key); it != cache().end()) return it->second;

  Texture texture;
  if (std::filesystem::is_regular_file(file, ec)) {
    if (SDL_Surface* loaded = image_file::load(file); loaded != nullptr) {
      // Conversion to ARGB8888 gives every loaded picture the 32-bit layout that pixel reads.
      SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
      if (argb != nullptr) texture = Texture(std::make_shared<detail::TextureData>(argb), IRect{0, 0, argb->w, argb->h});
    }
  }
  cache().emplace(key, texture);
  return texture;
}

Texture Texture::from_pixels(int width, int height, std::vector<std::uint32_t> argb, bool opaque) {
  // A vector longer than width * height is accepted, and the extra pixels are kept.
  if (width <= 0 || height <= 0 || argb.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    return {};
  }
  // The surface uses the vector's memory, so big pictures (laid-out text) are neither cleared nor copied again.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), width, height, 32, width * 4,
                                                            SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return {};
  auto data = std::make_shared<detail::TextureData>(surface);
  // Moving the vector hands over its buffer, so the pointer the surface was made from stays valid
  // for the life of the data.
  data->pixels = std::move(argb);
  data->opaque = opaque;
  return Texture(std::move(data), IRect{0, 0, width, height});
}

void Texture::clear_cache() { cache().clear(); }

Texture Texture::region(IRect rect) const {
  if (!data_) return {};
  // Clamps in this region's own coordinates, then shifts by source_: on a 100 x 50 texture, {90,
  // 40, 20, 20} becomes {90, 40, 10, 10}.
  const int x0 = std::clamp(rect.x, 0, source_.w);
  const int y0 = std::clamp(rect.y, 0, source_.h);
  const int x1 = std::clamp(rect.x + rect.w, x0, source_.w);
  const int y1 = std::clamp(rect.y + rect.h, y0, source_.h);
  if (x1 - x0 <= 0 || y1 - y0 <= 0) return {};
  return Texture(data_, IRect{source_.x + x0, source_.y + y0, x1 - x0, y1 - y0});
}

std::vector<Texture> Texture::frames(int frame_width, int frame_height, int count, int columns, int margin,
                                     int spacing) const {
  std::vector<Texture> result;
  if (frame_width <= 0 || frame_height <= 0 || columns <= 0) return result;
  // Each of the count frames gets an entry, empty where it falls outside the texture. With
  // 16-pixel frames, margin 2 and spacing 1, column 3 starts at x = 2 + 3 * 17 = 53.
  for (int i = 0; i < count; ++i) {
    const int column = i % columns;
    const int row = i / columns;
    result.push_back(region({margin + column * (frame_width + spacing), margin + row * (frame_height + spacing),
                             frame_width, frame_height}));
  }
  return result;
}

std::uint32_t Texture::pixel(int x, int y) const {
  if (empty() || x < 0 || y < 0 || x >= source_.w || y >= source_.h) return 0;
  const SDL_Surface* s = data_->surface;
  // Rows are stepped by the surface pitch, which may exceed width * 4.
  const auto* row = reinterpret_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(source_.y + y) * s->pitch;
  const std::uint32_t value = reinterpret_cast<const std::uint32_t*>(row)[source_.x + x];
  return s->format->Amask == 0 ? value | 0xFF000000u : value;  // a picture without alpha is opaque throughout
}

IRect Texture::opaque_bounds() const {
  if (empty()) return {};
  auto& known = data_->opaque_bounds;
  // Keyed by the source rectangle, since regions of one picture share this map.
  if (const auto it = known.find(rect_key(source_)); it != known.end()) return it->second;
  int min_x = source_.w, min_y = source_.h, max_x = -1, max_y = -1;
  for (int y = 0; y < source_.h; ++y) {
    for (int x = 0; x < source_.w; ++x) {
      if ((pixel(x, y) >> 24) == 0) continue;
      min_x = std::min(min_x, x);
      max_x = std::max(max_x, x);
      min_y = std::min(min_y, y);
      max_y = std::max(max_y, y);
    }
  }
  // max_x stays -1 only when no pixel has nonzero alpha.
  const IRect bounds = max_x < 0 ? IRect{0, 0, source_.w, source_.h} : IRect{min_x, min_y, max_x - min_x + 1, max_y - min_y + 1};
  known.emplace(rect_key(source_), bounds);
  return bounds;
}

}  // namespace engine
