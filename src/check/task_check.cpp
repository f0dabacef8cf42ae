/*
 * Checks the task list of a book or quiz file entry by entry: check_tasks walks "Aufgaben", sets
 * the task number as the place for faults, and hands each object to check_entry. check_entry finds
 * the entry's kind, checks its keys and passes on to the checker of that kind. Each checker gets
 * one TaskSpot, which bundles the world's files, the source, the entry's JSON pointer and the
 * entry itself, and reports through its say. Faults point at the key they concern when the entry
 * has it, and at the entry itself when the key is absent. Memory and Simon tasks are noted in the
 * ContentIndex so the world check can require their files.
 */
#include "check/task_check.hpp"

#include <algorithm>
#include <map>
#include <set>

#include "check/formula_check.hpp"
#include "check/key_rules.hpp"
#include "check/media_check.hpp"
#include "const.hpp"
#include "content/content_rules.hpp"
#include "content/fault.hpp"
#include "widgets/flat_button.hpp"

using content::Folder;
using content::Json;
using content::Severity;

namespace check {

namespace {

using content::rules::DEFAULT_RASTER;
using content::rules::MAX_ANSWERS;
using content::rules::MAX_RASTER;
using content::rules::MEMORY_CARDS;
using content::rules::PUZZLE_CARDS;
using content::rules::QUESTION_TYPES;

// Everything a kind's checker needs about one task entry, built as a temporary in check_tasks; the
// references point at data that outlives the checks.
struct TaskSpot {
  const WorldFiles& files;
  const JsonSource& source;
  Pointer at;
  const Json& entry;

