/*
 * Tests the store functions that keep answer statistics in a record's game data, addressed by two
 * string keys and a task index. record_answer counts wrong answers until the task is solved and
 * dates every answer. task_attempts reads those statistics back. Values of the wrong type read as
 * absent and are overwritten by the next answer. record_play and last_played keep the day of play,
 * and iso_date and today format local dates as YYYY-MM-DD.
 */
#include "store/task_attempts.hpp"

#include <gtest/gtest.h>

#include <ctime>
#include <regex>

using store::record_answer;
using store::task_attempts;
using store::TaskAttempts;
using Json = nlohmann::ordered_json;

namespace {

// Checks only the shape of four, two and two digits, not whether month or day are valid.
bool is_iso_day(const std::string& text) { return std::regex_match(text, std::regex(R"(\d{4}-\d{2}-\d{2})")); }

// A record without a player: nothing is written, and the operations act on the record alone.
TEST(TaskAttempts, WrongAnswersCountOnlyUntilTheTaskIsSolvedWhileEveryAnswerDatesIt) {
  store::GameData record;
  record.game_data = Json::parse(R"({"books": {"01": {"02": [false, false]}}, "eigenes": [1, 2]})");
  record_answer(record, "01", "02", 1, false, "2026-01-05");
  record_answer(record, "01", "02", 1, false, "2026-01-06");
  record_answer(record, "01", "02", 1, true, "2026-01-07");
  // Trace: two wrong answers give 2; the right answer on 01-07 keeps 2; after set_task the wrong
  // answer on 01-09 only moves the date, so the pair stays at 2.
  record.set_task("01", "02", 1);
  record_answer(record, "01", "02", 1, false, "2026-01-09");  // a solved task tried again

  EXPECT_EQ(task_attempts(record.game_data, "01", "02", 1), (TaskAttempts{2, "2026-01-09"}));
  EXPECT_EQ(task_attempts(record.game_data, "01", "02", 0), std::nullopt) << "never answered";
  // The same keys swapped: lookups need the exact pair in order.
  EXPECT_EQ(task_attempts(record.game_data, "02", "01", 0), std::nullopt);
  record_answer(record, "02", "01", 0, true, "2026-01-10");
  EXPECT_EQ(task_attempts(record.game_data, "02", "01", 0), (TaskAttempts{0, "2026-01-10"}))
      << "right at once is no wrong answer";

  // Only set_task changed a flag, the second one; the array keeps its two entries.
  EXPECT_EQ(record.game_data["books"].dump(), R"({"01":{"02":[false,true]}})") << "the flags keep their shape";
  EXPECT_EQ(record.game_data["eigenes"], Json::parse("[1, 2]")) << "what the store does not know stays";
}

TEST(TaskAttempts, HandEditedValuesReadAsNoneAndAreRepairedByTheNextAnswer) {
  store::GameData record;
  // Each stored value has the wrong type or range: a word as count, a bare number, a negative
  // count, and last_played as a number instead of text.
  record.game_data = Json::parse(R"({"task_attempts": {"01": {"01": [{"wrong": "zwei"}, 5, {"wrong": -1}]}},
                                     "last_played": 20260101})");
  // Index 3 lies past the array and -1 is negative; both read as absent, like the broken entries.
  for (int task : {0, 1, 2, 3, -1}) EXPECT_EQ(task_attempts(record.game_data, "01", "01", task), std::nullopt) << task;
  EXPECT_EQ(store::last_played(record.game_data), "");
  // Index 1 held the bare number 5; one wrong answer replaces it, so it reads {1, "2026-02-01"}.
  record_answer(record, "01", "01", 1, false, "2026-02-01");
  EXPECT_EQ(task_attempts(record.game_data, "01", "01", 1), (TaskAttempts{1, "2026-02-01"}));
  store::record_play(record, "2026-02-01");
  EXPECT_EQ(store::last_played(record.game_data), "2026-02-01");
}

TEST(TaskAttempts, DaysAreWrittenAsIsoDatesOfLocalTime) {
  std::tm noon{};
  noon.tm_year = 2026 - 1900;
  noon.tm_mon = 2;  // March
  noon.tm_mday = 4;
  noon.tm_hour = 12;
  // tm_isdst = -1 lets mktime decide daylight saving itself, and noon keeps a one-hour shift from
  // moving the date to another day.
  noon.tm_isdst = -1;
  EXPECT_EQ(store::iso_date(std::mktime(&noon)), "2026-03-04");
  // today depends on the clock, so only its shape is checked.
  EXPECT_TRUE(is_iso_day(store::today())) << store::today();
}

}  // namespace
