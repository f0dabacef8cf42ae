/*
 * Builds and parses the names and paths of a world's files, starting from one remembered world
 * folder. chosen_world holds the folder set by set_world_dir or a WorldDirScope. world_dir falls
 * back to "res" under the application root when none is set, and every path function starts from
 * it. The name builders join a prefix, two-digit numbers with "_" between them and ".json"; the
 * *_of_file parsers reverse this through numbers_of and accept only names of exactly that shape.
 * Map files are resolved by trying each suffix of MAP_SUFFIXES in order.
 */
#include "content/catalogue.hpp"

#include <array>
#include <vector>

#include "engine/paths.hpp"

namespace content {

namespace {

// A function-local static, so the choice is one process-wide value created on first use; empty
// means no folder was chosen.
std::optional<std::filesystem::path>& chosen_world() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

constexpr std::string_view BOOK_PREFIX = "book_";
constexpr std::string_view ROOM_PREFIX = "room_";
constexpr std::string_view QUIZ_PREFIX = "quiz_";
constexpr std::string_view HELP_PREFIX = "help_";
constexpr std::string_view INFO_PREFIX = "info_";

// Joins prefix, first and an optional second with "_" and appends ".json": ("book_", "01", "02")
// gives "book_01_02.json", and ("quiz_", "04") with no second gives "quiz_04.json".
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

// True only for exactly two ASCII digits; "4", "004" and "a1" fail.
bool two_digit_text(std::string_view text) {
  return text.size() == 2 && text[0] >= '0' && text[0] <= '9' && text[1] >= '0' && text[1] <= '9';
}

// Normalised so that world_name's textual comparison with a chosen folder is not thrown off by "."
// or ".." parts.
std::filesystem::path shipped_world_dir() { return (engine::app_root() / "res").lexically_normal(); }

}  // namespace

// The fallback argument is built on every call, even when a folder is chosen.
std::filesystem::path world_dir() { return chosen_world().value_or(shipped_world_dir()); }

std::optional<std::string> world_name() {
  if (!chosen_world()) return std::nullopt;
  std::error_code ec;
  // The textual comparison of normalised paths is tried first; equivalent then catches the same
  // folder spelled another way or reached through a link. Errors go into ec and make equivalent
  // false, so a folder that cannot be compared counts as another world.
  if (chosen_world() == shipped_world_dir() || std::filesystem::equivalent(*chosen_world(), shipped_world_dir(), ec)) {
    return std::nullopt;
  }
  // Made absolute and normalised so "." or "welt/.." still yields a real last component; a
  // trailing "." normalises to a trailing separator, which the next line strips.
  std::filesystem::path folder = std::filesystem::absolute(*chosen_world(), ec).lexically_normal();
  if (!folder.has_filename()) folder = folder.parent_path();  // "welt/" names the folder "welt"
  const std::string name = folder.filename().string();
  // Only the root itself has no name left; it still gets a folder apart from the shipped world's players.
  return name.empty() || name == "/" ? "Welt" : name;
}

// Stored normalised so world_name's textual check and later path joins see one spelling of the
// folder.
void set_world_dir(const std::filesystem::path& folder) { chosen_world() = folder.lexically_normal(); }

// Saves the previous choice, "none" included, before setting; the destructor puts it back, so
// nested scopes restore in reverse order.
WorldDirScope::WorldDirScope(const std::filesystem::path& folder) : before_(chosen_world()) { set_world_dir(folder); }
WorldDirScope::~WorldDirScope() { chosen_world() = before_; }

std::string_view folder_name(Folder folder) {
  // Indexed by the enum's value, so this order must match Folder's declaration order: data,
  // images, sounds, maps, avatars.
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

// Left-pads to two characters: 4 gives "04" and 12 stays "12"; three or more digits come back
// unchanged.
std::string two_digits(int number) {
  const std::string digits = std::to_string(number);
  return digits.size() < 2 ? '0' + digits : digits;
}

// Parses exactly two digits and keeps only FIRST_NUMBER to LAST_NUMBER: "04" gives 4, while "00"
// and "10" give nothing.
std::optional<int> tracked_number(std::string_view text) {
  if (!two_digit_text(text)) return std::nullopt;
  const int number = (text[0] - '0') * 10 + (text[1] - '0');
  if (number < FIRST_NUMBER || number > LAST_NUMBER) return std::nullopt;
  return number;
}

std::string book_file(std::string_view room_nr, std::string_view book_nr) {
  return numbered(BOOK_PREFIX, room_nr, book_nr);
}
std::string quiz_file(std::string_view room_nr) { return numbered(QUIZ_PREFIX, room_nr); }
std::string help_file(std::string_view room_nr, std::string_view book_nr) {
  return numbered(HELP_PREFIX, room_nr, book_nr);
}
std::string info_file(std::string_view room_nr, std::string_view book_nr) {
  return numbered(INFO_PREFIX, room_nr, book_nr);
}
// A map's hint is its name plus ".json": "city" gives "city.json".
std::string map_hint_file(std::string_view map_name) { return numbered(map_name, {}); }
// The exam room's map name is "room_00", so the final notice is "room_00.json".
std::string final_notice_file() { return map_hint_file(room_map(EXAM_ROOM)); }

namespace {

// The two-digit numbers of a file name PREFIX NN ("_" NN)... ".json", `count` of them; nothing for other names.
std::optional<std::vector<std::string>> numbers_of(std::string_view name, std::string_view prefix, std::size_t count) {
  if (!name.starts_with(prefix) || !name.ends_with(JSON_SUFFIX)) return std::nullopt;
  name.remove_prefix(prefix.size());
  name.remove_suffix(JSON_SUFFIX.size());
  // Each number takes two characters and each separator one, so count numbers need 3 * count - 1
  // characters: 5 for "01_02", 2 for "04".
  if (name.size() != count * 3 - 1) return std::nullopt;
  std::vector<std::string> numbers;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string_view number = name.substr(i * 3, 2);
    // The character after every number but the last must be "_". Numbers are not checked against
    // the tracked range here, so "book_42_77.json" still parses.
    if (!two_digit_text(number) || (i + 1 < count && name[i * 3 + 2] != '_')) return std::nullopt;
    numbers.emplace_back(number);
  }
  return numbers;
}

// Shared by books, help pages and info pages, which differ only in prefix.
std::optional<BookId> book_numbers(std::string_view name, std::string_view prefix) {
  auto numbers = numbers_of(name, prefix, 2);
  if (!numbers) return std::nullopt;
  return BookId{std::move((*numbers)[0]), std::move((*numbers)[1])};
}

}  // namespace

std::optional<BookId> book_of_file(std::string_view name) { return book_numbers(name, BOOK_PREFIX); }
std::optional<BookId> help_of_file(std::string_view name) { return book_numbers(name, HELP_PREFIX); }
std::optional<BookId> info_of_file(std::string_view name) { return book_numbers(name, INFO_PREFIX); }
std::optional<std::string> quiz_of_file(std::string_view name) {
  auto numbers = numbers_of(name, QUIZ_PREFIX, 1);
  if (!numbers) return std::nullopt;
  return std::move(numbers->front());
}

// Column and row are written one after the other without a separator: (1, 0) gives "simon_10.wav".
std::string simon_sound(int column, int row) {
  return "simon_" + std::to_string(column) + std::to_string(row) + ".wav";
}

std::string map_file(std::string_view map_name) { return numbered(map_name, {}); }

std::optional<std::string> map_name_of_file(std::string_view file_name) {
  // Suffixes are tried in MAP_SUFFIXES order, and at least one character must remain, so ".tmx"
  // alone gives nothing.
  for (const std::string_view suffix : MAP_SUFFIXES) {
    if (file_name.size() > suffix.size() && file_name.ends_with(suffix)) {
      return std::string(file_name.substr(0, file_name.size() - suffix.size()));
    }
  }
  return std::nullopt;
}

std::string map_file_in(const std::filesystem::path& maps_folder, std::string_view map_name) {
  // Returns the first candidate that exists, so when "city.json" and "city.tmx" both exist the
  // ".json" file wins; filesystem errors count as absent.
  for (const std::string_view suffix : MAP_SUFFIXES) {
    std::string name(map_name);
    name += suffix;
    std::error_code ec;
    if (std::filesystem::is_regular_file(maps_folder / name, ec)) return name;
  }
  // With no candidate on disk, the ".json" name from map_file is returned.
  return map_file(map_name);
}

std::string shown_map_file(std::string_view map_name) {
  // Looks in the maps folder of the current world_dir and puts "maps/" in front, giving e.g.
  // "maps/room_01.tmx".
  return relative_name(Folder::maps, map_file_in(folder_path(Folder::maps), map_name));
}

std::string room_map(std::string_view room_nr) {
  std::string name(ROOM_PREFIX);
  name += room_nr;
  return name;
}

std::optional<std::string> room_of_map(std::string_view map_name) {
  // Strips only the prefix and checks no digits: "room_xy" gives "xy", "city" gives nothing.
  if (!map_name.starts_with(ROOM_PREFIX)) return std::nullopt;
  return std::string(map_name.substr(ROOM_PREFIX.size()));
}

}  // namespace content
