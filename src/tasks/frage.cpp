/*
 * Builds a question task from a content entry, lays out its answer widgets and judges each answer.
 * The constructor reads the type, the formula or key in "Richtig", the places, the answers and the
 * variable lists, draws one value per variable into cur_variables and then looks for entry faults,
 * setting cannot_judge where no answer could be judged right. create_ui adds buttons for "Multi"
 * or a typed field for "Zahl" and "Text"; clicks and Enter lead to show_verdict or show_notice.
 * msg_active is set while either box is open, and the answer handlers return at once until that
 * box is confirmed.
 */
#include "tasks/frage.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "const.hpp"
#include "content/content_rules.hpp"
#include "engine/keys.hpp"
#include "engine/random.hpp"
#include "formula/term.hpp"
#include "store/game.hpp"
#include "tasks/frage_answer.hpp"
#include "widgets/attributed_text.hpp"
#include "widgets/border.hpp"
#include "widgets/flat_button.hpp"
#include "widgets/label.hpp"
#include "widgets/screen_parts.hpp"

using formula::Term;
using formula::TermResult;
using store::gd;
using widgets::AttributedText;
using widgets::MessageBox;
using widgets::MessageBoxEvent;
using widgets::TextValue;

namespace tasks {

namespace {

// The design places of the answer buttons in shuffled order; answers beyond these share the first place.
constexpr std::array<std::array<int, 2>, content::rules::MAX_ANSWERS> ANSWER_PLACES{
    {{460, 70}, {870, 70}, {460, 20}, {870, 20}}};

const std::string RIGHT_MESSAGE = "Das ist korrekt";
const std::string WRONG_MESSAGE = "Das ist leider falsch";
const std::string TASK_ERROR_MESSAGE = "Diese Aufgabe enthält einen Fehler und kann nicht bewertet werden.";
const std::string NO_RIGHT_ANSWER_REASON = "Keine der Antworten ist als richtig angegeben.";
const std::string NOT_A_NUMBER_MESSAGE =
    "Diese Antwort ist keine Zahl. Bitte schreibe sie in Ziffern, zum Beispiel 12 oder 1,5.";

// Shows the learner the number found before the unit next to what they typed: for "2,5 A" it asks
// for „2,5“ instead of „2,5 A“.
std::string without_unit_message(const std::string& number, const std::string& typed) {
  return "Bitte gib nur die Zahl ohne Einheit ein: \u201E" + number + "\u201C statt \u201E" + typed + "\u201C.";
}

// "1.000" is one thousand to a German learner and one to a book; the learner says which.
std::string point_question(const std::string& typed) {
  // Called only after point_reads_both_ways holds, so the text has a point. A sign stays in the
  // whole part: "-12.500" offers -12500 or -12,500.
  const std::size_t point = typed.find('.');
  const std::string whole = typed.substr(0, point), fraction = typed.substr(point + 1);
  return "Meinst du " + whole + fraction + " oder " + whole + "," + fraction +
         "? Der Punkt kann hier beides bedeuten. Bitte schreibe die Zahl ohne Punkt oder mit Komma.";
}

engine::FRect design_rect(int x, int y, int width, int height) {
  return {static_cast<float>(gd.scale(x)), static_cast<float>(gd.scale(y)), static_cast<float>(gd.scale(width)),
          static_cast<float>(gd.scale(height))};
}

// A value of "Variablen": text and numbers as they are; anything else as its JSON text.
TextValue text_value(const content::Json& value) {
  if (value.is_string()) return value.get<std::string>();
  // An unsigned value above LLONG_MAX cannot be read as long long, so it falls through and is kept
  // as a double.
  if (value.is_number_integer() && !(value.is_number_unsigned() && value.get<unsigned long long>() > LLONG_MAX)) {
    return value.get<long long>();
  }
  if (value.is_number()) return value.get<double>();
  // Booleans, null, arrays and objects keep their JSON spelling, so they show as text and never
  // reach the formula.
  return value.dump();
}

bool is_enter(int key) { return key == engine::key::RETURN || key == engine::key::KP_ENTER; }

}  // namespace

Frage::Frage(const content::Json& entry)
    : Task(entry),
      type(content::text(entry, "Typ")),
      correct_answer(content::text(entry, "Richtig")),
      digits(content::integer(entry, "Nachkommastellen")) {
  // Only answers whose value is a string become buttons; any other value is dropped without a
  // fault.
  for (const auto& [key, text] : content::object(entry, "Antworten").items()) {
    if (text.is_string()) answers.emplace_back(key, text.get<std::string>());
  }
  for (const auto& [name, list] : content::object(entry, "Variablen").items()) {
    std::vector<TextValue> values;  // a list of another type counts as no list
    if (list.is_array()) {
      for (const content::Json& value : list) values.push_back(text_value(value));
    }
    variables.emplace_back(name, std::move(values));
  }
  // A variable with an empty list is reported and gets no entry in cur_variables, so neither the
  // statement nor the formula receives a value for it.
  for (const auto& [name, values] : variables) {
    if (values.empty()) {
      report_fault({.key = "Variablen",
                    .reason = "die Variable '" + name + "' hat keine Werte und bekommt keinen",
                    .fix = "Gib eine Liste von Werten an, z. B. \"" + name + "\": [1, 2, 3]"});
      continue;
    }
    // One value per variable, drawn here and kept for the task's whole life.
    cur_variables.emplace_back(name, engine::rng().choice(values));
  }
  // Runs last because the "Zahl" check evaluates the formula over the values just drawn.
  find_entry_faults();
}

// Mistakes that would otherwise show only as a learner stuck on the task, said as soon as the task is built. Those
// that keep every answer from being judged right mark the task as one that cannot be judged.
void Frage::find_entry_faults() {
  if (!content::rules::is_question_type(type)) {
    cannot_judge = true;
    report_fault({.key = "Typ",
                  .reason = "\"" + type + "\" ist kein bekannter Typ; die Frage bietet nichts zum Antworten",
                  .fix = "Erlaubt sind \"Multi\", \"Zahl\" und \"Text\""});
  }
  // The else keeps a "Multi" entry to one fault: an empty answer list already hides every button,
  // so a missing key is not reported on top of it.
  if (type == "Multi" && answers.empty()) {
    cannot_judge = true;
    report_fault({.key = "Antworten",
                  .reason = "fehlt oder ist leer; die Frage zeigt keine Antwortknöpfe",
                  .fix = "Gib die Antworten als Objekt an, z. B. \"Antworten\": {\"a\": \"...\", \"b\": \"...\"}"});
  } else if (type == "Multi" && !right_answer_offered()) {
    cannot_judge = true;
    report_fault({.key = "Richtig",
                  .reason = "\"" + correct_answer + "\" ist keiner der Schlüssel unter \"Antworten\"",
                  .fix = "Schreibe in \"Richtig\" den Schlüssel der richtigen Antwort, z. B. \"a\""});
  }
  for (const auto& [name, values] : variables) {
    // Such a variable is reported but does not set cannot_judge, since the formula can still use
    // it.
    if (!content::rules::is_markup_tag(name)) continue;
    report_fault({.key = "Variablen",
                  .reason = "die Variable '" + name + "' heißt wie das Tag <" + name + "> und wird nie gezeigt",
                  .fix = "Benenne die Variable um, z. B. '" + name + "1'"});
  }
  if (type == "Zahl") {
    std::string error;
    // The error text is not needed here; check_answer evaluates the formula again and shows it to
    // the learner.
    if (!expected_value(error)) cannot_judge = true;  // reported there
  }
}

bool Frage::right_answer_offered() const {
  return std::any_of(answers.begin(), answers.end(),
                     [&](const auto& answer) { return answer.first == correct_answer; });
}

void Frage::create_ui(widgets::UIManager& ui_manager, std::function<void()> end_of_task) {
  Task::create_ui(ui_manager, std::move(end_of_task));
  manager->add(std::make_shared<AttributedText>(gd.scale(460), gd.scale(120), gd.scale(800), gd.scale(520), aufgabe,
                                                cur_variables));
  // Any other type gets neither buttons nor a field; input_answer stays null, so Enter judges
  // nothing.
  if (type == "Multi") {
    add_answer_buttons();
  } else if (type == "Zahl" || type == "Text") {
    add_answer_field();
  }
}

void Frage::add_answer_buttons() {
  manager->focus().set_focus_at_once(false);  // Enter answers nothing until the learner has chosen an answer
  // The shuffled copy places the buttons; `answers` keeps its order and is the list that clicks
  // are judged against.
  std::vector<std::pair<std::string, std::string>> order = answers;
  engine::rng().shuffle(order);
  for (std::size_t i = 0; i < order.size(); ++i) {
    const auto& [x, y] = ANSWER_PLACES[i < ANSWER_PLACES.size() ? i : 0];
    auto button = widgets::make_standard_button(order[i].second, design_rect(x, y, ANSWER_WIDTH, ANSWER_HEIGHT),
                                            gd.scale(FONT_SIZE));
    button->on_click = [this](const widgets::ClickEvent& event) { on_antwort_click(event); };
    // Lettered in reading order, as the places run: left before right, the upper row first.
    button->set_spoken_name("Antwort " + std::string(1, static_cast<char>('a' + i % 26)) + ": " + order[i].second);
    manager->add(std::move(button));
  }
  // Reported only once the buttons exist, so the fault appears when the task is laid out.
  if (order.size() > ANSWER_PLACES.size()) {
    report_fault({.key = "Antworten",
                  .reason = std::to_string(order.size()) + " Antworten, aber nur " +
                            std::to_string(ANSWER_PLACES.size()) + " Plätze; die übrigen liegen auf dem ersten",
                  .fix = "Gib höchstens " + std::to_string(ANSWER_PLACES.size()) + " Antworten an"});
  }
}

void Frage::add_answer_field() {
  auto label = std::make_shared<widgets::Label>("Antwort:", design_rect(460, 70, ANSWER_WIDTH, ANSWER_HEIGHT),
                                               gd.scale(FONT_SIZE_H2), true, TEXT_COLOR, engine::Align::Right);
  label->names_a_field = true;
  manager->add(std::move(label));
  input_answer = std::make_shared<widgets::InputText>(design_rect(870, 70, ANSWER_WIDTH, ANSWER_HEIGHT),
                                                  gd.scale(FONT_SIZE_H2));
  input_answer->set_spoken_name("Antwort");
  // The manager holds the field only through its Border.
  manager->add(std::make_shared<widgets::Border>(input_answer, 1));  // as thin as the other input fields
  input_answer->set_focus(true);
}

void Frage::on_key_press(int key, int modifiers) {
  // While a box is open, keys reach neither this task nor Task::on_key_press.
  if (msg_active) return;
  Task::on_key_press(key, modifiers);
  if (!is_enter(key) || !input_answer) return;
  const std::string answer = frage_answer::trimmed(input_answer->text());
  if (answer.empty()) {
    // An answer of spaces alone is not judged; the field is only emptied.
    input_answer->set_text("");
  } else {
    check_answer(answer);
  }
}

void Frage::on_antwort_click(const widgets::ClickEvent& event) {
  if (msg_active) return;
  if (cannot_judge) {
    show_notice(TASK_ERROR_MESSAGE + "\n\n" + NO_RIGHT_ANSWER_REASON);
    return;
  }
  const std::string label = event.source->label_text();
  // Matched by the button's text, so any answer whose text equals that of the right key counts as
  // right.
  const bool right = std::any_of(answers.begin(), answers.end(), [&](const auto& answer) {
    return answer.second == label && answer.first == correct_answer;
  });
  // correct is only ever set here and in check_answer, never cleared, so one right answer is
  // enough for on_ok to end the task.
  if (right) correct = true;
  show_verdict(right);
}

void Frage::check_answer(const std::string& answer) {
  if (msg_active) return;
  bool right = false;
  if (type == "Zahl") {
    std::string error;
    // Evaluated again on each answer; a failure turns the task into one that cannot be judged and
    // shows the reason instead of a verdict.
    const std::optional<double> expected = expected_value(error);
    if (!expected) {
      cannot_judge = true;
      show_notice(TASK_ERROR_MESSAGE + "\n\n" + error);
      return;
    }
    // An answer that may hold the right number ("1,5 A", "1.000") is not judged: the learner is asked to say it
    // plainly, hears nothing and may answer again at once.
    const std::optional<Decimal> typed = read_decimal(answer);
    // Checked before `typed` is used, because read_decimal takes "1.000" as one and the answer
    // would otherwise be judged.
    if (frage_answer::point_reads_both_ways(answer)) {
      show_notice(point_question(answer));
      return;
    }
    if (!typed) {
      const auto number = frage_answer::number_before_unit(answer);
      show_notice(number ? without_unit_message(*number, answer) : NOT_A_NUMBER_MESSAGE);
      return;
    }
    // For example, with 2.675 expected and two places, the expected value may round to 267 or 268,
    // so "2,68" and "2,67" are both right.
    right = frage_answer::same_after_rounding(*typed, *expected, digits);
  } else if (type == "Text") {
    // Text answers compare with "Richtig" itself; no formula is evaluated.
    right = frage_answer::same_ignoring_case(answer, correct_answer);
  }
  if (right) correct = true;
  if (input_answer) input_answer->set_focus(false);
  show_verdict(right);
}

void Frage::on_ok(const MessageBoxEvent& /*event*/) {
  msg_active = false;
  // exit_task ends the task after any answer; otherwise a wrong answer leaves the learner in the
  // task.
  if ((correct || exit_task) && callback) {
    callback();
  } else if (input_answer) {
    // The next try starts in the field, with the old answer marked so that typing replaces it.
    input_answer->set_focus(true);
    input_answer->select_all();
  }
}

std::optional<double> Frage::expected_value(std::string& error) const {
  Term term;
  for (const auto& [name, value] : cur_variables) {
    // Only whole and decimal values reach the formula; text values are left out of term.variables.
    if (const auto* whole = std::get_if<long long>(&value)) term.variables[name] = static_cast<double>(*whole);
    if (const auto* number = std::get_if<double>(&value)) term.variables[name] = *number;
  }
  const TermResult result = term.calc(correct_answer);
  // An infinite or NaN result is refused like a formula error, with its own message.
  if (result.ok() && std::isfinite(*result.value)) return result.value;
  error = result.ok() ? "Das Ergebnis der Formel ist keine endliche Zahl." : result.error;
  // Reported on each failing call, so a faulty formula is reported at construction and again for
  // each answer.
  report_fault({.key = "Richtig",
                .reason = "die Formel '" + correct_answer + "' kann nicht berechnet werden: " + error,
                .fix = "Prüfe die Formel und die Werte unter \"Variablen\""});
  return std::nullopt;
}

void Frage::show_verdict(bool right) {
  judged(right);
  play(right ? ok_sound : lose_sound);
  std::string message = right ? RIGHT_MESSAGE : WRONG_MESSAGE;
  if (!right && !tipp.empty()) message += "\n\n" + tipp;
  // Set before the box is added so that no click or key in between judges a second answer.
  msg_active = true;
  manager->add(std::make_shared<MessageBox>(message, std::vector<std::string>{"Ok"},
                                            [this](const MessageBoxEvent& event) { on_ok(event); }));
}

void Frage::show_notice(const std::string& message) {
  if (input_answer) input_answer->set_focus(false);
  msg_active = true;
  manager->add(std::make_shared<MessageBox>(message, std::vector<std::string>{"Ok"}, [this](const MessageBoxEvent&) {
    msg_active = false;
    if (input_answer) {
      input_answer->set_focus(true);
      input_answer->select_all();
    }
  }));
}

}  // namespace tasks
