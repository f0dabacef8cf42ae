#pragma once

#include "check/json_source.hpp"

namespace check {

// The "Variablen" of a question at `at`: names that markup tags or library names shadow, names without values;
// and, for a question of type "Zahl", its formula in "Richtig", parsed and computed for every combination of
// the values of the variables it uses. A failing combination is named.
void check_variables_and_formula(const JsonSource& source, const Pointer& at, const content::Json& entry,
                                 bool number_question);

}  // namespace check
