/*
 * Lists and picks a world's data files for the preview, classing each by its name as book, quiz or
 * page. world_data_files scans the data folder of the current world. choose_data_file resolves a
 * path an author gives against a world folder. It accepts the path only when it is a regular file
 * directly in that world's data folder with a JSON name. The German error texts are returned to be
 * shown as they are.
 */
#include "content/data_files.hpp"

#include <algorithm>
#include <system_error>

#include "content/catalogue.hpp"

namespace content {

namespace fs = std::filesystem;

namespace {

std::string quoted(const std::string& text) { return "„" + text + "“"; }

// Whether `inner` lies in `outer` or below it; both are canonical paths.
bool lies_in(const fs::path& inner, const fs::path& outer) {
  // inner lies in outer when outer's components match inner's leading ones: "/w/data/a.json" lies
  // in "/w", "/w2/a.json" does not.
  return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
}

}  // namespace

std::optional<DataFileKind> data_file_kind(std::string_view file_name) {
  // The bare ".json" is rejected; any other JSON name that is neither a book nor a quiz counts as
  // a page.
  if (file_name.size() <= JSON_SUFFIX.size() || !file_name.ends_with(JSON_SUFFIX)) return std::nullopt;
  if (book_of_file(file_name)) return DataFileKind::book;
  if (quiz_of_file(file_name)) return DataFileKind::quiz;
  return DataFileKind::page;
}

std::vector<DataFile> world_data_files() {
  std::vector<DataFile> files;
  std::error_code error;
  // The loop stops at the first error, including one set by is_regular_file, so the listing may
  // end early.
  for (fs::directory_iterator entry(folder_path(Folder::data), error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    const auto kind = data_file_kind(name);
    if (kind && entry->is_regular_file(error)) files.push_back({*kind, name});
  }
  // Sorted by kind in enum order (books, quizzes, pages), then by name.
  std::sort(files.begin(), files.end(),
            [](const DataFile& a, const DataFile& b) { return a.kind != b.kind ? a.kind < b.kind : a.name < b.name; });
  return files;
}

DataFileChoice choose_data_file(const fs::path& given, const fs::path& world) {
  const fs::path file = given.is_absolute() ? given : world / given;
  std::error_code error;
  if (!fs::is_regular_file(file, error)) {
    return {std::nullopt, "Die Datei " + quoted(file.string()) +
                              " gibt es nicht; ein relativer Pfad gilt ab dem Ordner der Welt " +
                              quoted(world.string()) + "."};
  }
  // Both are canonicalised, so ".." parts and links are resolved before the containment test.
  const fs::path found = fs::weakly_canonical(file, error);
  const fs::path world_folder = fs::weakly_canonical(world, error);
  if (!lies_in(found, world_folder)) {
    return {std::nullopt, "Die Datei " + quoted(file.string()) + " liegt nicht im Ordner der Welt " +
                              quoted(world_folder.string()) + "."};
  }
  const auto kind = data_file_kind(found.filename().string());
  // The file must sit directly in the data folder; one in a subfolder of "data" is refused.
  if (!kind || found.parent_path() != world_folder / folder_name(Folder::data)) {
    return {std::nullopt, "Die Datei " + quoted(file.string()) +
                              " ist kein Buch, kein Quiz und keine Seite: Die Vorschau öffnet JSON-Dateien aus dem "
                              "Ordner „data“ der Welt."};
  }
  return {DataFile{*kind, found.filename().string()}, ""};
}

}  // namespace content
