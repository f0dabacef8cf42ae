#include "store/game.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "const.hpp"
#include "engine/paths.hpp"
#include "content/catalogue.hpp"
#include "content/content.hpp"
#include "content/fault.hpp"
#include "content/json_source.hpp"
#include "store/json_file.hpp"
#include "store/notices.hpp"

namespace store {

GameData gd;

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr std::string_view PLAYER_SUFFIX = ".player";
// Leaves room below the usual 255-byte limit for ".broken.N" and the temporary file of a save.
constexpr std::size_t MAX_PLAYER_FILE_NAME = 200;

// Whether the learner has been told this run that saving fails: every later save tries again, but a box per move
// would stop the game.
bool save_failure_told = false;

// Every member the store knows, with its default; a member's JSON type is the one its default has.
const Json& member_defaults() {
  static const Json defaults = {
      {"scale", 100},
      {"avatar", std::string(content::DEFAULT_AVATAR)},
      {"books", Json::object()},
      {"room_keys", Json::object()},
      {"volume", 10},
      {"final", false},
      {"max_level", 0},
      {"exam_passed", false},
      {"speech_volume", 80},
      {"speech_rate", 100},
      {"read_on_focus", false},
  };
  return defaults;
}

bool fits_int(const Json& value) {
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
  if (!value.is_number_integer()) return false;
  const auto number = value.get<std::int64_t>();
  return number >= INT_MIN && number <= INT_MAX;
}

bool has_type_of(const Json& value, const Json& fallback) {
  // A parsed file holds non-negative whole numbers as unsigned, the defaults as signed.
  if (fallback.is_number_integer()) return fits_int(value);
  return value.type() == fallback.type();
}

// The players of a world other than the shipped one live in a folder of their own, so that playing it never
// mixes its books with another world's records of the same numbers.
constexpr std::string_view WORLDS_FOLDER = "Welten";

fs::path players_folder_of(fs::path data_folder) {
  if (!data_folder.has_filename()) data_folder = data_folder.parent_path();  // the platform's answer ends in "/"
  const auto world = content::world_name();
  return world ? data_folder / WORLDS_FOLDER / *world : data_folder;
}

// Asking for the data folder creates it, which costs a system call per path level. Loading and deleting ask
// every time; saves reuse the folder found for the same environment and world and create it again only when a
// write finds it gone.
fs::path data_folder(bool create) {
  static std::string known_for;
  static fs::path folder;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  const std::string environment = std::string(xdg ? xdg : "-") + '\n' + (home ? home : "-") + '\n' +
                                  content::world_dir().string();
  if (create || folder.empty() || environment != known_for) {
    folder = players_folder_of(engine::user_data_dir(std::string(APP_NAME)));
    std::error_code ec;
    fs::create_directories(folder, ec);
    known_for = environment;
  }
  return folder;
}

fs::path player_file(const std::string& name, bool create_folder = true) {
  return data_folder(create_folder) / (name + std::string(PLAYER_SUFFIX));
}

// A player file that cannot be read is evidence of lost progress: it is renamed, never overwritten.
void keep_broken_player_file(const fs::path& file, const std::string& error) {
  std::error_code ec;
  fs::path aside = file.string() + ".broken";
  for (int n = 1; fs::exists(aside, ec); ++n) aside = file.string() + ".broken." + std::to_string(n);
  fs::rename(file, aside, ec);
  if (ec) {
    std::cerr << file.string() << ": not a player file (" << error << ") and could not be renamed ("
              << ec.message() << "); starting a new player\n";
    post_notice("Dein Spielstand in \"" + file.filename().string() +
                "\" konnte nicht gelesen werden. Du beginnst von vorn.");
  } else {
    std::cerr << file.string() << ": not a player file (" << error << "); kept as " << aside.filename().string()
              << ", starting a new player\n";
    post_notice("Dein Spielstand konnte nicht gelesen werden. Die Datei ist als \"" + aside.filename().string() +
                "\" aufbewahrt; du beginnst von vorn.");
  }
}

// What the store needs of a book file: whether it exists and, when it lists tasks, how many. The folder is listed
// once and each file read once per sync, so a broken one is reported once; a record's book that names no file
// of the folder (odd keys of a hand-edited record included) costs no look at the disk.
class BookFiles {
 public:
  struct Entry {
    bool exists = false;
    std::optional<std::size_t> task_count;  // only when the file reads and its "Aufgaben" is a list
  };

