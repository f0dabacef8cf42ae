#include <SDL.h>

#include "engine/renderer.hpp"
#include "engine/texture.hpp"
#include "engine/texture_data.hpp"

namespace engine {

Texture Texture::bake(int width, int height, Color background, const std::function<void(Renderer&)>& draw) {
  if (width <= 0 || height <= 0) return {};
  // Without an alpha channel, in the format of the window's framebuffer, so drawing the picture is a plain copy
  // instead of a per-pixel conversion.
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (canvas == nullptr) return {};
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(canvas);
  if (sdl == nullptr) {
    SDL_FreeSurface(canvas);
    return {};
  }
  {
    Renderer renderer(sdl);
    renderer.clear(background);
    draw(renderer);
    SDL_RenderFlush(sdl);
  }
  detail::forget_renderer(sdl);
  SDL_DestroyRenderer(sdl);
  auto data = std::make_shared<detail::TextureData>(canvas);
  data->opaque = true;
  return Texture(std::move(data), IRect{0, 0, width, height});
}

}  // namespace engine
