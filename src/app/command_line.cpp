/*
 * Turns the program's arguments into a Request, or into a German error message, and writes the
 * help text from the same option table. Each entry of OPTIONS gives its name, the form of its
 * value and a function that writes into the request. parse_command_line finds each option,
 * collects up to two values, calls apply and then apply_file, and afterwards checks that at most
 * one action was chosen and that --csv and --tasks come with --report. usage_text pads each
 * option's heading to a shared column and puts continuation lines of the description under it.
 */
#include "app/command_line.hpp"

#include <algorithm>
#include <array>
#include <sstream>

#include "content/catalogue.hpp"

namespace app {

namespace {

// `optional_folder_and_file`: up to two values, a folder and then a file; a single value that names a JSON file
// is the file.
enum class Argument { none, folder, optional_folder, optional_folder_and_file };

// How an option changes the request: its value (when it takes one) in, a German error out ("" for none).
using Apply = std::string (*)(Request& request, const std::optional<std::string>& value);

// apply is always called, with nullopt when no value was given; apply_file is called only when a
// file was found.
struct Option {
  std::string_view name;
  std::string_view alias;  // "" for none
  Argument argument;
  std::string_view description;  // German; "\n" starts a continuation line in the help text
  Apply apply;
  Apply apply_file = nullptr;  // for the file of `optional_folder_and_file`
};

// No folder changes nothing. A second folder is refused, whether it comes from --world or from the
// folder of --preview or --check.
std::string choose_world(Request& request, const std::optional<std::string>& folder) {
  if (!folder) return "";
  if (request.world) return "Der Ordner der Welt ist zweimal angegeben; bitte nur einen nennen.";
  request.world = std::filesystem::path(*folder);
  return "";
}

// In the order of the help text: what runs instead of the game, what adjusts it, and the help itself.
constexpr std::array OPTIONS{
    Option{"--preview", "", Argument::optional_folder_and_file,
           "Zeigt die Welt (im ORDNER oder die mitgelieferte) als Spieler „Vorschau“:\n"
           "alle Hausschlüssel, jedes Tor und jedes Buch in beliebiger Reihenfolge.\n"
           "Nichts wird gespeichert. Ein Buch wird bei jedem Öffnen neu gelesen.\n"
           "Mit DATEI (z. B. data/book_02_01.json, relativ zum Ordner der Welt) öffnet\n"
           "sich gleich dieses Buch, Quiz oder diese Seite; Esc führt an seine Stelle\n"
           "in der Welt. F3 zeigt alle Bücher, Quizze und Seiten zum Öffnen.",
           [](Request& request, const std::optional<std::string>& folder) {
             // Sets the action even without a folder, so "--preview" alone previews the built-in
             // world.
             request.action = Action::preview;
             return choose_world(request, folder);
           },
           [](Request& request, const std::optional<std::string>& file) {
             request.action = Action::preview;
             // Only records the path; the check for a second file happens in parse_command_line
             // before this runs.
             if (file) request.preview_file = std::filesystem::path(*file);
             return std::string();
           }},
    Option{"--check", "", Argument::optional_folder,
           "Prüft die Welt (im ORDNER oder die mitgelieferte), ohne ein Fenster zu öffnen,\n"
           "und nennt jedes Problem mit Datei und Zeile. Status 0 ohne Fehler, sonst 1.",
           [](Request& request, const std::optional<std::string>& folder) {
             request.action = Action::check;
             return choose_world(request, folder);
           }},
    Option{"--report", "", Argument::none,
           "Zeigt den Fortschritt aller Spieler, eine Zeile je Spieler. Ändert nichts.",
           [](Request& request, const std::optional<std::string>&) {
             request.action = Action::report;
             return std::string();
           }},
    Option{"--world", "", Argument::folder,
           "Spielt die Welt im ORDNER (aufgebaut wie „res“) statt der mitgelieferten.\n"
           "Gilt auch für --preview und --report.",
           choose_world},
    Option{"--tasks", "", Argument::none,
           "Mit --report: eine Zeile je Aufgabe jedes Buches: wie viele Spieler sie\n"
           "gelöst haben, die falschen Antworten vor der richtigen im Mittel und wer\n"
           "sie noch nicht gelöst hat.",
           [](Request& request, const std::optional<std::string>&) {
             request.tasks = true;
             return std::string();
           }},
    Option{"--csv", "", Argument::none,
           "Mit --report: die Liste als CSV (Felder durch Kommas getrennt),\n"
           "z. B. für eine Tabellenkalkulation.",
           [](Request& request, const std::optional<std::string>&) {
             request.csv = true;
             return std::string();
           }},
    Option{"--help", "-h", Argument::none, "Zeigt diese Hilfe.",
           [](Request& request, const std::optional<std::string>&) {
             request.action = Action::help;
             return std::string();
           }},
};

// An empty alias never matches, so only "--help" has a second name.
const Option* find_option(std::string_view name) {
  const auto found = std::find_if(OPTIONS.begin(), OPTIONS.end(), [name](const Option& option) {
    return option.name == name || (!option.alias.empty() && option.alias == name);
  });
  return found == OPTIONS.end() ? nullptr : &*found;
}

std::string quoted(std::string_view text) { return "„" + std::string(text) + "“"; }

// The form of the value shown in the help text, one per Argument.
std::string_view placeholder(Argument argument) {
  switch (argument) {
    case Argument::none: return "";
    case Argument::folder: return "ORDNER";
    case Argument::optional_folder: return "[ORDNER]";
    case Argument::optional_folder_and_file: return "[ORDNER] [DATEI]";
  }
  return "";
}

// Any leading dash counts, so "-x" is read as an option, not as a value.
bool looks_like_option(std::string_view argument) { return argument.starts_with("-"); }

// Decides whether a lone value after --preview is a book file rather than a world folder.
bool names_json_file(std::string_view argument) { return argument.ends_with(content::JSON_SUFFIX); }

bool takes_optional_value(Argument argument) {
  return argument == Argument::optional_folder || argument == Argument::optional_folder_and_file;
}

ParsedCommandLine failure(std::string message) { return ParsedCommandLine{std::nullopt, std::move(message)}; }

}  // namespace

// Stops at the first error it finds. All checks that involve several options run after the loop,
// so the order of options does not matter.
ParsedCommandLine parse_command_line(const std::vector<std::string>& arguments) {
  Request request;
  bool help_wanted = false;
  std::string_view chosen_action;  // the option that set the action, for the message when two are given
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string_view argument = arguments[index];
    // A plain word gets here only if no option before it took it as a value, so it is stray.
    if (!looks_like_option(argument))
      return failure("Unerwartetes Argument " + quoted(argument) + ": Optionen beginnen mit „--“.");
    // "--world=DIR" is the same as "--world DIR".
    const std::size_t equals = argument.find('=');
    // Without "=", the substring is the whole argument.
    const std::string_view name = argument.substr(0, equals);
    const Option* option = find_option(name);
    // The name is compared whole, so "--rep" is unknown, not short for --report.
    if (option == nullptr) return failure("Unbekannte Option " + quoted(name) + ".");

    std::optional<std::string> value;
    // With "=" the value is taken even when empty: "--check=res" gives "res" and "--csv=1" is
    // refused. Without "=", --world takes the next argument even if it starts with "-", while
    // --check and --preview leave a following option alone.
    if (equals != std::string_view::npos) {
      if (option->argument == Argument::none) return failure(quoted(name) + " nimmt keinen Wert.");
      value = std::string(argument.substr(equals + 1));
    } else if (option->argument != Argument::none && index + 1 < arguments.size() &&
               (!takes_optional_value(option->argument) || !looks_like_option(arguments[index + 1]))) {
      value = arguments[++index];
    }
    // "--world" at the end, or "--world=", has no folder.
    if (option->argument == Argument::folder && (!value || value->empty()))
      return failure("Nach " + quoted(name) + " fehlt der Ordner.");
    // "--check=" then means the same as "--check".
    if (value && value->empty()) value.reset();

    // A second value, or a single one that names a JSON file, is the option's file.
    std::optional<std::string> file;
    // "--preview book.json" gives only a file; "--preview welt data/x.json" gives a folder and a
    // file. With "=" there is never a second value.
    if (option->argument == Argument::optional_folder_and_file && value) {
      if (equals == std::string_view::npos && index + 1 < arguments.size() &&
          !looks_like_option(arguments[index + 1])) {
        file = arguments[++index];
      } else if (names_json_file(*value)) {
        file = std::move(value);
        value.reset();
      }
    }

    // Kept so the code can tell whether this option changed the action.
    const Action before = request.action;
    if (const std::string error = option->apply(request, value); !error.empty()) return failure(error);
    if (file) {
      // A second file is refused, even from a repeated --preview.
      if (request.preview_file) return failure("Es ist schon eine Datei angegeben; bitte nur eine nennen.");
      if (const std::string error = option->apply_file(request, file); !error.empty()) return failure(error);
    }
    // Help does not count as an action: the earlier action is restored, so "--check --help" raises
    // no conflict.
    if (request.action == Action::help) {
      help_wanted = true;
      request.action = before;
    } else if (request.action != before) {
      // Only the first change away from play is allowed, so "--check --report" fails. Repeating
      // the same option, as in "--report --report", leaves the action unchanged and passes.
      if (before != Action::play)
        return failure("Die Optionen " + quoted(chosen_action) + " und " + quoted(option->name) +
                       " lassen sich nicht verbinden.");
      chosen_action = option->name;
    }
  }
  // Help answers whatever else was asked, as long as every option was understood.
  if (help_wanted) {
    // A fresh Request, so every other setting is dropped when help is wanted.
    Request help;
    help.action = Action::help;
    return ParsedCommandLine{help, ""};
  }
  // --csv and --tasks are checked after the loop, so "--csv --report" passes as well.
  if (request.csv && request.action != Action::report) return failure("„--csv“ gilt nur zusammen mit „--report“.");
  if (request.tasks && request.action != Action::report)
    return failure("„--tasks“ gilt nur zusammen mit „--report“.");
  return ParsedCommandLine{request, ""};
}