  explicit BookFiles(fs::path folder) : folder_(std::move(folder)) {
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (content::book_of_file(name)) files_.emplace(name, std::nullopt);
    }
  }

  const Entry& find(const std::string& room_nr, const std::string& book_nr) {
    static const Entry missing;
    const auto file = files_.find(content::book_file(room_nr, book_nr));
    if (file == files_.end()) return missing;
    if (!file->second) file->second = read(folder_ / file->first);
    return *file->second;
  }

 private:
  static Entry read(const fs::path& file) {
    // A broken file, or one whose task list is misspelt or mistyped, still exists: its books stay in the record
    // and their flags stay as they are until the file can be read again, so a typing error in a book never costs
    // a learner the progress in it.
    const auto book = content::read_json_object(file);
    if (!book) return {true, std::nullopt};
    if (!content::has_task_list(*book, content::shown_name(file))) return {true, std::nullopt};
    return {true, book->at("Aufgaben").size()};
  }

  fs::path folder_;
  std::map<std::string, std::optional<Entry>, std::less<>> files_;  // listed names, read on first use
};

bool is_solved(const Json& task) { return task.is_boolean() && task.get<bool>(); }

// Anything but an array stands for a book without tasks, anything but an object for a room without books.
bool book_solved(const Json& tasks) {
  return !tasks.is_array() || std::all_of(tasks.begin(), tasks.end(), is_solved);
}

}  // namespace

class GameData::SaveBatch {
 public:
  explicit SaveBatch(GameData& store) : store_(store) { ++store_.batch_depth_; }
  ~SaveBatch() {
    if (--store_.batch_depth_ == 0 && store_.batch_dirty_) store_.save_game_data();
  }
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;

 private:
  GameData& store_;
};

void GameData::init_player(const std::string& name) {
  if (!is_valid_player_name(name)) throw InvalidPlayerName("not a usable player name: \"" + name + "\"");
  player_name = name;
  buch_lock.clear();
  preview_ = false;
  const SaveBatch one_write(*this);
  load_game_data();
}

void GameData::init_preview_player(const std::string& name) {
  player_name = name;
  buch_lock.clear();
  preview_ = true;
  start_new_record();
  adjust_game_data();
  for (int room = content::FIRST_NUMBER; room <= content::LAST_NUMBER; ++room) {
    get_room_keys()[content::two_digits(room)] = true;
  }
}

void GameData::load_game_data() {
  const SaveBatch one_write(*this);
  auto contents = is_valid_player_name(player_name) ? read_json_file(player_file(player_name)) : JsonFileContents{};
  if (contents.object) {
    game_data = std::move(*contents.object);
  } else {
    if (!contents.error.empty()) keep_broken_player_file(player_file(player_name), contents.error);
    start_new_record();
    save_game_data();
  }
  adjust_game_data();
}

void GameData::save_game_data() {
  if (preview_ || !is_valid_player_name(player_name)) return;  // a preview, or no player chosen yet
  if (batch_depth_ > 0) {
    batch_dirty_ = true;
    return;
  }
  batch_dirty_ = false;
  const std::string text = game_data.dump(2, ' ', true, Json::error_handler_t::replace) + '\n';
  if (write_file_atomically(player_file(player_name, false), text)) return;
  const fs::path file = player_file(player_name);  // the folder may have been removed since
  if (write_file_atomically(file, text)) return;
  std::cerr << file.string() << ": could not save the player's progress\n";
  if (save_failure_told) return;
  save_failure_told = true;
  post_notice("Dein Spielstand kann nicht gespeichert werden. Der Ordner \"" + file.parent_path().string() +
              "\" ist schreibgeschützt oder voll. Du kannst weiterspielen, aber dein Fortschritt geht verloren.");
}

