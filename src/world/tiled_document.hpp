#pragma once

#include <filesystem>

#include "world/tiled_json.hpp"

namespace world::tiled {

// What a file that Tiled wrote holds. A file whose kind cannot be told (unreadable, broken) counts as a map, so
// that it is reported as one.
enum class FileKind { map, tileset, template_file };
// By the document's "type"; a document without one is of the kind its reader expects.
FileKind kind_of(const Json& document, FileKind unnamed = FileKind::map);
FileKind kind_of_file(const std::filesystem::path& file);

// Reads a file that Tiled wrote, JSON (.json, .tmj, .tsj, .tj) or XML (.tmx, .tsx, .tx), told apart by its first
// character, as the JSON that current Tiled writes: the object forms of "properties" and "tiles" of Tiled before
// 1.2 become arrays, and an object's or tile's "class" (Tiled 1.9) its "type". Throws TiledFormatError.
Json read_tiled_file(const std::filesystem::path& file, FileKind unnamed = FileKind::map);

// A map file as the reader draws it: read as above, template instances merged with their templates, and an
// infinite map laid out as the smallest finite map that holds its chunks. A tileset or template throws NotAMap.
Json read_map_document(const std::filesystem::path& file);

class NotAMap : public TiledFormatError {
 public:
  using TiledFormatError::TiledFormatError;
};

}  // namespace world::tiled
