/*
 * Turns a world file into a JSON object, or reports in German why it cannot. read_json_object
 * takes the cached text from read_file_text, maps each file problem to a report (a missing file
 * gets none), and hands the text to parse_json_text. That function first checks the encoding and
 * then parses, turning the parser's byte offset into a line and column with position_of and its
 * English message into an author's reason and fix with explain. shown_name names the file in every
 * report.
 */
#include "content/json_source.hpp"

#include "content/catalogue.hpp"
#include "content/fault.hpp"
#include "content/file_text.hpp"
#include "content/text_encoding.hpp"

namespace content {

namespace fs = std::filesystem;

namespace {

// Returns what follows the first `marker`, up to the next ';' or the end, and is empty when the
// marker is absent; for "… unexpected '}'; expected …" and "unexpected " it returns "'}'".
std::string after(std::string_view text, std::string_view marker) {
  const auto at = text.find(marker);
  if (at == std::string_view::npos) return {};
  std::string_view rest = text.substr(at + marker.size());
  return std::string(rest.substr(0, rest.find(';')));
}

// The two texts that go into the report's reason and fix.
struct SyntaxExplanation {
  std::string reason;
  std::string fix;
};

// The parser's English message, said for an author: what it met, and the usual cause.
SyntaxExplanation explain(std::string_view message) {
  // The cases are tried in order, so the two substring checks below still win over the generic
  // unexpected-token case when both match.
  const std::string unexpected = after(message, "unexpected ");
  if (unexpected == "end of input") {
    return {"die Datei endet, bevor das JSON vollständig ist",
            "Prüfe, ob jede geöffnete Klammer { oder [ wieder geschlossen wird und jeder Text sein zweites "
            "Anführungszeichen hat"};
  }
  // substr(1, 1) takes the bracket from between its quotes: "'}'" gives "}".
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
  // Any other token the parser named is quoted as it stands.
  if (!unexpected.empty()) {
    return {"ungültiges JSON: unerwartet " + unexpected,
            "Oft fehlt an der Stelle davor ein Komma, ein Doppelpunkt oder ein Anführungszeichen"};
  }
  return {"ungültiges JSON", "Prüfe die Stelle auf fehlende Kommas, Klammern und Anführungszeichen"};
}

// Whole-file faults carry no line or column.
void report_unusable(const fs::path& file, std::string reason, std::string_view fix) {
  report({.file = shown_name(file), .reason = std::move(reason), .fix = std::string(fix)});
}

}  // namespace

// The relative form is used only when it is not empty and does not climb out with "..":
// "/w/res/a.json" against "/w" gives "res/a.json", and generic_string writes forward slashes.
std::string shown_name(const fs::path& file) {
  const fs::path normal = file.lexically_normal();
  const fs::path relative = normal.lexically_relative(world_dir());
  if (!relative.empty() && *relative.begin() != "..") return relative.generic_string();
  return normal.string();
}

TextPosition position_of(const std::string& text, std::size_t offset) {
  TextPosition at;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++at.line;
      at.column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++at.column;  // count characters, not the continuation bytes of UTF-8
    }
  }
  return at;
}

// Syntax and encoding faults are already reported inside parse_json_text, so a failed parse is
// passed on as nothing.
std::optional<nlohmann::ordered_json> read_json_object(const fs::path& file) {
  const FileText read = read_file_text(file);
  switch (read.problem) {
    case FileProblem::none: break;
    case FileProblem::missing: return std::nullopt;
    case FileProblem::folder:
      report_unusable(file, "ist ein Ordner, keine Datei", "Benenne den Ordner um");
      return std::nullopt;
    case FileProblem::unreadable:
      report_unusable(file, "kann nicht geöffnet werden", "Prüfe, ob die Datei gelesen werden darf");
      return std::nullopt;
  }
  // The text is not null here, because the problem is none.
  auto parsed = parse_json_text(*read.text, shown_name(file));
  if (parsed && !parsed->is_object()) {
    report_unusable(file, std::string("die oberste Ebene ist kein Objekt { … }, sondern ") + parsed->type_name(),
                    "Setze den Inhalt der Datei in geschweifte Klammern { … }");
    return std::nullopt;
  }
  return parsed;
}

// Each failure is reported once and then gives nothing; ordered_json keeps the keys in the file's
// order.
std::optional<nlohmann::ordered_json> parse_json_text(const std::string& text, const std::string& shown_file) {
  // An editor that saved the file in another encoding would otherwise read as a syntax error at the first umlaut.
  if (const auto encoding = find_encoding_fault(text)) {
    const TextPosition at = position_of(text, encoding->offset);
    report({.file = shown_file,
            .line = at.line,
            .column = at.column,
            .reason = "die Datei ist nicht als UTF-8 gespeichert, vermutlich " + encoding->encoding +
                      (encoding->character.empty() ? std::string() : " (hier steht \"" + encoding->character + "\")"),
            .fix = "Speichere sie als UTF-8, im Editor unter \"Speichern unter\" mit der Kodierung UTF-8"});
    return std::nullopt;
  }
  try {
    return nlohmann::ordered_json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // The parser counts the byte it stopped at from 1.
    const TextPosition at = position_of(text, e.byte > 0 ? e.byte - 1 : 0);
    // The explanation is built from e.what(), which starts with the parser's own prefix before
    // "unexpected".
    SyntaxExplanation explanation = explain(e.what());
    report({.file = shown_file,
            .line = at.line,
            .column = at.column,
            .reason = std::move(explanation.reason),
            .fix = std::move(explanation.fix)});
  } catch (const nlohmann::json::exception&) {  // a number beyond what a double holds
    report({.file = shown_file, .reason = "ungültiges JSON: eine Zahl ist zu groß", .fix = "Schreibe die Zahl kleiner"});
  }
  // Only reached after one of the two catches has reported.
  return std::nullopt;
}

}  // namespace content
