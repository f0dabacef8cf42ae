/*
 * Holds the key tables for each kind of content object and each task kind, plus lookups over the
 * constant lists of the header. Each table is a function-local static built on first call, so the
 * references and span handed out stay valid for the rest of the run. Task kinds share TASK_COMMON,
 * and the book and page tables share MEDIA_LISTS; joined merges them. raster_side and raster_fault
 * share one clamp, so the warning names the side that is actually used.
 */
#include "content/content_rules.hpp"

#include <algorithm>
#include <string>

namespace content::rules {

namespace {

const KeyRules MEDIA_LISTS = {{"Audios", Shape::entries}, {"Bilder", Shape::entries}};

// Copies first, then appends second without removing duplicates, so a key in both lists appears
// twice.
KeyRules joined(const KeyRules& first, const KeyRules& second) {
  KeyRules all = first;
  all.insert(all.end(), second.begin(), second.end());
  return all;
}

const KeyRules TASK_COMMON = {
    {"Art", Shape::text}, {"Aufgabe", Shape::text_list}, {"Tipp", Shape::text}, {"Exit", Shape::flag}};

}  // namespace

// Every file may name its JSON Schema, so that an editor checks it while it is written; the game ignores it.
const KeyRules& book_keys() {
  // A book takes the media lists after its own keys; quizzes do not.
  static const KeyRules keys = joined({{"$schema", Shape::text},
                                       {"Titel", Shape::text},
                                       {"Theorie", Shape::text_list},
                                       {"Aufgaben", Shape::entries}},
                                      MEDIA_LISTS);
  return keys;
}
const KeyRules& quiz_keys() {
  static const KeyRules keys = {
      {"$schema", Shape::text}, {"Beschreibung", Shape::text_list}, {"Aufgaben", Shape::entries}};
  return keys;
}
const KeyRules& page_keys() {
  static const KeyRules keys =
      joined({{"$schema", Shape::text}, {"Titel", Shape::text}, {"Text", Shape::text_list}}, MEDIA_LISTS);
  return keys;
}
const KeyRules& audio_keys() {
  static const KeyRules keys = {
      {"Datei", Shape::text}, {"Titel", Shape::text}, {"Beschreibung", Shape::text}, {"Illustration", Shape::text}};
  return keys;
}
const KeyRules& image_keys() {
  static const KeyRules keys = {
      {"Datei", Shape::text}, {"Titel", Shape::text}, {"Beschreibung", Shape::text}, {"Frames", Shape::whole_number}};
  return keys;
}
const KeyRules& card_keys() {
  static const KeyRules keys = {{"Bild", Shape::text}, {"Key", Shape::text}};
  return keys;
}
const KeyRules& question_keys() {
  static const KeyRules keys = {{"Text", Shape::text}, {"Key", Shape::text}};
  return keys;
}

// The order here is the order find_task_kind searches; "Simon" reads only the common keys.
std::span<const TaskKind> task_kinds() {
  static const std::vector<TaskKind> kinds = {
      {"Frage", joined(TASK_COMMON, {{"Typ", Shape::text},
                                     {"Richtig", Shape::text},
                                     {"Nachkommastellen", Shape::whole_number},
                                     {"Antworten", Shape::answers},
                                     {"Variablen", Shape::variables}})},
      {"Memory", joined(TASK_COMMON, {{"Karten", Shape::entries}})},
      {"Puzzle", joined(TASK_COMMON, {{"Bild", Shape::text}, {"Fragen", Shape::entries}, {"Karten", Shape::entries}})},
      {"Wortsuche", joined(TASK_COMMON, {{"Raster", Shape::whole_number}, {"Worte", Shape::words}})},
      {"Simon", TASK_COMMON},
  };
  return kinds;
}

const TaskKind* find_task_kind(std::string_view art) {
  for (const TaskKind& kind : task_kinds()) {
    // Exact, case-sensitive match on "Art"; an unknown art gives nullptr.
    if (kind.art == art) return &kind;
  }
  return nullptr;
}

bool is_question_type(std::string_view type) {
  return std::find(QUESTION_TYPES.begin(), QUESTION_TYPES.end(), type) != QUESTION_TYPES.end();
}

// Values below 1 become 1 and values above MAX_RASTER become it: -5 gives 1, 45 gives 30, 20 stays
// 20.
long long raster_side(long long wanted) { return std::clamp(wanted, 1LL, MAX_RASTER); }

std::optional<Fault> raster_fault(long long wanted) {
  // No warning when clamping leaves the value as it is; for 45 the reason says it is read as 30.
  if (raster_side(wanted) == wanted) return std::nullopt;
  return Fault{.key = "Raster",
               .reason = std::to_string(wanted) + " liegt außerhalb von 1 bis " + std::to_string(MAX_RASTER) +
                         " und wird als " + std::to_string(raster_side(wanted)) + " gelesen",
               .fix = "Schreibe eine Zahl von 1 bis " + std::to_string(MAX_RASTER),
               .severity = Severity::warning};
}

bool is_markup_tag(std::string_view name) {
  return std::find(MARKUP_TAGS.begin(), MARKUP_TAGS.end(), name) != MARKUP_TAGS.end();
}

}  // namespace content::rules
