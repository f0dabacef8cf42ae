#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a German reader says for the numbers of a text, written out for the synthesiser: a decimal comma (and the
// decimal point of a computed value, "1.5") reads "Komma" with each following digit on its own ("0,25" becomes
// "0 Komma 2 5"); the points of thousands ("1.500") are left out. Everything else stays as written.
std::string spoken_form(std::string_view text);

// The text cut for synthesis: one piece per sentence or line, blank ones left out. The first piece ends at the
// latest after FIRST_PIECE_WORDS words (at a comma before that where there is one), so that the first sound
// comes soon whatever the page begins with.
std::vector<std::string> speech_pieces(std::string_view text);

inline constexpr int FIRST_PIECE_WORDS = 12;

}  // namespace engine
