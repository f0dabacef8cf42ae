#pragma once

// Internal to the engine: the pixels behind a Texture and their upload to a renderer.

#include <cstdint>
#include <unordered_map>

#include "engine/geometry.hpp"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine::detail {

struct TextureData {
  explicit TextureData(SDL_Surface* pixels);
  ~TextureData();
  TextureData(const TextureData&) = delete;
  TextureData& operator=(const TextureData&) = delete;

  // The uploaded copy for this renderer, created on first use.
  SDL_Texture* upload(SDL_Renderer* renderer);
  void release_gpu();

  SDL_Surface* surface;
  SDL_Texture* uploaded = nullptr;
  SDL_Renderer* owner = nullptr;
  std::unordered_map<std::uint64_t, IRect> opaque_bounds;
};

// Drops every upload that belongs to a renderer that is about to be destroyed.
void forget_renderer(SDL_Renderer* renderer);

}  // namespace engine::detail
