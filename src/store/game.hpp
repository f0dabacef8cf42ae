#pragma once

#include <climits>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace store {

// A player name that cannot be the stem of a file in the data folder.
class InvalidPlayerName : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The current player's progress and settings, kept in memory as the player record and written whole to
// "{player_name}.player" in the per-user data folder after every change. Getters put a missing (or wrongly
// typed) member's default into the record without saving; setters save at once.
class GameData {
 public:
  std::string player_name;
  nlohmann::ordered_json game_data = nlohmann::ordered_json::object();
  // Room number followed by book number of the one locked book, "" when none is. Lives in memory only.
  std::string buch_lock;

  // Throws InvalidPlayerName, before anything changes, for a name that is_valid_player_name refuses.
  void init_player(const std::string& name);
  // A player who lives in memory only, for an author's preview: nothing is read from or written to the data
  // folder, every house key is held, and houses and books may be opened in any order (see is_preview).
  void init_preview_player(const std::string& name);
  bool is_preview() const { return preview_; }
  void load_game_data();
  void save_game_data();
  void adjust_game_data();

  // The scale in use: the stored one, unless the display in use holds no window that large (see limit_scale).
  int get_scale();
  void set_scale(int percent);
  // The player's own choice as stored, within the settings' range, whatever the display allows.
  int get_stored_scale();
  // For this run: the largest scale whose window fits the display. A stored scale above it is used at this value
  // while the player file keeps its own, so that the same player gets the larger window on a larger screen.
  void limit_scale(int largest);
  // A design value at the player's scale, truncated: 670 at 150 % is 1005, 15 at 50 % is 7.
  int scale(double value);
  int get_volume();
  void set_volume(int percent);
  // Reading aloud: its own volume, its pace in percent of the normal one, and whether each widget is read as
  // the keys move the focus onto it.
  int get_speech_volume();
  void set_speech_volume(int percent);
  int get_speech_rate();
  void set_speech_rate(int percent);
  bool get_read_on_focus();
  void set_read_on_focus(bool on);
  // The avatar's file name in "res/avatars"; an old stored value with that folder in it reads without it.
  std::string get_avatar();
  void set_avatar(const std::string& file_name);
  bool get_final();
  void set_final(bool shown);
  int get_max_level();
  void set_max_level(int level);
  bool get_exam_passed();
  void set_exam_passed();

  // Room number -> book number -> one flag per task; callers may change it in place.
  nlohmann::ordered_json& get_books();
  void init_book(const std::string& room_nr, const std::string& book_nr, int task_count = 0);
  void set_task(const std::string& room_nr, const std::string& book_nr, int task_index);
  void reset_task(const std::string& room_nr, const std::string& book_nr, int task_index);
  // Whether every task of the book is solved; a book missing from the record widens the question to its
  // room, a missing room to all rooms. Once a player is loaded, records of books the world lacks (kept in the
  // file, untouched) count for nothing.
  bool has_all_tasks(const std::string& room_nr = "", const std::string& book_nr = "");

  nlohmann::ordered_json& get_room_keys();
  bool has_room_key(const std::string& room_nr);
  void set_room_key(const std::string& room_nr);

  void lock_book(const std::string& room_nr, const std::string& book_nr);
  void unlock_book(const std::string& room_nr, const std::string& book_nr);
  bool is_book_locked(const std::string& room_nr, const std::string& book_nr) const;

  // Removes the player's file, if any; the record in memory stays as it is.
  static void delete_game_data(const std::string& name);
  // The folder of the current world's players (created on demand): the per-user data folder for the shipped
  // world, a folder of its own under it for a world given on the command line.
  static std::filesystem::path players_folder();
  // Where the file of the player `name` lies in the players' folder (whether or not it exists).
  static std::filesystem::path player_file_path(const std::string& name);
  // Names refused: empty, "." and "..", with a NUL, "/" or "\", or too long for a file name with room for
  // the suffixes the store appends.
  static bool is_valid_player_name(const std::string& name);

  // Back to the state at program start: empty record, no player, no lock.
  void reset();

 private:
  nlohmann::ordered_json& member(std::string_view key);
  void store(std::string_view key, nlohmann::ordered_json value);
  nlohmann::ordered_json& book_tasks(const std::string& room_nr, const std::string& book_nr);
  void mark_task(const std::string& room_nr, const std::string& book_nr, int task_index, bool solved);
  void start_new_record();

  // Within one store operation that saves several times (loading a player), the saves are gathered into one
  // write at its end: the file on disk goes straight from the old record to the finished one.
  class SaveBatch;
  // The world's books as "room/book": those with a file at the last sync and those registered since; nothing
  // before the first sync.
  std::optional<std::set<std::string, std::less<>>> world_books_;
  int scale_limit_ = INT_MAX;
  bool preview_ = false;
  int batch_depth_ = 0;
  bool batch_dirty_ = false;
};

extern GameData gd;

}  // namespace store
