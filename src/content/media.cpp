#include "content/media.hpp"

namespace content {

std::vector<Media> read_media(const content::Json& file) {
  std::vector<Media> media;
  for (const auto& entry : content::array(file, "Audios")) {
    Media& audio = media.emplace_back(Media{.typ = "audio"});
    audio.filename = content::text(entry, "Datei");
    audio.title = content::text(entry, "Titel");
    audio.description = content::text(entry, "Beschreibung");
    audio.illustration = content::text(entry, "Illustration");
  }
  for (const auto& entry : content::array(file, "Bilder")) {
    Media& image = media.emplace_back(Media{.typ = "image"});
    image.filename = content::text(entry, "Datei");
    image.title = content::text(entry, "Titel");
    image.description = content::text(entry, "Beschreibung");
    const long long frames = content::integer(entry, "Frames");
    // A negative or absurd frame count cannot describe a strip: such an entry is shown as a still picture.
    image.frames = frames > 0 && frames <= 10'000 ? static_cast<int>(frames) : 0;
  }
  return media;
}

}  // namespace content
