#include "content/catalogue.hpp"

#include <array>

#include "engine/paths.hpp"

namespace content {

namespace {

std::optional<std::filesystem::path>& chosen_world() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

constexpr std::string_view BOOK_PREFIX = "book_";
constexpr std::string_view ROOM_PREFIX = "room_";
constexpr std::string_view JSON_SUFFIX = ".json";

std::string numbered(std::string_view prefix, std::string_view first, std::string_view second = {}) {
  std::string name(prefix);
  name += first;
  if (!second.empty()) {
    name += '_';
    name += second;
  }
  name += JSON_SUFFIX;
  return name;
}

bool two_digit_text(std::string_view text) {
  return text.size() == 2 && text[0] >= '0' && text[0] <= '9' && text[1] >= '0' && text[1] <= '9';
}

}  // namespace

std::filesystem::path world_dir() {
  if (chosen_world()) return *chosen_world();
  return (engine::app_root() / "res").lexically_normal();
}

void set_world_dir(const std::filesystem::path& folder) { chosen_world() = folder.lexically_normal(); }

std::string_view folder_name(Folder folder) {
  static constexpr std::array<std::string_view, 5> NAMES = {"data", "images", "sounds", "maps", "avatars"};
  return NAMES[static_cast<std::size_t>(folder)];
}

std::filesystem::path folder_path(Folder folder) { return world_dir() / folder_name(folder); }

std::filesystem::path file_path(Folder folder, std::string_view name) { return folder_path(folder) / name; }

std::string relative_name(Folder folder, std::string_view name) {
  std::string relative(folder_name(folder));
  relative += '/';
  relative += name;
  return relative;
}

std::string two_digits(int number) {
  const std::string digits = std::to_string(number);
  return digits.size() < 2 ? '0' + digits : digits;
}

std::optional<int> tracked_number(std::string_view text) {
  if (!two_digit_text(text)) return std::nullopt;
  const int number = (text[0] - '0') * 10 + (text[1] - '0');
  if (number < FIRST_NUMBER || number > LAST_NUMBER) return std::nullopt;
  return number;
}

std::string book_file(std::string_view room_nr, std::string_view book_nr) {
  return numbered(BOOK_PREFIX, room_nr, book_nr);
}
std::string quiz_file(std::string_view room_nr) { return numbered("quiz_", room_nr); }
std::string help_file(std::string_view room_nr, std::string_view book_nr) {
  return numbered("help_", room_nr, book_nr);
}
std::string info_file(std::string_view room_nr, std::string_view book_nr) {
  return numbered("info_", room_nr, book_nr);
}
std::string map_hint_file(std::string_view map_name) { return numbered(map_name, {}); }
std::string final_notice_file() { return map_hint_file(room_map(EXAM_ROOM)); }

std::optional<BookId> book_of_file(std::string_view name) {
  // "book_" RR "_" BB ".json"
  if (!name.starts_with(BOOK_PREFIX) || !name.ends_with(JSON_SUFFIX)) return std::nullopt;
  name.remove_prefix(BOOK_PREFIX.size());
  name.remove_suffix(JSON_SUFFIX.size());
  if (name.size() != 5 || name[2] != '_') return std::nullopt;
  const std::string_view room = name.substr(0, 2);
  const std::string_view book = name.substr(3, 2);
  if (!two_digit_text(room) || !two_digit_text(book)) return std::nullopt;
  return BookId{std::string(room), std::string(book)};
}

std::string map_file(std::string_view map_name) { return numbered(map_name, {}); }

std::string room_map(std::string_view room_nr) {
  std::string name(ROOM_PREFIX);
  name += room_nr;
  return name;
}

std::optional<std::string> room_of_map(std::string_view map_name) {
  if (!map_name.starts_with(ROOM_PREFIX)) return std::nullopt;
  return std::string(map_name.substr(ROOM_PREFIX.size()));
}

}  // namespace content
