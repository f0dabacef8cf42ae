#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "content/fault.hpp"

// The rules of the content files, stated once: which keys each kind of object has and what their values look
// like, the kinds of task and question, and the counts and limits the tasks are built for. The game's tasks, the
// check and the JSON Schemas in docs/schemas follow this table (a test holds the schemas to it).
namespace content::rules {

enum class Shape {
  text,          // "..."
  text_list,     // ["...", "..."]: paragraphs of markup
  whole_number,  // 3
  flag,          // true or false
  entries,       // [{...}, {...}]
  answers,       // {"a": "...", "b": "..."}
  variables,     // {"U": [1, 2], "R": [10]}
  words,         // ["...", "..."]
};

struct KeyRule {
  std::string_view key;
  Shape shape;
};
using KeyRules = std::vector<KeyRule>;

// Content objects by kind.
const KeyRules& book_keys();
const KeyRules& quiz_keys();
const KeyRules& page_keys();
const KeyRules& audio_keys();
const KeyRules& image_keys();
const KeyRules& card_keys();
const KeyRules& question_keys();

// The kinds of task by their "Art", each with every key it reads (the common ones included).
struct TaskKind {
  std::string_view art;
  KeyRules keys;
};
std::span<const TaskKind> task_kinds();
const TaskKind* find_task_kind(std::string_view art);

// The types of a question ("Typ" of an "Art" "Frage").
inline constexpr std::array<std::string_view, 3> QUESTION_TYPES = {"Multi", "Zahl", "Text"};
bool is_question_type(std::string_view type);

// A "Multi" question has a place for this many answers.
inline constexpr std::size_t MAX_ANSWERS = 4;
// The button of one answer, in design pixels: an answer's text must fit it at the standard font size.
inline constexpr int ANSWER_BUTTON_WIDTH = 390;
inline constexpr int ANSWER_BUTTON_HEIGHT = 30;
// A memory deals 4 x 4 cards, a puzzle 3 x 3.
inline constexpr std::size_t MEMORY_CARDS = 16;
inline constexpr std::size_t PUZZLE_CARDS = 9;
// The word search's grid: cells per side when "Raster" is missing, and the largest side it builds.
inline constexpr long long DEFAULT_RASTER = 20;
inline constexpr long long MAX_RASTER = 30;
// The side a word search is built with for the "Raster" asked for, and the warning for one outside the limits
// (nothing when it lies within).
long long raster_side(long long wanted);
std::optional<Fault> raster_fault(long long wanted);

// The tags of the styled text; a variable of the same name would never be shown.
inline constexpr std::array<std::string_view, 7> MARKUP_TAGS = {"player", "h1", "h2", "b", "i", "np", "center"};
bool is_markup_tag(std::string_view name);

}  // namespace content::rules
