#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check/json_source.hpp"

// Which keys each kind of content object has and what their values look like, as the readers read them.
namespace check {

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
// The kinds as the fix of a fault lists them: "Frage", "Memory", ...
std::string task_kind_list();

// Reports every key of `object` that `rules` does not know, with the nearest known key, and every value whose
// shape is not the one its key needs (such a value is read as if the key were missing). `what` names the
// object in the reason, e.g. "in einer Aufgabe der Art \"Frage\""; in a task entry a key of another kind is
// named as such.
void check_keys(const JsonSource& source, const Pointer& at, const content::Json& object, const KeyRules& rules,
                std::string_view what, bool task_entry = false);

// Edit distance of two texts, counting UTF-8 bytes, letter case ignored.
std::size_t edit_distance(std::string_view a, std::string_view b);

// "a", "b" and "c" -> "\"a\", \"b\" und \"c\"".
std::string quoted_list(const std::vector<std::string_view>& items);

}  // namespace check