  // Reports through report_at with this task's source, so every fault names the task's file;
  // `where` may point deeper into the entry than `at`.
  void say(Severity severity, const Pointer& where, std::string key, std::string reason, std::string fix) const {
    report_at(source, where, severity, std::move(key), std::move(reason), std::move(fix));
  }
};

// Picks the allowed value with the smallest edit distance, keeping the first one on a tie. It
// suggests that value only when it is close enough: at most 2 edits, or a third of the value's
// length for longer values, so a 12-character value may be 4 edits off. With no allowed values,
// best stays npos and the result is empty.
std::string nearest_of(std::string_view value, std::span<const std::string_view> allowed) {
  std::string_view nearest;
  std::size_t best = std::string_view::npos;
  for (const std::string_view candidate : allowed) {
    const std::size_t distance = edit_distance(value, candidate);
    if (distance < best) {
      best = distance;
      nearest = candidate;
    }
  }
  const bool near = best <= std::max<std::size_t>(2, value.size() / 3);
  return near ? "Meinst du \"" + std::string(nearest) + "\"? " : std::string();
}

// Multi needs answers to click and a "Richtig" that names one of their keys. An empty or absent
// "Antworten" ends the check early, since no key could be right. Too many answers is reported, but
// the answers are still checked one by one.
void check_multi(const TaskSpot& task) {
  const Json& answers = content::object(task.entry, "Antworten");
  const Pointer at = task.at / "Antworten";
  if (answers.empty()) {
    task.say(Severity::error, task.entry.contains("Antworten") ? at : task.at, "Antworten",
             "eine Frage vom Typ \"Multi\" ohne Antworten bietet nichts zum Anklicken",
             "Ergänze \"Antworten\", z. B. {\"a\": \"...\", \"b\": \"...\"}");
    return;
  }
  if (answers.size() > MAX_ANSWERS) {
    task.say(Severity::error, at, "Antworten",
             std::to_string(answers.size()) + " Antworten, aber nur " + std::to_string(MAX_ANSWERS) +
                 " Plätze; die übrigen liegen übereinander auf dem ersten",
             "Gib höchstens " + std::to_string(MAX_ANSWERS) + " Antworten");
  }
  std::map<std::string, std::string> texts;  // answer text -> its key
  for (const auto& [key, text] : answers.items()) {
    // Non-string answers are skipped, so neither their fit nor their text is checked.
    if (!text.is_string()) continue;
    if (!widgets::FlatButton::label_fits(text.get<std::string>(), content::rules::ANSWER_BUTTON_WIDTH,
                                         content::rules::ANSWER_BUTTON_HEIGHT, FONT_SIZE)) {
      task.say(Severity::warning, at / key, "Antworten",
               "die Antwort ist zu lang für ihren Knopf; bei 100 % wird sie kleiner geschrieben oder ragt über "
               "seinen Rand",
               "Kürze die Antwort, bis sie in eine Zeile des Knopfs passt");
    }
    // emplace keeps the first key for a text, so a second answer with the same text is reported
    // together with the key that had it first.
    if (const auto [first, added] = texts.emplace(text.get<std::string>(), key); !added) {
      task.say(Severity::error, at / key, "Antworten",
               "die Antworten \"" + first->second + "\" und \"" + key +
                   "\" haben denselben Text; ein Klick "
                   "erkennt die Antwort an ihrem Text",
               "Gib jeder Antwort einen eigenen Text");
    }
  }
  // The right answer is matched against the answer keys, not their texts; on a mismatch the fault
  // lists every key as a choice.
  const std::string right = content::text(task.entry, "Richtig");
  if (!answers.contains(right)) {
    std::vector<std::string_view> keys;
    for (const auto& item : answers.items()) keys.push_back(item.key());
    task.say(Severity::error, task.entry.contains("Richtig") ? task.at / "Richtig" : task.at, "Richtig",
             right.empty() ? "es fehlt, welche Antwort richtig ist"
                           : "\"" + right + "\" ist keine der Antworten; so ist keine Antwort richtig",
             "Schreibe den Schlüssel der richtigen Antwort: " + quoted_list(keys));
  }
}

// An unknown or missing "Typ" is reported, yet the checks go on. Only the exact types "Multi",
// "Text" and "Zahl" trigger their extra checks, so a misspelled type skips them.
void check_frage(const TaskSpot& task) {
  const std::string type = content::text(task.entry, "Typ");
  if (!task.entry.contains("Typ") || !content::rules::is_question_type(type)) {
    task.say(Severity::error, task.entry.contains("Typ") ? task.at / "Typ" : task.at, "Typ",
             (task.entry.contains("Typ") ? "\"" + type + "\" ist kein bekannter Typ" : std::string("fehlt")) +
                 "; die Frage bietet so keine Möglichkeit zu antworten",
             nearest_of(type, QUESTION_TYPES) + "Erlaubt sind " + quoted_list(QUESTION_TYPES));
  }
  if (type == "Multi") check_multi(task);
  if (type == "Text" && content::text(task.entry, "Richtig").empty()) {
    task.say(Severity::error, task.entry.contains("Richtig") ? task.at / "Richtig" : task.at, "Richtig",
             "die richtige Antwort fehlt; so ist keine Eingabe richtig", "Schreibe die erwartete Antwort");
  }
  // Only a negative count of decimal places is a fault; the init-statement keeps `places` to this
  // check.
  if (const long long places = content::integer(task.entry, "Nachkommastellen"); places < 0) {
    task.say(Severity::error, task.at / "Nachkommastellen", "Nachkommastellen",
             std::to_string(places) +
                 " Stellen gibt es nicht; eine negative Zahl rundet vor dem Komma (-1 auf Zehner) und nimmt so "
                 "auch falsche Antworten als richtig",
             "Schreibe 0 für ganze Zahlen oder die Zahl der Stellen nach dem Komma, z. B. 2");
  }
  // Variables and formula are checked for every question; the flag tells the formula check that
  // the type is "Zahl".
  check_variables_and_formula(task.source, task.at, task.entry, type == "Zahl");
}

// The cards of a memory or puzzle; returns their keys.
std::vector<std::string> check_cards(const TaskSpot& task, std::size_t wanted, const std::string& layout) {
  const Json& cards = content::array(task.entry, "Karten");
  const Pointer at = task.at / "Karten";
  // A wrong count is reported, but every card is still checked and the keys of all object cards
  // are returned, so the callers' checks see what is there.
  if (cards.size() != wanted) {
    task.say(Severity::error, task.entry.contains("Karten") ? at : task.at, "Karten",
             std::to_string(cards.size()) + " Karten; das Spiel legt genau " + std::to_string(wanted) + " aus (" +
                 layout + ") und ist mit anderen nicht lösbar",
             "Gib genau " + std::to_string(wanted) + " Karten an");
  }
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // Non-object cards add no key, so the Memory counts and the Puzzle lookup ignore them.
    if (!cards[i].is_object()) continue;
    // Cards are numbered from 1 in faults, so index 0 is "Karte 1".
    const std::string what = "Karte " + std::to_string(i + 1);
    check_keys(task.source, at / i, cards[i], card_keys(), "in einer Karte");
    check_named_file(task.files, task.source, cards[i].contains("Bild") ? at / i / "Bild" : at / i, "Bild",
                     Folder::images, content::text(cards[i], "Bild"), what);
    keys.push_back(content::text(cards[i], "Key"));
  }
  return keys;
}

// Counts each key over the cards and reports every key with an odd count. The map iterates in key
// order, so the faults come sorted by key. For example, keys A, A, A, B, B give A three cards,
// which cannot all form pairs.
void check_memory(const TaskSpot& task) {
  std::map<std::string, int> counts;
  for (const std::string& key : check_cards(task, MEMORY_CARDS, "4 x 4")) ++counts[key];
  for (const auto& [key, count] : counts) {
    if (count % 2 != 0) {
      task.say(Severity::error, task.at / "Karten", "Karten",
               "der Key \"" + key + "\" steht auf " + std::to_string(count) +
                   " Karten; eine Karte bleibt ohne Partner, das Memory wird nie fertig",
               "Jeder Key gehört auf zwei (oder vier ...) Karten");
    }
  }
}

// Each question's "Key" must match some card's key, because the question is answered by that card.
// The puzzle picture is checked only when the entry names one. An empty question list is reported
// and leaves nothing to loop over.
void check_puzzle(const TaskSpot& task) {
  const std::vector<std::string> keys = check_cards(task, PUZZLE_CARDS, "3 x 3");
  if (task.entry.contains("Bild")) {
    check_named_file(task.files, task.source, task.at / "Bild", "Bild", Folder::images,
                     content::text(task.entry, "Bild"), "");
  }
  const Json& questions = content::array(task.entry, "Fragen");
  if (questions.empty()) {
    task.say(Severity::error, task.entry.contains("Fragen") ? task.at / "Fragen" : task.at, "Fragen",
             "ein Puzzle ohne Fragen lässt sich nicht lösen", "Gib mindestens eine Frage mit \"Text\" und \"Key\" an");
  }
  for (std::size_t i = 0; i < questions.size(); ++i) {
    if (!questions[i].is_object()) continue;
    const Pointer at = task.at / "Fragen" / i;
    check_keys(task.source, at, questions[i], question_keys(), "in einer Frage des Puzzles");
    const std::string key = content::text(questions[i], "Key");
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      task.say(Severity::error, questions[i].contains("Key") ? at / "Key" : at, "Key",
               "Frage " + std::to_string(i + 1) + ": keine Karte hat den Key \"" + key +
                   "\"; die Frage lässt sich nicht beantworten",
               "Schreibe den Key der Karte, die die Frage beantwortet");
    }
  }
}

