/*
 * Loads media pictures and handles files that cannot be used. A picture is looked up by name in
 * the images folder. A failed load is reported with a reason and a suggested remedy, and
 * missing_picture builds a bordered, centred label for a view to show in the picture's place.
 * fit_centred scales a picture into an area while keeping its proportions.
 */
#include "screens/media_picture.hpp"

#include <algorithm>
#include <filesystem>

#include "const.hpp"
#include "content/fault.hpp"
#include "store/game.hpp"
#include "widgets/border.hpp"
#include "widgets/label.hpp"

using store::gd;

namespace screens {

namespace {

constexpr engine::Color PLACEHOLDER_TEXT_COLOR{90, 90, 90};

// The error_code overload keeps filesystem errors from throwing; any error counts as not being a
// file.
bool is_file(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec);
}

}  // namespace

// The smaller of the two ratios decides the scale. Example: a 400 x 200 picture in a 1240 x 520
// area gives min(3.1, 2.6) = 2.6, so 1040 x 520, offset by 100 in x and 0 in y.
engine::FRect fit_centred(const engine::Texture& picture, const engine::FRect& area) {
  const float factor =
      std::min(area.w / static_cast<float>(picture.width()), area.h / static_cast<float>(picture.height()));
  const float w = static_cast<float>(picture.width()) * factor;
  const float h = static_cast<float>(picture.height()) * factor;
  return {area.x + (area.w - w) / 2, area.y + (area.h - h) / 2, w, h};
}

engine::Texture load_media_picture(const std::string& file_name) {
  const auto file = content::file_path(content::Folder::images, file_name);
  // No load is attempted for an empty name or a path that is not a regular file, so the report can
  // tell a missing file from an unreadable one.
  const bool missing = file_name.empty() || !is_file(file);
  engine::Texture picture = missing ? engine::Texture{} : engine::Texture::load(file);
  if (picture.empty()) report_unusable_media(content::Folder::images, file_name, missing);
  return picture;
}

void report_unusable_media(content::Folder folder, const std::string& file_name, bool missing) {
  const bool sound = folder == content::Folder::sounds;
  // An empty name is reported against the folder itself, since there is no file to name.
  if (file_name.empty()) {
    content::report({.file = std::string(content::folder_name(folder)),
                     .reason = sound ? "eine Aufnahme ohne Dateinamen" : "ein Bild ohne Dateinamen",
                     .fix = "Im Medieneintrag die Datei angeben"});
    return;
  }
  content::report({.file = content::relative_name(folder, file_name),
                   .reason = missing ? "die Datei fehlt"
                                     : (sound ? "ist keine lesbare WAV-Aufnahme" : "ist kein lesbares PNG-Bild"),
                   .fix = missing ? "Die Datei ablegen oder den Namen im Medieneintrag berichtigen"
                                  : "Die Datei neu speichern"});
}

std::shared_ptr<widgets::Widget> missing_picture(const std::string& file_name, const engine::FRect& area) {
  const std::string text = file_name.empty() ? "Für dieses Bild ist keine Datei angegeben."
                                             : "Das Bild „" + file_name + "“ fehlt oder kann nicht gelesen werden.";
  return std::make_shared<widgets::Border>(
      std::make_shared<widgets::Label>(text, area, gd.scale(FONT_SIZE_H2), true, PLACEHOLDER_TEXT_COLOR,
                                       engine::Align::Center),
      std::max(1, gd.scale(2)));
}

}  // namespace screens
