/*
 * Finds and reads a world's files under its root folder, with each content folder a subfolder
 * named by content::folder_name.
 */
#include "check/world_files.hpp"

#include <algorithm>

namespace check {

namespace fs = std::filesystem;

fs::path WorldFiles::path(content::Folder folder, std::string_view name) const {
  return root / content::folder_name(folder) / name;
}

bool WorldFiles::has(content::Folder folder, std::string_view name) const {
  std::error_code ec;
  // The error_code overload turns a filesystem error into false instead of an exception.
  return !name.empty() && fs::is_regular_file(path(folder, name), ec);
}

std::vector<std::string> WorldFiles::names(content::Folder folder, std::string_view suffix) const {
  std::vector<std::string> found;
  std::error_code ec;
  // Listing stops quietly at the first error, so an unreadable folder yields whatever was found so
  // far, possibly nothing; sorting happens afterwards.
  for (fs::directory_iterator it(root / content::folder_name(folder), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.ends_with(suffix) && it->is_regular_file(ec)) found.push_back(name);
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::string WorldFiles::relative(const fs::path& file) const {
  // Purely lexical: both paths are normalized without touching the disk.
  return file.lexically_normal().lexically_relative(root.lexically_normal()).generic_string();
}

std::optional<JsonSource> WorldFiles::read(content::Folder folder, std::string_view name) const {
  return read_json_source(path(folder, name), content::relative_name(folder, name));
}

}  // namespace check