// Headings are ASCII, so their byte size is their printed width.
std::string usage_text(std::string_view program_name) {
  std::size_t column = 0;
  const auto head = [](const Option& option) {
    std::string text(option.name);
    if (!option.alias.empty()) text += ", " + std::string(option.alias);
    if (option.argument != Argument::none) text += " " + std::string(placeholder(option.argument));
    return text;
  };
  for (const Option& option : OPTIONS) column = std::max(column, head(option).size());
  // Four spaces past the widest heading, so at least four blanks separate every heading from its
  // text.
  column += 4;

  std::ostringstream text;
  text << "Aufruf: " << program_name << " [OPTION …]\n\n"
       << "Funkelwerk, ein Lernabenteuer. Ohne Option startet das Spiel mit der mitgelieferten Welt.\n\n"
       << "Optionen:\n";
  for (const Option& option : OPTIONS) {
    const std::string first = "  " + head(option);
    // The two-space indent is part of `first`, so the padding is column + 2 minus its size.
    text << first << std::string(column + 2 - first.size(), ' ');
    std::string_view description = option.description;
    // Each "\n" ends a line and indents the next by column + 2, so continuation lines begin under
    // the first line's text.
    for (std::size_t line_end; (line_end = description.find('\n')) != std::string_view::npos;) {
      text << description.substr(0, line_end) << '\n' << std::string(column + 2, ' ');
      description.remove_prefix(line_end + 1);
    }
    text << description << '\n';
  }
  return text.str();
}

}  // namespace app
