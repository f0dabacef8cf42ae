/*
 * Checks the "Audios" and "Bilder" lists of one content file. Each entry has its keys checked, its
 * named files looked up in the sounds or images folder, and, for pictures, its film strip's PNG
 * size compared against "Frames". Button labels from both lists share one table, so a label may be
 * used only once across the file. check_named_file is also exported: when a file is missing, it
 * suggests the closest existing name by edit distance.
 */
#include "check/media_check.hpp"

#include <array>
#include <fstream>
#include <map>

#include "check/key_rules.hpp"
#include "content/content.hpp"

using content::Folder;
using content::Json;
using content::Severity;

namespace check {

namespace {

// An animation frame, as the image view plays strips.
constexpr int FRAME_WIDTH = 1240;
// A strip of n frames is expected to be n × 1240 by 520 pixels, for example 3720 × 520 for 3
// frames.
constexpr int FRAME_HEIGHT = 520;
// Limits frames so that frames × FRAME_WIDTH stays small: 10,000 frames give 12,400,000 pixels.
constexpr long long MAX_FRAMES = 10'000;

// Both start at 0 and are filled only from a readable header.
struct PictureSize {
  long long width = 0;
  long long height = 0;
};

// Width and height from a PNG file's header, without decoding the picture.
std::optional<PictureSize> png_size(const std::filesystem::path& file) {
  // Reads the 8-byte PNG signature, then the IHDR chunk's length and type, then its width at byte
  // 16 and height at byte 20, each 4 bytes big-endian. A file shorter than 24 bytes or with
  // another signature gives nothing.
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> header{};
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  constexpr std::array<unsigned char, 8> SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!std::equal(SIGNATURE.begin(), SIGNATURE.end(), header.begin())) return std::nullopt;
  const auto big_endian = [&](std::size_t at) {
    return (static_cast<long long>(header[at]) << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
  };
  return PictureSize{big_endian(16), big_endian(20)};
}

// Copies the folder's display name so it can be joined into messages.
std::string folder_of(Folder folder) { return std::string(content::folder_name(folder)); }

// A missing or non-integer "Frames" is left to the key check. Out-of-range values end with an
// error, and 0, a missing file or a non-PNG file skip the size check.
void check_strip(const WorldFiles& files, const JsonSource& source, const Pointer& at, const Json& entry,
                 const std::string& what) {
  const auto frames_value = entry.find("Frames");
  if (frames_value == entry.end() || !frames_value->is_number_integer()) return;
  const long long frames = frames_value->get<long long>();
  if (frames < 0 || frames > MAX_FRAMES) {
    report_at(
        source, at / "Frames", Severity::error, "Frames",
        what + ": " + std::to_string(frames) + " Bilder kann kein Filmstreifen haben; es wird ein Standbild gezeigt",
        "Schreibe 0 für ein Standbild oder die Zahl der Bilder des Streifens");
    return;
  }
  const std::string name = content::text(entry, "Datei");
  if (frames == 0 || !files.has(Folder::images, name)) return;
  const auto size = png_size(files.path(Folder::images, name));
  if (!size) return;
  if (size->width != frames * FRAME_WIDTH || size->height != FRAME_HEIGHT) {
    report_at(source, at / "Frames", Severity::warning, "Frames",
              what + ": ein Streifen aus " + std::to_string(frames) + " Bildern ist " +
                  std::to_string(frames * FRAME_WIDTH) + " x " + std::to_string(FRAME_HEIGHT) + " Pixel groß, \"" +
                  name + "\" aber " + std::to_string(size->width) + " x " + std::to_string(size->height),
              "Prüfe \"Frames\" oder das Bild: jedes Bild des Streifens ist 1240 x 520 Pixel groß, nebeneinander");
  }
}

// The image key rules or the audio key rules apply, depending on the list. Only audio entries may
// name an illustration, looked up among images; only image entries have a film strip.
void check_entry(const WorldFiles& files, const JsonSource& source, const Pointer& at, const Json& entry, bool audio,
                 const std::string& what) {
  check_keys(source, at, entry, audio ? audio_keys() : image_keys(),
             audio ? "in einem Eintrag von \"Audios\"" : "in einem Eintrag von \"Bilder\"");
  const Folder folder = audio ? Folder::sounds : Folder::images;
  if (!entry.contains("Datei")) {
    report_at(source, at, Severity::error, "Datei", what + " nennt keine Datei",
              "Ergänze \"Datei\" mit dem Namen einer Datei im Ordner " + folder_of(folder));
  } else {
    check_named_file(files, source, at / "Datei", "Datei", folder, content::text(entry, "Datei"), what);
  }
  if (audio && entry.contains("Illustration")) {
    check_named_file(files, source, at / "Illustration", "Illustration", Folder::images,
                     content::text(entry, "Illustration"), what);
  }
  if (!audio) check_strip(files, source, at, entry, what);
}

}  // namespace

// Returns at once when the file exists. An empty name gets its own message. Otherwise the closest
// folder name wins, with ties keeping the first candidate. It is suggested only within max(2,
// length / 3) edits: 4 for a 12-letter name, 2 for a 5-letter one. An empty folder gives no
// suggestion.
void check_named_file(const WorldFiles& files, const JsonSource& source, const Pointer& at, std::string_view key,
                      Folder folder, const std::string& name, std::string_view what) {
  if (files.has(folder, name)) return;
  if (name.empty()) {
    const std::string whose = what.empty() ? std::string() : " (" + std::string(what) + ")";
    report_at(source, at, Severity::error, std::string(key), "der Dateiname ist leer" + whose,
              "Schreibe den Namen einer Datei im Ordner " + folder_of(folder));
    return;
  }
  std::string nearest;
  std::size_t best = std::string::npos;
  for (const std::string& candidate : files.names(folder, "")) {
    const std::size_t distance = edit_distance(name, candidate);
    if (distance < best) {
      best = distance;
      nearest = candidate;
    }
  }
  const bool near = !nearest.empty() && best <= std::max<std::size_t>(2, name.size() / 3);
  const std::string file = "\"" + content::relative_name(folder, name) + "\"";
  report_at(
      source, at, Severity::error, std::string(key),
      what.empty() ? "die Datei " + file + " fehlt" : std::string(what) + " nennt " + file + ", aber die Datei fehlt",
      near ? "Meinst du \"" + nearest + "\"? Groß- und Kleinschreibung zählen"
           : "Lege die Datei in den Ordner " + folder_of(folder) + " oder berichtige den Namen");
}

// Audios are checked before images, so a label shared by an audio and a picture is reported on the
// picture.
void check_media(const WorldFiles& files, const JsonSource& source) {
  std::map<std::string, std::string> labels;  // button label -> the medium that has it first
  for (const bool audio : {true, false}) {
    const std::string list = audio ? "Audios" : "Bilder";
    const Json& entries = content::array(source.json, list);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (!entries[i].is_object()) continue;  // said by the key check
      const Pointer at = Pointer{list} / i;
      // Numbered from 1 within each list, so "Audio 1" and "Bild 1" can both exist.
      const std::string what = (audio ? "Audio " : "Bild ") + std::to_string(i + 1);
      check_entry(files, source, at, entries[i], audio, what);
      const std::string label = content::text(entries[i], "Beschreibung");
      if (label.empty()) {
        report_at(source, at, Severity::error, "Beschreibung",
                  what + ": der Knopf dieses Mediums hat keine Beschriftung",
                  "Ergänze \"Beschreibung\" mit einem kurzen Text für den Knopf");
      } else if (const auto [first, added] = labels.emplace(label, what); !added) {
        report_at(source, at / "Beschreibung", Severity::error, "Beschreibung",
                  what + ": \"" + label + "\" beschriftet schon " + first->second +
                      "; ein Klick findet sein Medium an der Beschriftung, also öffnet dieser Knopf das andere",
                  "Gib jedem Knopf einer Datei eine eigene Beschriftung");
      }
    }
  }
}

}  // namespace check
