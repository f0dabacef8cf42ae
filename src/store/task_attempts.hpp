#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "store/game.hpp"

// What the teacher's report needs beyond the solved flags: per task, how many wrong answers came before the right
// one and the day of the last answer, and per player the day of the last game. They live under keys of their own
// beside "books", so that "books" keeps its shape and an older player file simply lacks them.
namespace store {

// room number -> book number -> one object per task, {"wrong": count, "last": date}; {} for a task never answered.
inline constexpr std::string_view ATTEMPTS_KEY = "task_attempts";
inline constexpr std::string_view LAST_PLAYED_KEY = "last_played";

// A day as the player file holds it: ISO 8601 in local time, "2026-12-17".
std::string iso_date(std::time_t moment);
std::string today();

struct TaskAttempts {
  int wrong = 0;
  std::string last;  // the day of the last answer, "" when the record lacks it

  bool operator==(const TaskAttempts&) const = default;
};

// Notes one judged answer to a task of a book. A wrong answer counts only while the task is not solved, so the
// count stays the number of wrong answers before the right one. Saves.
void record_answer(GameData& data, const std::string& room_nr, const std::string& book_nr, int task_index, bool right,
                   const std::string& date);
// Notes that the player started a game on that day. Saves.
void record_play(GameData& data, const std::string& date);

// What a player record holds for a task; nothing for a task never answered (or a record from before the count).
std::optional<TaskAttempts> task_attempts(const nlohmann::ordered_json& record, const std::string& room_nr,
                                          const std::string& book_nr, int task_index);
// The day of the player's last game, "" when the record does not say.
std::string last_played(const nlohmann::ordered_json& record);

}  // namespace store
