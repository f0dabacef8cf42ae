#pragma once

#include <string_view>
#include <vector>

#include "engine/text.hpp"

namespace widgets {

// Reads styled text written in the directive format into paragraphs for the layout engine.
//
// Character directives change the style from where they stand: {font_name 'Arial'}, {font_size 12},
// {bold True}, {italic False}. Paragraph directives carry a point: {.align 'center'} ('left', 'right') sets the
// alignment from where it stands until the next alignment directive. A paragraph takes the alignment in effect
// where its text begins, so "{.align 'center'}Title{.align 'left'}" is one centred paragraph and a directive
// after the first character of a paragraph first shows in the next one.
//
// Every line break ends a paragraph; an empty paragraph is an empty line at the size in effect there. A doubled
// brace ("{{", "}}") reads as one literal brace, except that a '{' directly followed by a directive stays a
// literal brace and leaves the directive working, so a stray brace in a name never eats the style after it.
// Any other brace that does not open a well-formed directive is shown as written. A well-formed directive with
// an unknown name, or with a value its name cannot use, is dropped without effect.
// Text before the first directive is in the default TextStyle.
std::vector<engine::RichParagraph> decode_markup(std::string_view text);

}  // namespace widgets
