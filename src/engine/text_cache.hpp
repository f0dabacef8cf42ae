#pragma once

// Internal to the engine: the bounded store of laid-out texts behind measure_text and render_text.

#include <cstddef>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/text.hpp"

namespace engine::detail {

struct CachedText {
  TextSize size;
  std::optional<Texture> texture;  // set once the text has been rasterised
};

// Least recently used entries go first once either the number of entries or the pixels they hold pass a bound.
// Textures handed out stay valid after eviction: they share their pixels with the caller.
class TextCache {
 public:
  TextCache(std::size_t max_entries, std::size_t max_pixels) : max_entries_(max_entries), max_pixels_(max_pixels) {}

  static std::string key(const std::string& text, const TextStyle& style, int wrap_width, Align align);

  // The entry for `key`, marked as most recently used; null when absent.
  CachedText* find(const std::string& key);
  // Adds an entry that has been measured but not rasterised.
  void insert(const std::string& key, TextSize size);
  // Stores the rasterised text of an entry (added first when absent) and counts its pixels.
  void set_texture(const std::string& key, TextSize size, const Texture& texture);

  std::size_t size() const { return entries_.size(); }
  std::size_t pixels() const { return pixels_; }

 private:
  using Entries = std::list<std::pair<std::string, CachedText>>;
  static std::size_t pixels_of(const CachedText& entry);
  void evict_beyond_bounds();

  std::size_t max_entries_;
  std::size_t max_pixels_;
  std::size_t pixels_ = 0;
  Entries entries_;  // most recent first
  std::unordered_map<std::string, Entries::iterator> index_;
};

}  // namespace engine::detail
