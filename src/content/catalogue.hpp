#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The one place that knows how a world is laid out: its folders, the names of its files and the numbering that
// the player record relies on. Everything else asks here instead of gluing names together.
namespace content {

// The world folder holds "data", "images", "sounds", "maps" and "avatars". By default it is "res" under the
// application root; a command-line option may point it elsewhere.
std::filesystem::path world_dir();
void set_world_dir(const std::filesystem::path& folder);
// Another world than the one shipped with the game has a name of its own: the name of its folder, which stays the
// same when a teacher copies the folder to other machines. Nothing for the shipped world, also when a command
// line names its folder.
std::optional<std::string> world_name();

// Another world folder for as long as it lives; then the one chosen before, or the default again.
class WorldDirScope {
 public:
  explicit WorldDirScope(const std::filesystem::path& folder);
  ~WorldDirScope();
  WorldDirScope(const WorldDirScope&) = delete;
  WorldDirScope& operator=(const WorldDirScope&) = delete;

 private:
  std::optional<std::filesystem::path> before_;
};

enum class Folder { data, images, sounds, maps, avatars };
std::string_view folder_name(Folder folder);
std::filesystem::path folder_path(Folder folder);
// A file of a world folder by its bare name, e.g. file_path(Folder::images, "ohm.png").
std::filesystem::path file_path(Folder folder, std::string_view name);
// How a fault names a file: relative to the world folder, e.g. "data/book_01_02.json".
std::string relative_name(Folder folder, std::string_view name);

// Rooms and books are numbered 01 to 09; the player record tracks exactly these.
inline constexpr int FIRST_NUMBER = 1;
inline constexpr int LAST_NUMBER = 9;
// Room and book numbers as the player record, the content files and the map names write them: "04".
std::string two_digits(int number);
// "04" for a number the record tracks, nothing for anything else ("4", "10", "00", "ab").
std::optional<int> tracked_number(std::string_view two_digit_text);

// The final exam is book "00" of room "00"; that room has no map, and its "room_00.json" is the final notice.
inline constexpr std::string_view EXAM_ROOM = "00";
inline constexpr std::string_view EXAM_BOOK = "00";

// Player files of old versions stored the avatar with this folder in front of its name.
inline constexpr std::string_view OLD_AVATAR_PREFIX = "res/avatars/";

// Files of the data folder.
inline constexpr std::string_view MANUAL_FILE = "anleitung.json";
inline constexpr std::string_view DIPLOMA_FILE = "diplom.json";
std::string book_file(std::string_view room_nr, std::string_view book_nr);
std::string quiz_file(std::string_view room_nr);
std::string help_file(std::string_view room_nr, std::string_view book_nr);
std::string info_file(std::string_view room_nr, std::string_view book_nr);
// The hint shown when the player enters a map; the "map" of room "00" is the final notice.
std::string map_hint_file(std::string_view map_name);
std::string final_notice_file();

// A book file's room and book number ("book_01_02.json" -> "01", "02"), nothing for other names.
struct BookId {
  std::string room_nr;
  std::string book_nr;
};
std::optional<BookId> book_of_file(std::string_view file_name);
// The same for the other numbered files: "help_01_02.json" and "info_01_02.json" -> "01", "02"; "quiz_04.json" -> "04".
std::optional<BookId> help_of_file(std::string_view file_name);
std::optional<BookId> info_of_file(std::string_view file_name);
std::optional<std::string> quiz_of_file(std::string_view file_name);

// Files of the other folders that the program names itself: the sounds that every world needs, the default
// avatar, the back of the memory cards and the four tones of the Simon game (column and row 0 or 1).
inline constexpr std::string_view LOSE_SOUND = "lose.wav";
inline constexpr std::string_view OK_SOUND = "ok.wav";
inline constexpr std::string_view LASER_SOUND = "laser.wav";
inline constexpr std::string_view DOOR_OPEN_SOUND = "door_open.wav";
inline constexpr std::string_view DOOR_CLOSE_SOUND = "door_close.wav";
inline constexpr std::string_view BOOK_SOUND = "book.wav";
inline constexpr std::array<std::string_view, 6> FIXED_SOUNDS = {LOSE_SOUND,      OK_SOUND,         LASER_SOUND,
                                                                 DOOR_OPEN_SOUND, DOOR_CLOSE_SOUND, BOOK_SOUND};
// The player's footsteps; without it the player walks silently.
inline constexpr std::string_view FOOTSTEP_SOUND = "footstep.wav";
inline constexpr std::string_view DEFAULT_AVATAR = "dog.png";
inline constexpr std::string_view CARD_BACK = "back.png";
std::string simon_sound(int column, int row);

// Maps: the town is the start; the rooms are "room_01" to "room_09", and a door into a room needs its key.
inline constexpr std::string_view START_MAP = "city";
inline constexpr std::string_view JSON_SUFFIX = ".json";
inline constexpr std::string_view MAP_SUFFIX = JSON_SUFFIX;
std::string map_file(std::string_view map_name);
// Tiled saves a map as JSON (".json", ".tmj") or XML (".tmx"); any of them is a map of the maps folder.
inline constexpr std::array<std::string_view, 3> MAP_SUFFIXES = {MAP_SUFFIX, ".tmj", ".tmx"};
// The map a file of the maps folder holds, by the file's name: "city" for "city.tmx"; nothing for other names.
std::optional<std::string> map_name_of_file(std::string_view file_name);
// The file of a map in that folder: the first of its names with a map suffix that is there, else map_file's.
std::string map_file_in(const std::filesystem::path& maps_folder, std::string_view map_name);
// How a fault names the file of a map of the world being played: "maps/room_01.tmx".
std::string shown_map_file(std::string_view map_name);
std::string room_map(std::string_view room_nr);
// The room whose key a door into `map_name` needs: "04" for "room_04"; nothing for the town and other maps.
std::optional<std::string> room_of_map(std::string_view map_name);

}  // namespace content
