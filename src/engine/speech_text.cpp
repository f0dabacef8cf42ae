/*
 * Turns screen text into what the synthesiser is given. spoken_form copies every character but
 * digits and hands each run of digits to read_number, which gathers digit groups joined by single
 * points or commas; spoken_number then drops thousands points, reads a decimal as "Komma" with its
 * digits one by one, or keeps the number as written. speech_pieces cuts the result into sentences
 * and lines, then shortens the first piece with split_after_words. No state is kept between calls.
 */
#include "engine/speech_text.hpp"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// A number as written: groups of digits with a single point or comma between two of them.
struct WrittenNumber {
  std::vector<std::string_view> groups;
  std::string separators;
};

// `at` must point at a digit and is left just past the number; "1.500,25" gives groups "1", "500",
// "25" and separators ".,", while "3." stops before the point because no digit follows it.
WrittenNumber read_number(std::string_view text, std::size_t& at) {
  WrittenNumber number;
  while (true) {
    const std::size_t start = at;
    while (at < text.size() && is_digit(text[at])) ++at;
    number.groups.push_back(text.substr(start, at - start));
    const bool separated = at + 1 < text.size() && (text[at] == '.' || text[at] == ',') && is_digit(text[at + 1]);
    if (!separated) return number;
    number.separators += text[at];
    ++at;
  }
}

// "1.500" and "12.000.000": points that group thousands, not a decimal point.
bool groups_thousands(const WrittenNumber& number, std::size_t group_count) {
  // `group_count` lets a caller test only the leading groups; a first group of more than three
  // digits, as in "1234.567", is not thousands.
  if (group_count < 2 || number.groups.front().size() > 3) return false;
  for (std::size_t i = 1; i < group_count; ++i) {
    if (number.separators[i - 1] != '.' || number.groups[i].size() != 3) return false;
  }
  return true;
}

std::string joined(const WrittenNumber& number, std::size_t group_count) {
  std::string whole;
  for (std::size_t i = 0; i < group_count; ++i) whole += number.groups[i];
  return whole;
}

std::string digit_by_digit(std::string_view digits) {
  std::string spoken;
  for (const char digit : digits) {
    if (!spoken.empty()) spoken += ' ';
    spoken += digit;
  }
  return spoken;
}

std::string spoken_number(const WrittenNumber& number, std::string_view as_written) {
  const std::size_t groups = number.groups.size();
  // For "1.000,5" the full check fails on the comma, but the first two groups are thousands, so it
  // reads "1000 Komma 5"; "1.5.2024" ends in a point after three groups and stays as written.
  if (groups == 1 || groups_thousands(number, groups)) return joined(number, groups);
  const char last = number.separators.back();
  // A decimal comma may follow thousands ("1.000,5"); a decimal point stands alone ("2.5").
  const bool decimal = (last == ',' && (groups == 2 || groups_thousands(number, groups - 1))) ||
                       (last == '.' && groups == 2);
  if (!decimal) return std::string(as_written);  // a date, a list of numbers: read as written
  return joined(number, groups - 1) + " Komma " + digit_by_digit(number.groups.back());
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  return text;
}

bool says_something(std::string_view piece) {
  // Bytes with the high bit set count as letters, so a piece made only of UTF-8 letters such as
  // umlauts is kept, while one of punctuation alone is dropped.
  return std::any_of(piece.begin(), piece.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || (c & 0x80); });
}

std::vector<std::string> sentences(std::string_view text) {
  std::vector<std::string> result;
  std::size_t start = 0;
  // Running to i == size flushes the last piece even without a closing mark; a mark only ends a
  // sentence before a space or the end, so a point inside "a.b" does not split.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool end_of_text = i == text.size();
    const bool line_break = !end_of_text && text[i] == '\n';
    const bool sentence_end = !end_of_text && (text[i] == '.' || text[i] == '!' || text[i] == '?' || text[i] == ':') &&
                              (i + 1 == text.size() || is_space(text[i + 1]));
    if (!end_of_text && !line_break && !sentence_end) continue;
    // The mark stays with its sentence; a line break starts the next piece and is trimmed away.
    const std::size_t end = sentence_end ? i + 1 : i;
    const std::string_view piece = trimmed(text.substr(start, end - start));
    if (says_something(piece)) result.emplace_back(piece);
    start = end;
  }
  return result;
}

// Splits `piece` after at most `max_words` words, at the last comma among them if there is one; returns the rest.
std::string split_after_words(std::string& piece, int max_words) {
  int words = 0;
  std::size_t cut = std::string::npos;
  std::size_t last_comma = std::string::npos;
  for (std::size_t i = 0; i < piece.size(); ++i) {
    const bool word_ends = !is_space(piece[i]) && (i + 1 == piece.size() || is_space(piece[i + 1]));
    if (!word_ends) continue;
    // Only a comma that ends a word counts, and the cut goes just after it.
    if (piece[i] == ',') last_comma = i + 1;
    if (++words == max_words) {
      cut = i + 1;
      break;
    }
  }
  // With twelve words allowed, a 20-word piece is cut after its twelfth word, or after the fifth
  // if that one ends in a comma; a piece of twelve words or fewer comes back whole with an empty
  // rest.
  if (cut == std::string::npos || cut == piece.size()) return {};
  if (last_comma != std::string::npos) cut = last_comma;
  std::string rest(trimmed(std::string_view(piece).substr(cut)));
  piece = std::string(trimmed(std::string_view(piece).substr(0, cut)));
  return rest;
}

}  // namespace

std::string spoken_form(std::string_view text) {
  std::string spoken;
  spoken.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    if (!is_digit(text[at])) {
      spoken += text[at++];
      continue;
    }
    const std::size_t start = at;
    const WrittenNumber number = read_number(text, at);
    spoken += spoken_number(number, text.substr(start, at - start));
  }
  return spoken;
}

std::vector<std::string> speech_pieces(std::string_view text) {
  std::vector<std::string> pieces = sentences(text);
  if (pieces.empty()) return pieces;
  std::string rest = split_after_words(pieces.front(), FIRST_PIECE_WORDS);
  // The rest goes straight after the first piece, so the reading order is kept.
  if (!rest.empty()) pieces.insert(pieces.begin() + 1, std::move(rest));
  return pieces;
}

}  // namespace engine
