/*
 * Moves the view towards its goal on each update, and hands the renderer the rounded offset.
 */
#include "engine/camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/renderer.hpp"

namespace engine {

Camera::Camera(int width, int height) : width_(width), height_(height) {}

void Camera::move_to(float x, float y, double factor) {
  goal_ = {x, y};
  // Clamped so that a factor above 1 lands on the next update and one below 0 cannot push away; 0
  // never moves.
  factor_ = std::clamp(factor, 0.0, 1.0);
}

void Camera::update() {
  // A factor of 1 or more lands exactly, without the rounding of the glide formula.
  if (factor_ >= 1.0) {
    position_ = goal_;
    return;
  }
  // With factor 0.25, from 0 to 100, the steps are 25, 43.75 and 57.8.
  const auto glide = [this](float from, float to) {
    return static_cast<float>(from + (static_cast<double>(to) - from) * factor_);
  };
  position_ = {glide(position_.x, goal_.x), glide(position_.y, goal_.y)};
}

void Camera::use(Renderer& renderer) const {
  // Only the offset is rounded; the position stays fractional so that gliding goes on smoothly.
  renderer.set_offset(std::round(position_.x), std::round(position_.y));
}

void Camera::resize(int width, int height) {
  width_ = width;
  height_ = height;
}

}  // namespace engine
