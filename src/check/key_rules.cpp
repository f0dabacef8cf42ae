/*
 * Checks the members of one JSON object against a list of key rules and reports each slip at its
 * line, with a German reason and fix. check_keys looks up each key with find_rule. For an unknown
 * key, kind_reading names another task kind that reads it; otherwise unknown_key_fix offers the
 * nearest known key by edit_distance. A known key whose value has the wrong shape (has_shape) gets
 * one fault, worded by words_for and value_kind. Only a value of the right shape goes on to
 * check_items, which reports the single items the reader would drop.
 */
#include "check/key_rules.hpp"

#include <algorithm>
#include <cctype>

using content::Json;
using content::Severity;

namespace check {

namespace {

// Two phrasings of a shape for a fault: how the reason names it, and an example for the fix.
struct ShapeWords {
  const char* name;
  const char* example;
};

// Each Shape maps to its wording in the switch; the empty pair after it is reached only by a value
// outside the enumerators.
ShapeWords words_for(Shape shape) {
  switch (shape) {
    case Shape::text:
      return {"ein Text in Anführungszeichen", "\"Der Stromkreis\""};
    case Shape::text_list:
      return {"eine Liste von Absätzen", "[\"Erster Absatz\", \"Zweiter Absatz\"]"};
    case Shape::whole_number:
      return {"eine ganze Zahl", "2"};
    case Shape::flag:
      return {"true oder false", "true"};
    case Shape::entries:
      return {"eine Liste von Einträgen", "[{\"Datei\": \"...\"}, {...}]"};
    case Shape::answers:
      return {"ein Objekt aus Schlüsseln und Texten", "{\"a\": \"5 Ohm\", \"b\": \"10 Ohm\"}"};
    case Shape::variables:
      return {"ein Objekt aus Namen und Wertelisten", "{\"U\": [1, 2, 3]}"};
    case Shape::words:
      return {"eine Liste von Wörtern", "[\"OHM\", \"VOLT\"]"};
  }
  return {"", ""};
}

// Names what a value actually is, for the reason of a fault. Whole numbers are tested before
// numbers in general, so 2 is called a whole number and only other numbers fall to "eine
// Kommazahl"; whatever matches no test ends as "null".
std::string value_kind(const Json& value) {
  if (value.is_object()) return "ein Objekt";
  if (value.is_array()) return "eine Liste";
  if (value.is_string()) return "ein Text";
  if (value.is_boolean()) return "ein Wahrheitswert";
  if (value.is_number_integer()) return "eine ganze Zahl";
  if (value.is_number()) return "eine Kommazahl";
  return "null";
}

// Items of a list or object that the reader leaves out although the container has the right shape.
void check_items(const JsonSource& source, const Pointer& at, std::string_view key, const Json& value, Shape shape) {
  const auto item_fault = [&](const Pointer& item_at, const std::string& reason, const std::string& fix) {
    report_at(source, item_at, Severity::error, std::string(key), reason, fix);
  };
  std::size_t index = 0;
  for (auto item = value.begin(); item != value.end(); ++item, ++index) {
    // The pointer step counts from 0 while the reason counts from 1, so the third item has step 2
    // and is called "Eintrag 3".
    const std::string number = std::to_string(index + 1);
    // List shapes point at the item by its position, and object shapes (answers, variables) by its
    // key. Text, whole_number and flag match no branch, so values of those shapes report nothing
    // here.
    if ((shape == Shape::text_list || shape == Shape::words) && !item->is_string()) {
      item_fault(at / index, "Eintrag " + number + " ist " + value_kind(*item) + ", kein Text, und wird weggelassen",
                 "Setze ihn in Anführungszeichen");
    } else if (shape == Shape::entries && !item->is_object()) {
      item_fault(at / index, "Eintrag " + number + " ist " + value_kind(*item) + " statt {...} und wird übergangen",
                 "Schreibe jeden Eintrag als Objekt in geschweiften Klammern");
    } else if (shape == Shape::answers && !item->is_string()) {
      item_fault(
          at / item.key(),
          "die Antwort \"" + item.key() + "\" ist " + value_kind(*item) + ", kein Text, und wird nicht angeboten",
          "Setze die Antwort in Anführungszeichen");
    } else if (shape == Shape::variables && !item->is_array()) {
      item_fault(at / item.key(), "die Variable \"" + item.key() + "\" hat keine Liste von Werten",
                 "Schreibe ihre Werte in eckige Klammern, z. B. [1, 2, 3]");
    }
  }
}

// True when the value is of the kind the shape names; the items inside lists and objects are left
// to check_items.
bool has_shape(const Json& value, Shape shape) {
  switch (shape) {
    case Shape::text:
      return value.is_string();
    case Shape::text_list:
    case Shape::words:
    case Shape::entries:
      return value.is_array();
    case Shape::whole_number:
      return value.is_number_integer();
    case Shape::flag:
      return value.is_boolean();
    case Shape::answers:
    case Shape::variables:
      return value.is_object();
  }
  return false;
}

// Linear search for the first rule with exactly this key; the result points into `rules` and is
// valid only as long as `rules` is.
const KeyRule* find_rule(const KeyRules& rules, std::string_view key) {
  const auto found = std::find_if(rules.begin(), rules.end(), [&](const KeyRule& rule) { return rule.key == key; });
  return found == rules.end() ? nullptr : &*found;
}

std::string unknown_key_fix(const KeyRules& rules, std::string_view key) {
  std::vector<std::string_view> names;
  std::string_view nearest;
  // best starts at npos, so the first rule always becomes the nearest.
  std::size_t best = std::string_view::npos;
  for (const KeyRule& rule : rules) {
    names.push_back(rule.key);
    const std::size_t distance = edit_distance(key, rule.key);
    if (distance < best) {
      best = distance;
      nearest = rule.key;
    }
  }
  // Without any rules there is no name to suggest.
  if (names.empty()) return "Hier liest das Spiel keine weiteren Schlüssel; lösche ihn";
  const std::string allowed = "erlaubt sind " + quoted_list(names);
  // Close enough to be a slip of the pen: a third of the longer word at most, and always a letter or two.
  const bool near = best <= std::max<std::size_t>(2, std::max(key.size(), nearest.size()) / 3);
  // E.g. "Fragee" against "Frage": distance 1, limit max(2, 6 / 3) = 2, so "Frage" is offered.
  // "xyz" against "Art": distance 3, limit max(2, 3 / 3) = 2, so only the allowed keys are listed.
  return near ? "Meinst du \"" + std::string(nearest) + "\"? (" + allowed + ")"
              : "Lösche ihn oder benenne ihn um; " + allowed;
}

// Gives the Art of the first task kind whose rules know the key, or an empty string when none
// does. check_keys asks this only for task entries.
std::string kind_reading(std::string_view key) {
  for (const TaskKind& kind : task_kinds()) {
    if (find_rule(kind.keys, key)) return std::string(kind.art);
  }
  return {};
}

}  // namespace

// Quotes the Art of each task kind in the order task_kinds() gives them.
std::string task_kind_list() {
  std::vector<std::string_view> names;
  for (const TaskKind& kind : task_kinds()) names.push_back(kind.art);
  return quoted_list(names);
}

void check_keys(const JsonSource& source, const Pointer& at, const Json& object, const KeyRules& rules,
                std::string_view what, bool task_entry) {
  // A value that is not an object has no keys to check and is passed over without a fault.
  if (!object.is_object()) return;
  for (const auto& [key, value] : object.items()) {
    const KeyRule* rule = find_rule(rules, key);
    if (!rule) {
      // A key that another task kind reads is reported as belonging there, without a spelling
      // suggestion.
      const std::string other_kind = task_entry ? kind_reading(key) : std::string();
      if (!other_kind.empty()) {
        report_at(source, at / key, Severity::error, key,
                  "gehört zu Aufgaben der Art \"" + other_kind + "\" und wird " + std::string(what) + " nicht gelesen",
                  "Lösche ihn oder prüfe \"Art\"");
      } else {
        report_at(source, at / key, Severity::error, key,
                  "unbekannter Schlüssel " + std::string(what) + "; das Spiel liest ihn nicht",
                  unknown_key_fix(rules, key));
      }
      continue;
    }
    const ShapeWords expected = words_for(rule->shape);
    // A value of the wrong shape gets one fault, and its items are not looked at.
    if (!has_shape(value, rule->shape)) {
      std::string fix = std::string("Beispiel: ") + expected.example;
      // A single string where paragraphs are expected gets a fix that shows the brackets instead
      // of the general example.
      if (rule->shape == Shape::text_list && value.is_string()) fix = "Setze den Text in eckige Klammern: [\"...\"]";
      report_at(source, at / key, Severity::error, key,
                std::string("muss ") + expected.name + " sein, ist aber " + value_kind(value) +
                    "; so wird der Wert nicht gelesen",
                fix);
      continue;
    }
    check_items(source, at / key, key, value, rule->shape);
  }
}

// Levenshtein distance kept in one row: row[j] holds the distance from the first i bytes of a to
// the first j bytes of b. diagonal keeps the previous row's row[j - 1] before it is overwritten.
std::size_t edit_distance(std::string_view a, std::string_view b) {
  // Case is folded byte by byte, so "Art" and "art" are 0 apart.
  const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      const std::size_t change = lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1;
      // Takes the cheapest of deletion, insertion or substitution; a matching byte costs nothing
      // on the diagonal.
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + change});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::string quoted_list(std::span<const std::string_view> items) {
  std::string list;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // " und " goes between the last two items and ", " between earlier ones. One item stands
    // alone, and no items give an empty string.
    if (i > 0) list += i + 1 == items.size() ? " und " : ", ";
    list += '"';
    list += items[i];
    list += '"';
  }
  return list;
}

}  // namespace check
