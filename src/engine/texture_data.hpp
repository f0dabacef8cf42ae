#pragma once

// Internal to the engine: the pixels behind a Texture and their upload to a renderer.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/geometry.hpp"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine::detail {

struct TextureData {
  explicit TextureData(SDL_Surface* image);
  ~TextureData();
  TextureData(const TextureData&) = delete;
  TextureData& operator=(const TextureData&) = delete;

  // The uploaded copy for this renderer, created on first use. Several renderers may hold copies at once
  // (the window's, and the short-lived one that bakes pictures).
  SDL_Texture* upload(SDL_Renderer* renderer);
  void release(SDL_Renderer* renderer);

  struct Upload {
    SDL_Renderer* renderer;
    SDL_Texture* texture;
  };

  // The memory behind `surface` when it was made from a pixel vector (moving a vector keeps its buffer).
  std::vector<std::uint32_t> pixels;
  SDL_Surface* surface;
  // Every pixel is opaque: drawn by copying, without blending.
  bool opaque = false;
  std::vector<Upload> uploads;
  std::unordered_map<std::uint64_t, IRect> opaque_bounds;
};

// Drops every upload that belongs to a renderer that is about to be destroyed.
void forget_renderer(SDL_Renderer* renderer);

}  // namespace engine::detail
