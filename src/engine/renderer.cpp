/*
 * Draws with SDL in y-up coordinates. Every rectangle passes through to_sdl, which subtracts the
 * camera offset and flips y against the current output height. Fill and outline set the colour and
 * blend mode before drawing. The offset and the clip are the renderer's state; reset_viewport
 * clears both.
 */
#include "engine/renderer.hpp"

#include <SDL.h>

#include <cmath>

#include "engine/texture.hpp"
#include "engine/texture_data.hpp"

namespace engine {
namespace {

SDL_FRect to_sdl(const Renderer& r, const FRect& rect) {
  // SDL wants the top edge in y-down. With an output height of 600, a zero offset, y=10 and h=20,
  // the SDL y is 600 − 30 = 570.
  return SDL_FRect{rect.x - r.offset_x(), static_cast<float>(r.height()) - (rect.y - r.offset_y() + rect.h), rect.w, rect.h};
}

void set_color(SDL_Renderer* sdl, Color c) {
  SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
  // Opaque colours overwrite the target, and translucent ones blend.
  SDL_SetRenderDrawBlendMode(sdl, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

}  // namespace

int Renderer::width() const {
  int w = 0, h = 0;
  // The size is queried on each call, so it follows changes to the output size.
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  return w;
}

int Renderer::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  return h;
}

void Renderer::clear(Color color) {
  // Clearing always uses full alpha, whatever the colour's alpha is.
  SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, 255);
  SDL_RenderClear(sdl_);
}

void Renderer::fill_rect(const FRect& rect, Color color) {
  set_color(sdl_, color);
  const SDL_FRect r = to_sdl(*this, rect);
  SDL_RenderFillRectF(sdl_, &r);
}

void Renderer::outline_rect(const FRect& rect, Color color, int thickness) {
  const auto t = static_cast<float>(thickness);
  // The top and bottom bands span the full width, and the side bands fit between them at height h
  // − 2t, so no pixel is drawn twice.
  fill_rect({rect.x, rect.top() - t, rect.w, t}, color);
  fill_rect({rect.x, rect.y, rect.w, t}, color);
  fill_rect({rect.x, rect.y + t, t, rect.h - 2 * t}, color);
  fill_rect({rect.right() - t, rect.y + t, t, rect.h - 2 * t}, color);
}

void Renderer::draw_texture(const Texture& texture, const FRect& dst, int flip) {
  if (texture.empty()) return;
  SDL_Texture* uploaded = texture.data()->upload(sdl_);
  // If the upload fails, nothing is drawn.
  if (uploaded == nullptr) return;
  const IRect s = texture.source();
  const SDL_Rect src{s.x, s.y, s.w, s.h};
  const SDL_FRect d = to_sdl(*this, dst);
  int sdl_flip = SDL_FLIP_NONE;
  if (flip & FLIP_HORIZONTAL) sdl_flip |= SDL_FLIP_HORIZONTAL;
  if (flip & FLIP_VERTICAL) sdl_flip |= SDL_FLIP_VERTICAL;
  // The software renderer takes its general transform path for every CopyEx, even an unflipped one.
  if (sdl_flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(sdl_, uploaded, &src, &d);
  } else {
    SDL_RenderCopyExF(sdl_, uploaded, &src, &d, 0.0, nullptr, static_cast<SDL_RendererFlip>(sdl_flip));
  }
}

void Renderer::set_offset(float x, float y) {
  offset_x_ = x;
  offset_y_ = y;
}

void Renderer::reset_viewport() {
  offset_x_ = 0;
  offset_y_ = 0;
  SDL_RenderSetClipRect(sdl_, nullptr);
}

void Renderer::set_clip(const std::optional<FRect>& rect) {
  if (!rect) {
    SDL_RenderSetClipRect(sdl_, nullptr);
    return;
  }
  const SDL_FRect f = to_sdl(*this, *rect);
  // The clip is rounded to whole pixels, with the origin floored and the size rounded up.
  const SDL_Rect clip{static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)),
                      static_cast<int>(std::ceil(f.w)), static_cast<int>(std::ceil(f.h))};
  SDL_RenderSetClipRect(sdl_, &clip);
}

FRect Renderer::visible_area() const {
  // The offset is the world position of the output's lower-left corner, so the area starts there.
  return {offset_x_, offset_y_, static_cast<float>(width()), static_cast<float>(height())};
}

}  // namespace engine