// Counts UTF-8 code points by skipping continuation bytes, those of the form 10xxxxxx, so "ÖHM" (4
// bytes) counts 3 letters.
int letter_count(const std::string& word) {
  return static_cast<int>(
      std::count_if(word.begin(), word.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Raster faults are reported, but the check goes on with the given value. Each word falls into
// exactly one case, tried in order: empty, single letter, too long, repeated, or accepted. Only
// accepted words grow the side and the letter total. A repeat is caught only after it has passed
// the length checks, and it is compared byte for byte.
void check_wortsuche(const TaskSpot& task) {
  const long long wanted = content::integer(task.entry, "Raster", DEFAULT_RASTER);
  if (const auto fault = content::rules::raster_fault(wanted)) {
    task.say(fault->severity, task.at / "Raster", fault->key, fault->reason, fault->fix);
  }
  const Json& words = content::array(task.entry, "Worte");
  if (words.empty()) {
    task.say(Severity::error, task.entry.contains("Worte") ? task.at / "Worte" : task.at, "Worte",
             "eine Wortsuche ohne Wörter ist nie fertig", "Gib die gesuchten Wörter an, z. B. [\"OHM\", \"VOLT\"]");
    return;
  }
  // The side starts from the chosen raster and grows to one more than the longest accepted word.
  // With OHM (3), VOLT (4) and WIDERSTAND (10), the side is at least 11 and letters is 17, well
  // under 121 fields.
  long long side = content::rules::raster_side(wanted);
  long long letters = 0;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (!words[i].is_string()) continue;
    const std::string word = words[i].get<std::string>();
    const Pointer at = task.at / "Worte" / i;
    const int length = letter_count(word);
    if (length == 0) {
      task.say(Severity::error, at, "Worte", "Wort " + std::to_string(i + 1) + " ist leer", "Lösche es");
    } else if (length == 1) {
      task.say(Severity::error, at, "Worte",
               "\"" + word +
                   "\" hat nur einen Buchstaben; es zählt allein auf dem einen Feld, auf das das Spiel es legt, jedes "
                   "gleiche Zeichen im Raster daneben gilt als Fehlklick",
               "Gib nur Wörter mit mindestens 2 Buchstaben an");
    } else if (length >= MAX_RASTER) {
      task.say(Severity::error, at, "Worte",
               "\"" + word + "\" hat " + std::to_string(length) + " Buchstaben und passt in kein Raster (höchstens " +
                   std::to_string(MAX_RASTER - 1) + ")",
               "Kürze das Wort");
    } else if (!seen.insert(word).second) {
      task.say(Severity::warning, at, "Worte", "\"" + word + "\" steht doppelt in der Liste und wird einmal gesucht",
               "Lösche das zweite");
    } else {
      side = std::max<long long>(side, length + 1);
      letters += length;
    }
  }
  // Compares the letter total with the fields of the square grid; every word counts in full, even
  // where words could share letters.
  if (letters > side * side) {
    task.say(Severity::error, task.at / "Worte", "Worte",
             "die Wörter haben zusammen " + std::to_string(letters) + " Buchstaben, das Raster aber nur " +
                 std::to_string(side * side) + " Felder; nicht alle passen hinein",
             "Nimm weniger Wörter oder ein größeres \"Raster\"");
  }
}

// Resolves "Art" to a known task kind. An unknown kind ends the check after one fault, because the
// entry's keys can only be judged against a kind. Otherwise the kind's allowed keys are checked
// first, and then the kind's own checker runs.
void check_entry(const TaskSpot& task, TaskHost host, bool last_of_book, ContentIndex& index) {
  const std::string art = content::text(task.entry, "Art");
  const TaskKind* kind = find_task_kind(art);
  if (!kind) {
    std::vector<std::string_view> arts;
    for (const TaskKind& known : task_kinds()) arts.push_back(known.art);
    const bool named = task.entry.contains("Art");
    task.say(Severity::error, named ? task.at / "Art" : task.at, "Art",
             (named ? "\"" + art + "\" ist keine bekannte Art" : std::string("fehlt")) +
                 "; diese Aufgabe wird übersprungen und lässt sich nie lösen",
             nearest_of(art, arts) + "Erlaubt sind " + task_kind_list());
    return;
  }
  check_keys(task.source, task.at, task.entry, kind->keys, "in einer Aufgabe der Art \"" + art + "\"", true);
  if (art == "Frage") check_frage(task);
  if (art == "Memory") {
    // The flag is set before the cards are checked, so even a faulty memory makes the world
    // require the card back.
    index.uses_memory = true;
    check_memory(task);
  }
  if (art == "Puzzle") {
    check_puzzle(task);
    // `last_of_book` comes from the entry's index among all entries, non-objects included.
    if (host == TaskHost::book && !last_of_book) {
      task.say(Severity::warning, task.at / "Art", "Art",
               "nach einem Puzzle geht es zurück in die Welt; die Aufgaben danach erreicht man erst beim nächsten "
               "Besuch des Buchs",
               "Stelle das Puzzle ans Ende des Buchs");
    }
  }
  if (art == "Wortsuche") check_wortsuche(task);
  if (art == "Simon") {
    // Simon is noted for its sounds even in a book, where it is also reported as unsolvable.
    index.uses_simon = true;
    if (host == TaskHost::book) {
      task.say(Severity::error, task.at / "Art", "Art",
               "ein Simon-Spiel läuft nur in einem Quiz; in einem Buch bewegt es sich nie und ist nie lösbar",
               "Lege die Aufgabe in eine Quiz-Datei oder wähle eine andere Art");
    }
  }
}

}  // namespace

void check_tasks(const WorldFiles& files, const JsonSource& source, TaskHost host, ContentIndex& index) {
  const Json& entries = content::array(source.json, "Aufgaben");
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].is_object()) continue;  // said by the key check
    // Entries are numbered from 1 as the place of their faults; the PlaceScope lasts for one
    // entry's checks.
    const content::PlaceScope place({source.file, static_cast<int>(i) + 1});
    // The pointer "Aufgaben"/i locates the entry in its file, and `i + 1 == entries.size()` marks
    // the last entry of the array.
    check_entry(TaskSpot{files, source, Pointer{"Aufgaben"} / i, entries[i]}, host, i + 1 == entries.size(), index);
  }
}

}  // namespace check
