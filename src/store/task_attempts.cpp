/*
 * Keeps per-task wrong-answer counts, answer days and the day of the last game in the player
 * record under keys of their own, and reads them back. The writers reshape any ill-typed member,
 * read the solved flags before touching the record, and save after each change. The readers take a
 * const record and insert nothing.
 */
#include "store/task_attempts.hpp"

#include <algorithm>
#include <array>
#include <chrono>

namespace store {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* WRONG = "wrong";
constexpr const char* LAST = "last";
// Far beyond any real count; keeps a hand-edited number within an int.
constexpr long long MAX_COUNT = 1'000'000;

// The member `key` of `parent` as an object, replacing whatever else a hand-edited file put there.
Json& object_member(Json& parent, const std::string& key) {
  // operator[] adds a null member when the key is missing, and the check then turns it into an
  // empty object.
  Json& member = parent[key];
  if (!member.is_object()) member = Json::object();
  return member;
}

// A lookup that inserts nothing, so it works on a const record; a parent that is not an object
// holds nothing.
const Json* find_member(const Json& parent, const std::string& key) {
  if (!parent.is_object()) return nullptr;
  const auto found = parent.find(key);
  return found == parent.end() ? nullptr : &*found;
}

bool solved(GameData& data, const std::string& room_nr, const std::string& book_nr, std::size_t task_index) {
  const Json* room = find_member(data.get_books(), room_nr);
  const Json* tasks = room ? find_member(*room, book_nr) : nullptr;
  // A missing room, book or flag, a book that is not an array, or an index past its end all read
  // as unsolved.
  if (tasks == nullptr || !tasks->is_array() || task_index >= tasks->size()) return false;
  const Json& flag = (*tasks)[task_index];
  return flag.is_boolean() && flag.get<bool>();
}

}  // namespace

std::string iso_date(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  std::array<char, 16> text{};
  const std::size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%d", &local);
  return std::string(text.data(), length);
}

std::string today() { return iso_date(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now())); }

void record_answer(GameData& data, const std::string& room_nr, const std::string& book_nr, int task_index, bool right,
                   const std::string& date) {
  // A negative index names no task, so nothing is recorded or saved.
  if (task_index < 0) return;
  const auto index = static_cast<std::size_t>(task_index);
  if (!data.game_data.is_object()) data.game_data = Json::object();
  // Asked first: reading the flags may add "books" to the record, which moves the record's other members.
  const bool counts = !right && !solved(data, room_nr, book_nr, index);
  Json& book = object_member(object_member(data.game_data, std::string(ATTEMPTS_KEY)), room_nr)[book_nr];
  if (!book.is_array()) book = Json::array();
  while (book.size() <= index) book.push_back(Json::object());
  Json& task = book[index];
  if (!task.is_object()) task = Json::object();
  // A hand-edited count that is no count starts again from nothing.
  const Json* before = find_member(task, WRONG);
  const long long count =
      before && before->is_number_integer() ? std::clamp(before->get<long long>(), 0LL, MAX_COUNT) : 0;
  // A right answer keeps the count but still writes it back clamped. A wrong answer to an unsolved
  // task turns a stored 2 into 3, and turns a stored -4 into 0 and then 1.
  task[WRONG] = counts ? std::min(count + 1, MAX_COUNT) : count;
  task[LAST] = date;
  data.save_game_data();
}

void record_play(GameData& data, const std::string& date) {
  if (!data.game_data.is_object()) data.game_data = Json::object();
  data.game_data[std::string(LAST_PLAYED_KEY)] = date;
  data.save_game_data();
}

std::optional<TaskAttempts> task_attempts(const Json& record, const std::string& room_nr, const std::string& book_nr,
                                          int task_index) {
  const Json* attempts = find_member(record, std::string(ATTEMPTS_KEY));
  const Json* room = attempts ? find_member(*attempts, room_nr) : nullptr;
  const Json* book = room ? find_member(*room, book_nr) : nullptr;
  if (book == nullptr || !book->is_array() || task_index < 0 || static_cast<std::size_t>(task_index) >= book->size())
    return std::nullopt;
  const Json& task = (*book)[static_cast<std::size_t>(task_index)];
  const Json* wrong = find_member(task, WRONG);
  // A negative or non-integer count reads as never answered, while record_answer would restart it
  // at 0.
  if (wrong == nullptr || !wrong->is_number_integer() || wrong->get<long long>() < 0) return std::nullopt;
  const Json* last = find_member(task, LAST);
  return TaskAttempts{static_cast<int>(std::min(wrong->get<long long>(), MAX_COUNT)),
                      last && last->is_string() ? last->get<std::string>() : ""};
}

std::string last_played(const Json& record) {
  const Json* date = find_member(record, std::string(LAST_PLAYED_KEY));
  return date && date->is_string() ? date->get<std::string>() : "";
}

}  // namespace store
