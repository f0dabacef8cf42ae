/*
 * Decodes the brace-directive markup into styled paragraphs in one left-to-right pass.
 * parse_directive recognises a directive at a '{', and parse_value types its value. Decoder
 * gathers plain characters in pending_, and flush turns them into a run before any style change
 * and at each paragraph end. Style and alignment are never reset between paragraphs, so a
 * directive holds until the next one of its kind.
 */
#include "widgets/markup.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <variant>

namespace widgets {

namespace {

using DirectiveValue = std::variant<std::string, double, bool>;

// One directive found by parse_directive; its name views into the decoded text, so it must not
// outlive that text.
struct Directive {
  bool paragraph = false;
  std::string_view name;
  DirectiveValue value;
  std::size_t length = 0;  // characters from the opening to the closing brace, both included
};

// Content sizes stay far below this; the limit only keeps a broken value from building a giant layout.
constexpr double MAX_FONT_SIZE = 500;
// Longer brace groups are text: keeps a text full of unclosed braces from being scanned again for each one.
constexpr std::size_t MAX_DIRECTIVE_LENGTH = 256;

bool is_name_start(char c) { return (c >= 'a' && c <= 'z') || c == '_'; }
bool is_name_char(char c) { return is_name_start(c) || (c >= '0' && c <= '9'); }

// A quoted string may not contain its own quote, and a number must be fixed notation read in full.
// "12" gives 12.0, while 12px, 1e3 and 'it's' fail, and any failure drops the whole directive.
std::optional<DirectiveValue> parse_value(std::string_view token) {
  if (token == "True") return true;
  if (token == "False") return false;
  if (token.size() >= 2 && (token.front() == '\'' || token.front() == '"') && token.back() == token.front()) {
    const std::string_view inner = token.substr(1, token.size() - 2);
    if (inner.find(token.front()) != std::string_view::npos) return std::nullopt;
    return std::string(inner);
  }
  double number = 0;
  const auto [end, error] =
      std::from_chars(token.data(), token.data() + token.size(), number, std::chars_format::fixed);
  if (error != std::errc() || end != token.data() + token.size()) return std::nullopt;
  return number;
}

// The directive that starts at text[start] ('{'), if one does: '{' ['.'] name ' '... value '}'.
std::optional<Directive> parse_directive(std::string_view text, std::size_t start) {
  // Cutting the view bounds the search for the closing brace, so a directive longer than
  // MAX_DIRECTIVE_LENGTH is never found.
  text = text.substr(0, std::min(text.size(), start + MAX_DIRECTIVE_LENGTH));
  // A line break before '}' ends the attempt, so a directive never spans lines.
  const std::size_t close = text.find_first_of("}\n", start + 1);
  if (close == std::string_view::npos || text[close] != '}') return std::nullopt;
  std::string_view body = text.substr(start + 1, close - start - 1);
  Directive directive;
  directive.length = close - start + 1;
  if (!body.empty() && body.front() == '.') {
    directive.paragraph = true;
    body.remove_prefix(1);
  }
  std::size_t name_end = 0;
  while (name_end < body.size() && is_name_char(body[name_end])) ++name_end;
  // A name starts with a lowercase letter or underscore and must be followed by a space: '{bold}'
  // and '{bold:True}' fail.
  if (name_end == 0 || !is_name_start(body.front()) || name_end == body.size() || body[name_end] != ' ') {
    return std::nullopt;
  }
  directive.name = body.substr(0, name_end);
  std::string_view token = body.substr(name_end);
  // Extra leading spaces are skipped, but a trailing space stays in the token and fails it, so
  // '{bold True }' is text.
  token.remove_prefix(std::min(token.find_first_not_of(' '), token.size()));
  auto value = parse_value(token);
  if (!value) return std::nullopt;
  directive.value = std::move(*value);
  return directive;
}

std::optional<engine::Align> alignment_named(const std::string& name) {
  if (name == "left") return engine::Align::Left;
  if (name == "center") return engine::Align::Center;
  if (name == "right") return engine::Align::Right;
  return std::nullopt;
}

class Decoder {
 public:
  // An empty text still gives one paragraph, holding a single empty run, from the closing
  // end_paragraph.
  std::vector<engine::RichParagraph> run(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
      const char c = text[i];
      if (c == '\n') {
        end_paragraph();
        ++i;
      } else if (c == '\r') {
        ++i;  // a Windows line end counts as its line break alone
      } else if (c == '{') {
        i += read_open_brace(text, i);
      } else if (c == '}' && i + 1 < text.size() && text[i + 1] == '}') {
        pending_ += '}';
        i += 2;
      } else {
        pending_ += c;
        ++i;
      }
    }
    end_paragraph();
    return std::move(paragraphs_);
  }

 private:
  // Handles the '{' at text[i]; returns how many characters it consumed.
  std::size_t read_open_brace(std::string_view text, std::size_t i) {
    if (auto directive = parse_directive(text, i)) {
      // Flushing first keeps the text gathered so far in the style it was written in.
      flush();
      apply(*directive);
      return directive->length;
    }
    pending_ += '{';
    const bool doubled = i + 1 < text.size() && text[i + 1] == '{';
    // For '{{bold True}' only the first brace is consumed and kept, so the directive at i+1 is
    // read next; for '{{x' both braces become one '{'.
    return doubled && !parse_directive(text, i + 1) ? 2 : 1;
  }

  void apply(const Directive& d) {
    const auto* text = std::get_if<std::string>(&d.value);
    const auto* number = std::get_if<double>(&d.value);
    const auto* flag = std::get_if<bool>(&d.value);
    if (d.paragraph) {
      if (d.name != "align" || text == nullptr) return;
      if (const auto align = alignment_named(*text)) align_ = *align;
    } else if (d.name == "font_name" && text != nullptr && !text->empty()) {
      style_.family = *text;
    } else if (d.name == "font_size" && number != nullptr && *number > 0 && *number <= MAX_FONT_SIZE) {
      style_.size = *number;
    } else if (d.name == "bold" && flag != nullptr) {
      style_.bold = *flag;
    } else if (d.name == "italic" && flag != nullptr) {
      style_.italic = *flag;
    }
  }

  void flush() {
    if (pending_.empty()) return;
    auto& runs = paragraph_.runs;
    if (runs.empty()) paragraph_.align = align_;
    // Runs of equal style merge: 'a{bold True}b{bold True}c' gives the runs 'a' and 'bc', as the
    // repeated directive changes nothing.
    if (!runs.empty() && runs.back().style == style_) {
      runs.back().text += pending_;
    } else {
      runs.push_back({std::move(pending_), style_});
    }
    // pending_ may have been moved from; clear() makes it certainly empty.
    pending_.clear();
  }

  void end_paragraph() {
    flush();
    if (paragraph_.runs.empty()) {
      paragraph_.align = align_;
      // An empty run keeps the line height of the style in effect.
      paragraph_.runs.push_back({"", style_});
    }
    paragraphs_.push_back(std::move(paragraph_));
    // Only the paragraph is reset; style_ and align_ carry into the next one.
    paragraph_ = {};
  }

  engine::TextStyle style_;
  engine::Align align_ = engine::Align::Left;
  std::string pending_;
  engine::RichParagraph paragraph_;
  std::vector<engine::RichParagraph> paragraphs_;
};

}  // namespace

std::vector<engine::RichParagraph> decode_markup(std::string_view text) {
  return Decoder().run(text);
}

}  // namespace widgets
