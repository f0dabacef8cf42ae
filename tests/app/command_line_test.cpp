/*
 * Checks `parse_command_line` against two tables and checks the help text. Each list in ACCEPTED
 * must parse to a request equal to one built by the helpers below. Each list in REFUSED must give
 * no request and an error containing the given German piece. The expected requests start from
 * `asking` and only set the fields a case needs, so the equality check also covers every field
 * left at its default.
 */
#include "app/command_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using app::Action;
using app::parse_command_line;
using app::Request;

namespace {

// Only action, world and csv are set; every other field keeps Request's default. For example,
// `asking(Action::play)` expects play with no world and csv false.
Request asking(Action action, std::optional<std::filesystem::path> world = std::nullopt, bool csv = false) {
  Request request;
  request.action = action;
  request.world = std::move(world);
  request.csv = csv;
  return request;
}

// The world may be absent, as for `--preview data/quiz_01.json`, which expects the preview action
// with a file and no folder.
Request previewing(std::optional<std::filesystem::path> world, std::filesystem::path file) {
  Request request = asking(Action::preview, std::move(world));
  request.preview_file = std::move(file);
  return request;
}

// Expects the report action with tasks on and no world; csv is the only thing that varies between
// the two report cases.
Request reporting_tasks(bool csv) {
  Request request = asking(Action::report, std::nullopt, csv);
  request.tasks = true;
  return request;
}

// One row of ACCEPTED: an argument list and the exact request its parse must equal.
struct Accepted {
  std::vector<std::string> arguments;
  Request request;
};

// Each argument list and the request it must give.
const std::vector<Accepted> ACCEPTED = {
    {{}, asking(Action::play)},
    {{"--world", "welt"}, asking(Action::play, "welt")},
    {{"--world=welt"}, asking(Action::play, "welt")},
    {{"--world", "-welt"}, asking(Action::play, "-welt")},
    {{"--help"}, asking(Action::help)},
    {{"-h"}, asking(Action::help)},
    {{"--world", "welt", "--help"}, asking(Action::help)},
    {{"--preview"}, asking(Action::preview)},
    {{"--preview", "welt"}, asking(Action::preview, "welt")},
    {{"--preview=welt"}, asking(Action::preview, "welt")},
    {{"--preview", "--world", "welt"}, asking(Action::preview, "welt")},
    {{"--preview", "welt", "data/book_02_01.json"}, previewing("welt", "data/book_02_01.json")},
    {{"--preview", "welt", "anleitung"}, previewing("welt", "anleitung")},
    {{"--preview", "data/quiz_01.json"}, previewing(std::nullopt, "data/quiz_01.json")},
    {{"--preview=data/quiz_01.json", "--world", "welt"}, previewing("welt", "data/quiz_01.json")},
    {{"--world", "welt", "--preview", "/tmp/welt/data/diplom.json"}, previewing("welt", "/tmp/welt/data/diplom.json")},
    {{"--report", "--tasks"}, reporting_tasks(false)},
    {{"--tasks", "--csv", "--report"}, reporting_tasks(true)},
    {{"--report"}, asking(Action::report)},
    {{"--csv", "--report"}, asking(Action::report, std::nullopt, true)},
    {{"--world", "welt", "--report", "--csv"}, asking(Action::report, "welt", true)},
};

// Each argument list that must be refused, and a piece of the German message that says why.
const std::vector<std::pair<std::vector<std::string>, std::string>> REFUSED = {
    {{"--wrold", "welt"}, "Unbekannte Option „--wrold“"},
    {{"--help", "--bunt"}, "Unbekannte Option „--bunt“"},
    {{"welt"}, "Unerwartetes Argument „welt“"},
    {{"--world"}, "Nach „--world“ fehlt der Ordner"},
    {{"--world="}, "Nach „--world“ fehlt der Ordner"},
    {{"--world", "a", "--world", "b"}, "zweimal"},
    {{"--help=ja"}, "„--help“ nimmt keinen Wert"},
    {{"--preview", "a", "b", "c"}, "Unerwartetes Argument „c“"},
    {{"--preview", "a.json", "--preview", "b.json"}, "schon eine Datei"},
    {{"--tasks"}, "„--tasks“ gilt nur zusammen mit „--report“"},
    {{"--preview", "a", "--world", "b"}, "zweimal"},
    {{"--preview", "--report"}, "„--preview“ und „--report“ lassen sich nicht verbinden"},
    {{"--csv"}, "„--csv“ gilt nur zusammen mit „--report“"},
    {{"--preview", "--csv"}, "„--csv“ gilt nur zusammen mit „--report“"},
};

}  // namespace

TEST(CommandLine, AcceptedArgumentListsGiveTheirRequest) {
  for (const Accepted& accepted : ACCEPTED) {
    const auto parsed = parse_command_line(accepted.arguments);
    // ASSERT stops the whole test at the first list that fails to parse, so later rows go
    // unchecked until it passes. The message shows the list and the parser's own error.
    ASSERT_TRUE(parsed.request) << testing::PrintToString(accepted.arguments) << ": " << parsed.error;
    EXPECT_EQ(*parsed.request, accepted.request) << testing::PrintToString(accepted.arguments);
  }
}

TEST(CommandLine, RefusedArgumentListsSayWhyInGerman) {
  for (const auto& [arguments, reason] : REFUSED) {
    const auto parsed = parse_command_line(arguments);
    EXPECT_FALSE(parsed.request) << testing::PrintToString(arguments);
    // A substring search, so the full message may carry more words than the listed piece. For
    // example, "zweimal" is enough to match the message for a folder given twice.
    EXPECT_NE(parsed.error.find(reason), std::string::npos)
        << testing::PrintToString(arguments) << ": " << parsed.error;
  }
}

TEST(CommandLine, HelpNamesEveryOptionWithItsArgument) {
  // The name passed here must come back right after "Aufruf:". Each option must appear with its
  // argument written exactly as listed.
  const std::string text = app::usage_text("funkelwerk");
  for (const char* line :
       {"Aufruf: funkelwerk", "--help, -h", "--world ORDNER", "--preview [ORDNER] [DATEI]", "--report", "--tasks",
        "--csv"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " fehlt in:\n" << text;
}
