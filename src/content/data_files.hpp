#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The files of a world's data folder that an author can open on their own in the preview: books, house quizzes
// and pages (every other JSON file there: the manual, map hints, help and information pages, the diploma).
namespace content {

enum class DataFileKind { book, quiz, page };

struct DataFile {
  DataFileKind kind = DataFileKind::page;
  std::string name;  // bare, e.g. "book_02_01.json"

  bool operator==(const DataFile&) const = default;
};

// The kind of a data file by its name; nothing for a name that is no JSON file.
std::optional<DataFileKind> data_file_kind(std::string_view file_name);

// Every such file of the current world's data folder: the books, then the quizzes, then the pages, each by name.
std::vector<DataFile> world_data_files();

// A file as an author names it, relative to the world folder or absolute, taken as a file of that world's data
// folder; otherwise the German reason why the preview cannot open it.
struct DataFileChoice {
  std::optional<DataFile> file;
  std::string error;
};
DataFileChoice choose_data_file(const std::filesystem::path& given, const std::filesystem::path& world);

}  // namespace content
