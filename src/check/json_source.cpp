/*
 * Ties check messages to lines of the JSON text. A Pointer is a path of object keys and array
 * indexes built with operator/. Locator walks the raw text along that path, counting newlines, to
 * find the line where the key or value stands. report_at puts that line into a Fault.
 * read_json_source keeps both the file's text and its parsed value, so lines can be looked up
 * later.
 */
#include "check/json_source.hpp"

#include "content/file_text.hpp"
#include "content/json_source.hpp"

using content::Fault;
using content::Severity;

namespace check {

namespace {

// Walks JSON text that is known to parse, counting lines, to find where a value stands.
class Locator {
 public:
  explicit Locator(std::string_view text) : text_(text) {}

  // Gives the line reached after all steps of the path. It gives nullopt when the text ends or a
  // scalar stands where the path goes on.
  std::optional<int> find(const Pointer& at, std::size_t depth = 0) {
    skip_blanks();
    // Blanks are skipped first, so the line is that of the value's first character.
    if (depth == at.size()) return line_;
    if (pos_ >= text_.size()) return std::nullopt;
    if (text_[pos_] == '{') return find_in_object(at, depth);
    if (text_[pos_] == '[') return find_in_array(at, depth);
    return std::nullopt;
  }

 private:
  std::optional<int> find_in_object(const Pointer& at, std::size_t depth) {
    ++pos_;  // '{'
    for (;;) {
      skip_blanks();
      if (pos_ >= text_.size() || text_[pos_] == '}') return std::nullopt;
      if (text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      // For the last step the key's line is given, not the value's, which may start on a later
      // line.
      const int key_line = line_;
      const std::string key = read_string();
      skip_blanks();
      if (pos_ < text_.size() && text_[pos_] == ':') ++pos_;
      if (key == at[depth]) return depth + 1 == at.size() ? std::optional<int>(key_line) : find(at, depth + 1);
      // A non-matching key's value is skipped whole, nested parts included, so keys inside it
      // never match.
      skip_value();
    }
  }

  std::optional<int> find_in_array(const Pointer& at, std::size_t depth) {
    ++pos_;  // '['
    for (std::size_t index = 0;; ++index) {
      skip_blanks();
      if (pos_ >= text_.size() || text_[pos_] == ']') return std::nullopt;
      // Indexes are compared as decimal text, the form operator/ stores: index 2 matches "2".
      if (std::to_string(index) == at[depth]) return find(at, depth + 1);
      skip_value();
      skip_blanks();
      if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
    }
  }

  void skip_blanks() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r')) {
      if (text_[pos_] == '\n') ++line_;
      ++pos_;
    }
  }

  void skip_value() {
    skip_blanks();
    if (pos_ >= text_.size()) return;
    const char first = text_[pos_];
    if (first == '"') {
      read_string();
    } else if (first == '{' || first == '[') {
      const char close = first == '{' ? '}' : ']';
      ++pos_;
      for (;;) {
        skip_blanks();
        if (pos_ >= text_.size()) return;
        if (text_[pos_] == close) {
          ++pos_;
          return;
        }
        // Inside a container, commas and colons are stepped over and every other token is skipped
        // as a value, keys included.
        if (text_[pos_] == ',' || text_[pos_] == ':') {
          ++pos_;
        } else {
          skip_value();
        }
      }
    } else {
      // Numbers, true, false and null run up to the next delimiter or blank.
      while (pos_ < text_.size() && std::string_view(",:]} \t\r\n").find(text_[pos_]) == std::string_view::npos) {
        ++pos_;
      }
    }
  }

  // A string's text with its simple escapes undone; \u escapes stay as written, which only matters for keys
  // that no reader knows anyway.
  std::string read_string() {
    std::string value;
    ++pos_;  // '"'
    while (pos_ < text_.size() && text_[pos_] != '"') {
      // A backslash as the last character is not treated as an escape and is copied as it stands.
      if (text_[pos_] == '\\' && pos_ + 1 < text_.size()) {
        const char escaped = text_[pos_ + 1];
        // An escaped quote becomes a quote and does not end the string. \n and \t become newline
        // and tab, and other escaped characters are kept without the backslash.
        value += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
        pos_ += 2;
      } else {
        value += text_[pos_++];
      }
    }
    ++pos_;  // '"'
    return value;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace

Pointer operator/(Pointer pointer, std::string_view key) {
  pointer.emplace_back(key);
  return pointer;
}

Pointer operator/(Pointer pointer, std::size_t index) {
  pointer.push_back(std::to_string(index));
  return pointer;
}

int line_in_json(std::string_view text, const Pointer& at) { return Locator(text).find(at).value_or(1); }

int JsonSource::line_of(const Pointer& at) const { return text.empty() ? 0 : line_in_json(text, at); }

std::optional<JsonSource> read_json_source(const std::filesystem::path& path, std::string file) {
  const content::FileText read = content::read_file_text(path);
  if (!read.text) {
    // A read failure is reported here. A file that does not parse only returns nullopt at this
    // point, and parse_json_text is given the file name.
    report_file(file, "die Datei lässt sich nicht lesen",
                "Prüfe, ob es eine Datei (kein Ordner) ist und ob sie gelesen werden darf");
    return std::nullopt;
  }
  // The raw text is kept beside the parsed value because line_of walks it later.
  JsonSource source{std::move(file), *read.text, {}};
  auto parsed = content::parse_json_text(source.text, source.file);
  if (!parsed) return std::nullopt;
  source.json = std::move(*parsed);
  return source;
}

void report_file(std::string file, std::string reason, std::string fix, Severity severity, int line, int column) {
  Fault fault;
  fault.file = std::move(file);
  fault.line = line;
  fault.column = column;
  fault.reason = std::move(reason);
  fault.fix = std::move(fix);
  fault.severity = severity;
  content::report(std::move(fault));
}

void report_at(const JsonSource& source, const Pointer& at, Severity severity, std::string key, std::string reason,
               std::string fix) {
  Fault fault;
  fault.file = source.file;
  fault.line = source.line_of(at);
  fault.key = std::move(key);
  fault.reason = std::move(reason);
  fault.fix = std::move(fix);
  fault.severity = severity;
  content::report(std::move(fault));
}

}  // namespace check
