#pragma once

#include <filesystem>
#include <memory>
#include <string>

// The texts of the world's files (content files, maps, tilesets, templates), read from disk once per run and
// kept for every later reader: the game, its check of the world and the screens read the same bytes. A file
// that changed on disk since (another size or time of change, as when an author saves it while previewing), or
// that changed in the last seconds, is read again; asking costs a look at the file's status, not an opening.
namespace content {

enum class FileProblem { none, missing, folder, unreadable };

struct FileText {
  std::shared_ptr<const std::string> text;  // null unless problem is none
  FileProblem problem = FileProblem::none;
};

FileText read_file_text(const std::filesystem::path& file);

}  // namespace content