void GameData::adjust_game_data() {
  const SaveBatch one_write(*this);
  Json& books = get_books();
  BookFiles files(content::folder_path(content::Folder::data));

  // Records of books that the world lacks stay exactly as they are: the book may come back, or the file may
  // belong to a world that shares this folder with an older version of the game.
  for (auto& room : books.items()) {
    if (!room.value().is_object()) continue;
    for (auto& book : room.value().items()) {
      const auto& file = files.find(room.key(), book.key());
      if (!file.exists) continue;
      Json& tasks = book.value();
      if (!tasks.is_array()) tasks = Json::array();
      if (file.task_count && tasks.size() > *file.task_count) {
        tasks.get_ref<Json::array_t&>().resize(*file.task_count);
      }
    }
  }
  save_game_data();

  world_books_.emplace();
  for (int room = content::FIRST_NUMBER; room <= content::LAST_NUMBER; ++room) {
    for (int book = content::FIRST_NUMBER; book <= content::LAST_NUMBER; ++book) {
      const std::string room_nr = content::two_digits(room), book_nr = content::two_digits(book);
      const auto& file = files.find(room_nr, book_nr);
      if (file.exists) world_books_->insert(room_nr + '/' + book_nr);
      if (file.task_count) init_book(room_nr, book_nr, static_cast<int>(*file.task_count));
    }
  }
}

// A hand-edited file may hold any number; outside the settings' range the window or the sounds would be
// unusable, so such a value reads as the nearest limit (the file keeps what it holds).
int GameData::get_scale() { return std::max(std::min(get_stored_scale(), scale_limit_), MIN_SCALE); }
void GameData::set_scale(int percent) { store("scale", percent); }
int GameData::get_stored_scale() { return std::clamp(member("scale").get<int>(), MIN_SCALE, MAX_SCALE); }
void GameData::limit_scale(int largest) { scale_limit_ = largest; }
int GameData::scale(double value) { return static_cast<int>(value * get_scale() / 100.0); }

int GameData::get_volume() { return std::clamp(member("volume").get<int>(), MIN_VOLUME, MAX_VOLUME); }
void GameData::set_volume(int percent) { store("volume", percent); }

int GameData::get_speech_volume() { return std::clamp(member("speech_volume").get<int>(), MIN_VOLUME, MAX_VOLUME); }
void GameData::set_speech_volume(int percent) { store("speech_volume", percent); }
int GameData::get_speech_rate() {
  return std::clamp(member("speech_rate").get<int>(), MIN_SPEECH_RATE, MAX_SPEECH_RATE);
}
void GameData::set_speech_rate(int percent) { store("speech_rate", percent); }
bool GameData::get_read_on_focus() { return member("read_on_focus").get<bool>(); }
void GameData::set_read_on_focus(bool on) { store("read_on_focus", on); }

std::string GameData::get_avatar() {
  auto avatar = member("avatar").get<std::string>();
  for (auto at = avatar.find(content::OLD_AVATAR_PREFIX); at != std::string::npos; at = avatar.find(content::OLD_AVATAR_PREFIX, at)) {
    avatar.erase(at, content::OLD_AVATAR_PREFIX.size());
  }
  return avatar;
}
void GameData::set_avatar(const std::string& file_name) { store("avatar", file_name); }

bool GameData::get_final() { return member("final").get<bool>(); }
void GameData::set_final(bool shown) { store("final", shown); }

int GameData::get_max_level() { return member("max_level").get<int>(); }
void GameData::set_max_level(int level) { store("max_level", level); }

bool GameData::get_exam_passed() { return member("exam_passed").get<bool>(); }
void GameData::set_exam_passed() { store("exam_passed", true); }

Json& GameData::get_books() { return member("books"); }

void GameData::init_book(const std::string& room_nr, const std::string& book_nr, int task_count) {
  // A book registered here has been read from the world, whatever the folder held when the player was loaded.
  if (world_books_) world_books_->insert(room_nr + '/' + book_nr);
  Json& tasks = book_tasks(room_nr, book_nr);
  while (static_cast<int>(tasks.size()) < task_count) tasks.push_back(false);
  save_game_data();
}

void GameData::set_task(const std::string& room_nr, const std::string& book_nr, int task_index) {
  mark_task(room_nr, book_nr, task_index, true);
}

void GameData::reset_task(const std::string& room_nr, const std::string& book_nr, int task_index) {
  mark_task(room_nr, book_nr, task_index, false);
}

