#pragma once

#include <string>
#include <string_view>

namespace engine {

// The text in lower case for comparisons that ignore letter case in every script (Ä and ä, Ω and ω), in one
// Unicode normal form, so that a composed and a decomposed umlaut compare equal. Invalid UTF-8 is repaired first.
std::string caseless(std::string_view utf8);

}  // namespace engine
