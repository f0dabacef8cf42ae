/*
 * Keeps measured and rasterised texts in a list ordered from most to least recently used, with a
 * hash map from key to list node for lookup. Each find moves the node to the front. Each insert or
 * texture store may then evict from the back until both the entry count and the pixel total fit
 * their bounds.
 */
#include "engine/text_cache.hpp"

#include <cstring>

namespace engine::detail {

std::string TextCache::key(const std::string& text, const TextStyle& style, int wrap_width, Align align) {
  // Fixed-width numeric fields after the family, then the text last: no two different requests share a key.
  std::string key;
  key.reserve(text.size() + style.family.size() + 32);
  key += style.family;
  key += '\0';
  // Seven single bytes follow the double and the int; with an 8-byte double and a 4-byte int the
  // block is 19 bytes, and all of it is appended.
  char numbers[sizeof(double) + sizeof(int) + 7];
  char* p = numbers;
  std::memcpy(p, &style.size, sizeof(double));
  p += sizeof(double);
  std::memcpy(p, &wrap_width, sizeof(int));
  p += sizeof(int);
  *p++ = static_cast<char>(style.bold);
  *p++ = static_cast<char>(style.italic);
  *p++ = static_cast<char>(style.color.r);
  *p++ = static_cast<char>(style.color.g);
  *p++ = static_cast<char>(style.color.b);
  *p++ = static_cast<char>(style.color.a);
  *p++ = static_cast<char>(align);
  key.append(numbers, sizeof(numbers));
  key += text;
  return key;
}

CachedText* TextCache::find(const std::string& key) {
  const auto it = index_.find(key);
  if (it == index_.end()) return nullptr;
  // Splicing relinks the node without moving it, so the iterators held in index_ stay valid.
  entries_.splice(entries_.begin(), entries_, it->second);
  return &it->second->second;
}

void TextCache::insert(const std::string& key, TextSize size) {
  if (find(key) != nullptr) return;
  entries_.emplace_front(key, CachedText{size, std::nullopt});
  index_.emplace(key, entries_.begin());
  evict_beyond_bounds();
}

void TextCache::set_texture(const std::string& key, TextSize size, const Texture& texture) {
  insert(key, size);
  // Never null here: insert left this entry at the front, and eviction never removes the front
  // entry.
  CachedText& entry = *find(key);
  // Old pixels come off before the new ones are added, so replacing a texture keeps pixels_ exact.
  pixels_ -= pixels_of(entry);
  entry.texture = texture;
  pixels_ += pixels_of(entry);
  evict_beyond_bounds();
}

std::size_t TextCache::pixels_of(const CachedText& entry) {
  if (!entry.texture) return 0;
  return static_cast<std::size_t>(entry.texture->width()) * static_cast<std::size_t>(entry.texture->height());
}

void TextCache::evict_beyond_bounds() {
  // The newest entry always stays, even when it alone is over the pixel bound.
  while (entries_.size() > 1 && (entries_.size() > max_entries_ || pixels_ > max_pixels_)) {
    pixels_ -= pixels_of(entries_.back().second);
    index_.erase(entries_.back().first);
    entries_.pop_back();
  }
}

}  // namespace engine::detail