bool GameData::has_all_tasks(const std::string& room_nr, const std::string& book_nr) {
  const Json& books = get_books();
  const auto counts = [this](const std::string& room, const std::string& book) {
    return !world_books_ || world_books_->contains(room + '/' + book);
  };
  const auto room_solved = [&](const std::string& room, const Json& record) {
    if (!record.is_object()) return true;
    return std::all_of(record.items().begin(), record.items().end(),
                       [&](const auto& book) { return !counts(room, book.key()) || book_solved(book.value()); });
  };
  const auto all_rooms_solved = [&] {
    return std::all_of(books.items().begin(), books.items().end(),
                       [&](const auto& room) { return room_solved(room.key(), room.value()); });
  };
  const auto room = books.find(room_nr);
  if (room == books.end()) return all_rooms_solved();
  const auto book = room->find(book_nr);
  return book != room->end() ? book_solved(*book) : room_solved(room_nr, *room);
}

Json& GameData::get_room_keys() { return member("room_keys"); }
bool GameData::has_room_key(const std::string& room_nr) { return get_room_keys().contains(room_nr); }
void GameData::set_room_key(const std::string& room_nr) {
  get_room_keys()[room_nr] = true;
  save_game_data();
}

void GameData::lock_book(const std::string& room_nr, const std::string& book_nr) { buch_lock = room_nr + book_nr; }

void GameData::unlock_book(const std::string& room_nr, const std::string& book_nr) {
  if (is_book_locked(room_nr, book_nr)) buch_lock.clear();
}

bool GameData::is_book_locked(const std::string& room_nr, const std::string& book_nr) const {
  return !buch_lock.empty() && buch_lock == room_nr + book_nr;
}

void GameData::delete_game_data(const std::string& name) {
  if (!is_valid_player_name(name)) return;
  std::error_code ec;
  fs::remove(player_file(name), ec);
}

fs::path GameData::players_folder() { return data_folder(true); }

fs::path GameData::player_file_path(const std::string& name) { return player_file(name); }


bool GameData::is_valid_player_name(const std::string& name) {
  constexpr std::string_view forbidden("\0/\\", 3);
  return !name.empty() && name != "." && name != ".." && name.find_first_of(forbidden) == std::string::npos &&
         name.size() + PLAYER_SUFFIX.size() <= MAX_PLAYER_FILE_NAME;
}

void GameData::reset() {
  batch_dirty_ = false;
  player_name.clear();
  game_data = Json::object();
  buch_lock.clear();
  world_books_.reset();
  scale_limit_ = INT_MAX;
  preview_ = false;
  save_failure_told = false;
}

Json& GameData::member(std::string_view key) {
  if (!game_data.is_object()) game_data = Json::object();
  const Json& fallback = member_defaults().at(std::string(key));
  Json& value = game_data[std::string(key)];
  if (!has_type_of(value, fallback)) value = fallback;
  return value;
}

void GameData::store(std::string_view key, Json value) {
  if (!game_data.is_object()) game_data = Json::object();
  game_data[std::string(key)] = std::move(value);
  save_game_data();
}

Json& GameData::book_tasks(const std::string& room_nr, const std::string& book_nr) {
  Json& room = get_books()[room_nr];
  if (!room.is_object()) room = Json::object();
  Json& tasks = room[book_nr];
  if (!tasks.is_array()) tasks = Json::array();
  return tasks;
}

void GameData::mark_task(const std::string& room_nr, const std::string& book_nr, int task_index, bool solved) {
  if (task_index < 0) return;  // no task has a negative index
  Json& tasks = book_tasks(room_nr, book_nr);
  while (static_cast<int>(tasks.size()) <= task_index) tasks.push_back(false);
  tasks[static_cast<std::size_t>(task_index)] = solved;
  save_game_data();
}

// A new player starts from the defaults, not from what the previous player left in the record. Members that
// were only read so far keep their place, so a player chosen straight after start-up gets its file laid out in
// the order its members were first read.
void GameData::start_new_record() {
  Json fresh = Json::object();
  if (game_data.is_object()) {
    for (const auto& entry : game_data.items()) {
      if (member_defaults().contains(entry.key())) fresh[entry.key()] = member_defaults().at(entry.key());
    }
  }
  fresh["books"] = Json::object();
  fresh["room_keys"] = Json::object();
  game_data = std::move(fresh);
}

}  // namespace store
