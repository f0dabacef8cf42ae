#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/texture.hpp"

// How far a fresh render may stray from a reviewed reference picture: font rasterisation differs a little from
// machine to machine, so single pixels may change by a few levels and a few edge pixels by more.
struct ScreenshotTolerance {
  int channel_difference = 64;     // a pixel counts as different when one channel differs by more
  double different_share = 0.01;   // at most this share of the pixels may be different
};

// "" when `actual` matches `reference` within the tolerance, otherwise what is wrong.
inline std::string compare_screenshots(const std::filesystem::path& actual, const std::filesystem::path& reference,
                                       ScreenshotTolerance tolerance = {}) {
  const engine::Texture fresh = engine::Texture::load(actual);
  const engine::Texture expected = engine::Texture::load(reference);
  if (expected.empty()) return "no reference picture " + reference.string();
  if (fresh.width() != expected.width() || fresh.height() != expected.height()) {
    return "size " + std::to_string(fresh.width()) + "x" + std::to_string(fresh.height()) + " instead of " +
           std::to_string(expected.width()) + "x" + std::to_string(expected.height());
  }
  long different = 0;
  for (int y = 0; y < fresh.height(); ++y) {
    for (int x = 0; x < fresh.width(); ++x) {
      const std::uint32_t a = fresh.pixel(x, y);
      const std::uint32_t b = expected.pixel(x, y);
      for (int shift = 0; shift < 32; shift += 8) {
        const int diff = std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
        if (diff > tolerance.channel_difference) {
          ++different;
          break;
        }
      }
    }
  }
  const double share = static_cast<double>(different) / (static_cast<double>(fresh.width()) * fresh.height());
  if (share <= tolerance.different_share) return "";
  return std::to_string(different) + " pixels differ (" + std::to_string(share * 100) + " %)";
}

// Compares a fresh render with its reference; with FUNKELWERK_UPDATE_REFERENCES=1 the render becomes the reference
// first. "" on a match (the fresh render is then removed), otherwise what is wrong.
inline std::string match_reference(const std::filesystem::path& fresh, const std::filesystem::path& reference) {
  if (const char* update = std::getenv("FUNKELWERK_UPDATE_REFERENCES");
      update != nullptr && std::string(update) == "1") {
    std::filesystem::copy_file(fresh, reference, std::filesystem::copy_options::overwrite_existing);
  }
  const std::string mismatch = compare_screenshots(fresh, reference);
  if (mismatch.empty()) std::filesystem::remove(fresh);
  return mismatch;
}
