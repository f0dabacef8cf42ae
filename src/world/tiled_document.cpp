/*
 * Reads any Tiled file into one JSON form: the text is read, converted from XML or parsed as JSON,
 * then brought to the current form according to its kind. read_map_document adds the steps only a
 * map needs, template merging and infinite layout, after refusing tilesets and templates.
 */
#include "world/tiled_document.hpp"

#include <string>

#include "content/file_text.hpp"
#include "world/tiled_infinite.hpp"
#include "world/tiled_old_forms.hpp"
#include "world/tiled_templates.hpp"
#include "world/tiled_xml.hpp"

namespace world::tiled {
namespace {

// Tiled's XML starts with "<" (after a byte order mark or blanks); its JSON with "{".
bool looks_like_xml(const std::string& text) {
  // A UTF-8 byte order mark is skipped before looking for the first character.
  std::size_t at = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n')) ++at;
  return at < text.size() && text[at] == '<';
}

}  // namespace

FileKind kind_of(const Json& document, FileKind unnamed) {
  const std::string type = text_or_empty(document, "type");
  if (type == "tileset") return FileKind::tileset;
  if (type == "template") return FileKind::template_file;
  if (type == "map") return FileKind::map;
  // A missing, non-text or unknown type falls back to the kind the reader expects.
  return unnamed;
}

FileKind kind_of_file(const std::filesystem::path& file) {
  try {
    // The file is read and modernised in full just to learn its kind.
    return kind_of(read_tiled_file(file));
  } catch (const TiledFormatError&) {
    return FileKind::map;
  }
}

Json read_tiled_file(const std::filesystem::path& file, FileKind unnamed) {
  const content::FileText read = content::read_file_text(file);
  switch (read.problem) {
    case content::FileProblem::none: break;
    // An empty "template" or "source" names the map's own folder.
    case content::FileProblem::folder: throw TiledFormatError("das ist ein Ordner, keine Datei");
    case content::FileProblem::missing:
    case content::FileProblem::unreadable: throw TiledFormatError("die Datei lässt sich nicht öffnen");
  }
  // Only the none case gets here, so the text is present.
  const std::string& text = *read.text;
  Json document;
  if (looks_like_xml(text)) {
    document = tiled_xml_to_json(text);
  } else {
    try {
      document = Json::parse(text);
    } catch (const Json::exception& e) {
      throw TiledFormatError(std::string("ist kein gültiges JSON: ") + e.what());
    }
    require_object_value(document, "die oberste Ebene");
  }
  // A document without a type is modernised as the kind the caller expects, so a template read
  // with that kind is handled as one.
  switch (kind_of(document, unnamed)) {
    case FileKind::map: modernise_map(document); break;
    case FileKind::tileset: modernise_tileset(document); break;
    case FileKind::template_file: modernise_template(document); break;
  }
  return document;
}

Json read_map_document(const std::filesystem::path& file) {
  Json map = read_tiled_file(file);
  switch (kind_of(map)) {
    case FileKind::tileset: throw NotAMap("die Datei ist ein Kachelsatz, keine Karte");
    case FileKind::template_file: throw NotAMap("die Datei ist eine Objektvorlage, keine Karte");
    case FileKind::map: break;
  }
  // Template paths are taken relative to the map's folder, and templates are merged before the
  // infinite layout moves objects.
  resolve_templates(map, file.parent_path());
  lay_out_finite(map);
  return map;
}

}  // namespace world::tiled
