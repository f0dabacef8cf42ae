/*
 * Checks a question's "Variablen" and, for number questions, its "Richtig" formula.
 * check_variables_and_formula reports names that clash with markup tags or formula library names,
 * and value lists that are empty. It then passes every variable with an array of values to
 * check_formula. check_formula parses the formula and keeps the named variables that are not
 * library names. It then computes the formula for each combination of their values in odometer
 * order, up to MAX_COMBINATIONS. The first failing combination is quoted and the rest are counted.
 */
#include "check/formula_check.hpp"

#include <algorithm>
#include <cmath>

#include "content/content_rules.hpp"
#include "formula/term.hpp"
#include "formula/term_library.hpp"
#include "formula/term_syntax.hpp"

using content::Json;
using content::Severity;
using formula::Term;

namespace check {

namespace {

// Beyond this many combinations the check tries only the first ones, so that a check stays quick.
constexpr std::size_t MAX_COMBINATIONS = 100'000;

// One declared variable with its values as written, numbers or not; a non-number is caught only
// when the formula uses the variable.
struct Variable {
  std::string name;
  std::vector<Json> values;
};

std::string without_full_stop(std::string text) {
  // Parser and calculator messages may end in a full stop; it is dropped so they can sit inside a
  // longer sentence.
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::string value_text(const Json& value) {
  // Strings are quoted, so "5" and 5 read differently in a message.
  if (value.is_string()) return "\"" + value.get<std::string>() + "\"";
  return value.dump();
}

std::string combination_text(const std::vector<Variable>& used, const std::vector<std::size_t>& choice) {
  std::string text;
  for (std::size_t i = 0; i < used.size(); ++i) {
    if (i > 0) text += ", ";
    text += used[i].name + " = " + value_text(used[i].values[choice[i]]);
  }
  return text;
}

// The formula's value for one combination, or why it has none.
std::string failure_of(const std::string& formula, const std::vector<Variable>& used,
                       const std::vector<std::size_t>& choice) {
  Term term;
  for (std::size_t i = 0; i < used.size(); ++i) {
    const Json& value = used[i].values[choice[i]];
    // The first value that is not a number ends this combination before anything is computed.
    if (!value.is_number()) return "der Wert " + value_text(value) + " von " + used[i].name + " ist keine Zahl";
    term.variables[used[i].name] = value.get<double>();
  }
  const formula::TermResult result = term.calc(formula);
  if (!result.ok()) return without_full_stop(result.error);
  // An infinite or NaN value counts as a failure even when calc reported success.
  if (!std::isfinite(*result.value)) return "das Ergebnis ist keine endliche Zahl";
  return {};
}

// Steps choice like an odometer, with the last variable turning fastest. With 2 and 3 values,
// (0,2) becomes (1,0). After the last combination, (1,2), every digit wraps to 0 and it returns
// false.
bool next_combination(std::vector<std::size_t>& choice, const std::vector<Variable>& used) {
  for (std::size_t i = used.size(); i-- > 0;) {
    if (++choice[i] < used[i].values.size()) return true;
    choice[i] = 0;
  }
  return false;
}

void check_formula(const JsonSource& source, const Pointer& at, const std::string& formula,
                   const std::vector<Variable>& variables) {
  const Pointer richtig = at / "Richtig";
  if (formula.empty()) {
    report_at(source, richtig, Severity::error, "Richtig", "die Formel der richtigen Zahl fehlt",
              "Schreibe in \"Richtig\" eine Formel, z. B. \"U / R\"");
    return;
  }
  formula::Parsed parsed;
  try {
    parsed = formula::parse(formula);
  } catch (const formula::Failure& failure) {
    report_at(source, richtig, Severity::error, "Richtig",
              "die Formel \"" + formula + "\" ist fehlerhaft: " + without_full_stop(failure.what()),
              "Berichtige die Formel");
    return;
  }
  std::vector<Variable> used;
  for (const std::string& name : parsed.names) {
    // Library functions and constants need no declared variable.
    if (formula::find_library_name(name)) continue;
    const auto variable =
        std::find_if(variables.begin(), variables.end(), [&](const Variable& v) { return v.name == name; });
    if (variable == variables.end()) {
      report_at(source, richtig, Severity::error, "Richtig",
                "die Formel \"" + formula + "\" nennt \"" + name +
                    "\", aber das ist weder eine Variable noch eine "
                    "Funktion oder Konstante",
                "Ergänze \"" + name + "\" in \"Variablen\" oder berichtige den Namen");
      // An unknown name ends the check, since the formula cannot be computed without it.
      return;
    }
    // A variable without values was already reported in check_variables_and_formula, so the
    // formula is not computed at all.
    if (variable->values.empty()) return;  // said with the variable
    used.push_back(*variable);
  }

  // With no used variables, choice is empty and next_combination returns false at once. A constant
  // formula is therefore computed exactly once.
  std::vector<std::size_t> choice(used.size(), 0);
  std::size_t tried = 0;
  std::size_t failures = 0;
  std::string first_failure;
  do {
    const std::string failure = failure_of(formula, used, choice);
    // failures++ == 0 holds only for the first failure, whose combination goes into the message;
    // later ones are only counted.
    if (!failure.empty() && failures++ == 0) {
      first_failure = (used.empty() ? std::string() : "bei " + combination_text(used, choice) + ": ") + failure;
    }
  } while (++tried < MAX_COMBINATIONS && next_combination(choice, used));

  if (failures > 0) {
    const std::string more =
        failures > 1 ? " (und bei " + std::to_string(failures - 1) + " weiteren Kombinationen)" : std::string();
    report_at(source, richtig, Severity::error, "Richtig",
              "die Formel \"" + formula + "\" lässt sich nicht berechnen, " + first_failure + more,
              "Ändere die Formel oder die Werte in \"Variablen\"");
  }
  // Reaching the limit does not prove combinations were skipped. The loop stops at the limit
  // without advancing, so next_combination is asked here whether one more exists. With exactly
  // 100,000 combinations, no warning is given.
  if (tried == MAX_COMBINATIONS && next_combination(choice, used)) {
    report_at(source, richtig, Severity::warning, "Richtig",
              "die Variablen ergeben mehr als " + std::to_string(MAX_COMBINATIONS) +
                  " Kombinationen; nur so viele wurden geprüft",
              "Gib den Variablen weniger Werte");
  }
}

}  // namespace

void check_variables_and_formula(const JsonSource& source, const Pointer& at, const Json& entry, bool number_question) {
  std::vector<Variable> variables;
  const Json& declared = content::object(entry, "Variablen");
  for (const auto& [name, values] : declared.items()) {
    const Pointer variable_at = at / "Variablen" / name;
    // Checked for every question, not only number questions, since a tag-named variable spoils the
    // text either way.
    if (content::rules::is_markup_tag(name)) {
      report_at(source, variable_at, Severity::error, "Variablen",
                "die Variable \"" + name + "\" heißt wie ein Textformat; <" + name +
                    "> im Text wird als Format "
                    "gelesen und zeigt nie ihren Wert",
                "Benenne die Variable um, z. B. in \"" + name + "1\"");
    }
    // A clash with a library name matters only where a formula is computed.
    if (number_question && formula::find_library_name(name)) {
      report_at(source, variable_at, Severity::error, "Variablen",
                "die Variable \"" + name +
                    "\" heißt wie eine Funktion oder Konstante der Formeln; in \"Richtig\" "
                    "gilt dann die Konstante, nicht die Variable",
                "Benenne die Variable um");
    }
    // A value that is not an array is left out of variables. A formula naming it therefore reports
    // the name as neither variable nor function.
    if (!values.is_array()) continue;  // said by the key check
    if (values.empty()) {
      report_at(source, variable_at, Severity::error, "Variablen",
                "die Variable \"" + name + "\" hat keine Werte; ihr Platz im Text bleibt leer",
                "Schreibe mindestens einen Wert in die Liste, z. B. [1, 2, 3]");
    }
    // An empty list is still added, so check_formula finds the variable and stops quietly instead
    // of calling it unknown.
    variables.push_back(Variable{name, std::vector<Json>(values.begin(), values.end())});
  }
  if (number_question) check_formula(source, at, content::text(entry, "Richtig"), variables);
}

}  // namespace check
