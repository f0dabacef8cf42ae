#include "check/json_source.hpp"

#include <fstream>
#include <iterator>

using content::Fault;
using content::Severity;

namespace check {

namespace {

// Walks JSON text that is known to parse, counting lines, to find where a value stands.
class Locator {
 public:
  explicit Locator(std::string_view text) : text_(text) {}

  std::optional<int> find(const Pointer& at, std::size_t depth = 0) {
    skip_blanks();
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
      const int key_line = line_;
      const std::string key = read_string();
      skip_blanks();
      if (pos_ < text_.size() && text_[pos_] == ':') ++pos_;
      if (key == at[depth]) return depth + 1 == at.size() ? std::optional<int>(key_line) : find(at, depth + 1);
      skip_value();
    }
  }

  std::optional<int> find_in_array(const Pointer& at, std::size_t depth) {
    ++pos_;  // '['
    for (std::size_t index = 0;; ++index) {
      skip_blanks();
      if (pos_ >= text_.size() || text_[pos_] == ']') return std::nullopt;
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
        if (text_[pos_] == ',' || text_[pos_] == ':') {
          ++pos_;
        } else {
          skip_value();
        }
      }
    } else {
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
      if (text_[pos_] == '\\' && pos_ + 1 < text_.size()) {
        const char escaped = text_[pos_ + 1];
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

struct TextPosition {
  int line = 1;
  int column = 1;
};

// Line and column (in characters) of a byte offset.
TextPosition position_of(std::string_view text, std::size_t offset) {
  TextPosition position;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++position.line;
      position.column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++position.column;
    }
  }
  return position;
}

std::string after(std::string_view text, std::string_view marker) {
  const auto at = text.find(marker);
  if (at == std::string_view::npos) return {};
  std::string_view rest = text.substr(at + marker.size());
  return std::string(rest.substr(0, rest.find(';')));
}

struct SyntaxExplanation {
  std::string reason;
  std::string fix;
};

// The parser's English message, said for an author: what it met, and the usual cause.
SyntaxExplanation explain(std::string_view message) {
  const std::string unexpected = after(message, "unexpected ");
  if (unexpected == "end of input") {
    return {"die Datei endet, bevor das JSON vollständig ist",
            "Prüfe, ob jede geöffnete Klammer { oder [ wieder geschlossen wird und jeder Text sein zweites "
            "Anführungszeichen hat"};
  }
  if (unexpected == "'}'" || unexpected == "']'") {
    return {"ungültiges JSON: unerwartetes " + unexpected.substr(1, 1),
            "Nach dem letzten Eintrag vor " + unexpected.substr(1, 1) +
                " steht kein Komma; lösche das Komma davor oder ergänze den fehlenden Wert"};
  }
  if (message.find("control character") != std::string_view::npos) {
    return {"ungültiges JSON: ein Text enthält einen Zeilenumbruch oder ein Steuerzeichen",
            "Schreibe jeden Text in eine Zeile; ein neuer Absatz ist ein neuer Eintrag der Liste"};
  }
  if (message.find("invalid literal") != std::string_view::npos) {
    return {"ungültiges JSON: ein Wort ohne Anführungszeichen",
            "Setze Texte in gerade Anführungszeichen \"...\"; ohne sie stehen nur Zahlen, true, false und null"};
  }
  if (!unexpected.empty()) {
    return {"ungültiges JSON: unerwartet " + unexpected,
            "Oft fehlt an der Stelle davor ein Komma, ein Doppelpunkt oder ein Anführungszeichen"};
  }
  return {"ungültiges JSON", "Prüfe die Stelle auf fehlende Kommas, Klammern und Anführungszeichen"};
}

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

int JsonSource::line_of(const Pointer& at) const { return line_in_json(text, at); }

std::optional<JsonSource> read_json_source(const std::filesystem::path& path, std::string file) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    report_file(file, "die Datei lässt sich nicht lesen",
                "Prüfe, ob es eine Datei (kein Ordner) ist und ob sie gelesen werden darf");
    return std::nullopt;
  }
  JsonSource source{std::move(file), std::string(std::istreambuf_iterator<char>(in), {}), {}};
  try {
    source.json = content::Json::parse(source.text);
  } catch (const content::Json::parse_error& e) {
    // The parser counts the byte it stopped at from 1.
    const TextPosition at = position_of(source.text, e.byte > 0 ? e.byte - 1 : 0);
    SyntaxExplanation explanation = explain(e.what());
    report_file(source.file, std::move(explanation.reason), std::move(explanation.fix), Severity::error, at.line,
                at.column);
    return std::nullopt;
  } catch (const content::Json::exception&) {  // a number beyond what a double holds
    report_file(source.file, "ungültiges JSON: eine Zahl ist zu groß", "Schreibe die Zahl kleiner");
    return std::nullopt;
  }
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
