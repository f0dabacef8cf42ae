#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check/json_source.hpp"
#include "content/content_rules.hpp"

// Holding a content object to the keys and shapes of the content rules, with a fix for each slip.
namespace check {

using content::rules::audio_keys;
using content::rules::book_keys;
using content::rules::card_keys;
using content::rules::image_keys;
using content::rules::KeyRule;
using content::rules::page_keys;
using content::rules::question_keys;
using content::rules::quiz_keys;
using content::rules::KeyRules;
using content::rules::Shape;
using content::rules::TaskKind;
using content::rules::find_task_kind;
using content::rules::task_kinds;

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
std::string quoted_list(std::span<const std::string_view> items);

}  // namespace check
