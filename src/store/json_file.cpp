#include "store/json_file.hpp"

#include <fstream>
#include <iterator>

namespace store {

namespace fs = std::filesystem;

JsonFileContents read_json_file(const fs::path& file) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return {};
  if (fs::is_directory(file, ec)) return {std::nullopt, "is a folder, not a file"};
  std::ifstream in(file, std::ios::binary);
  if (!in) return {std::nullopt, "cannot be opened"};
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  try {
    auto parsed = nlohmann::ordered_json::parse(text);
    if (!parsed.is_object()) {
      return {std::nullopt, std::string("top level is ") + parsed.type_name() + ", not an object"};
    }
    return {std::move(parsed), {}};
  } catch (const nlohmann::json::exception& e) {  // also the range error of a number like 1e999
    return {std::nullopt, e.what()};
  }
}

bool write_file_atomically(const fs::path& file, const std::string& contents) {
  const fs::path temporary = file.parent_path() / (file.filename().string() + ".tmp");
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  out << contents;
  out.close();  // flushes; a full disk shows up here at the latest
  std::error_code ec;
  if (!out.fail()) {
    fs::rename(temporary, file, ec);
    if (!ec) return true;
  }
  // Only a file of our own is cleaned up; whatever else stands at that name is not ours to remove.
  if (fs::is_regular_file(temporary, ec)) fs::remove(temporary, ec);
  return false;
}

}  // namespace store
