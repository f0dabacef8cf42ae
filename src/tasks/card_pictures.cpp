/*
 * Looks up card picture names in the world's images folder and returns either the requested cut of
 * a picture or a one-pixel texture of a plain colour. A name that is empty, or that names no
 * regular file, is reported under the task's place before the plain card is returned.
 */
#include "tasks/card_pictures.hpp"

#include <filesystem>
#include <vector>

#include "content/catalogue.hpp"

namespace tasks {

namespace {

std::filesystem::path image_path(const std::string& file) { return content::file_path(content::Folder::images, file); }

engine::Texture plain_card(engine::Color color) {
  // Packs the colour as opaque ARGB, with full alpha in the top byte, then red, green and blue.
  const std::uint32_t argb = 0xFF000000u | (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b;
  return engine::Texture::from_pixels(1, 1, std::vector<std::uint32_t>{argb});
}

}  // namespace

bool image_exists(const std::string& file) {
  std::error_code ec;
  return !file.empty() && std::filesystem::is_regular_file(image_path(file), ec);
}

engine::Texture CardPictures::cut(const std::string& file, engine::IRect region, engine::Color plain) {
  if (!image_exists(file)) {
    const content::PlaceScope here(place_);
    if (file.empty()) {
      content::report({.key = "Bild",
                       .reason = "eine Karte hat kein Bild; sie wird einfarbig gezeigt",
                       .fix = "Gib den Namen eines Bildes aus \"images\" an"});
    } else {
      content::report({.file = content::relative_name(content::Folder::images, file),
                       .reason = "das Kartenbild fehlt; die Karte wird einfarbig gezeigt",
                       .fix = "Lege das Bild in den Ordner \"images\" oder berichtige den Namen"});
    }
    return plain_card(plain);
  }
  // An unreadable file has been reported by the loader already.
  engine::Texture picture = engine::Texture::load(image_path(file)).region(region);
  // An empty texture also falls back to the plain card.
  return picture.empty() ? plain_card(plain) : picture;
}

}  // namespace tasks
