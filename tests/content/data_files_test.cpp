/*
 * Checks which file the preview accepts, and how the world's data files are listed. The fixture
 * builds a temporary world holding a book, a quiz, two pages, a text note and a map. It also holds
 * a second folder named "daten", and it places one more page in a separate temporary folder. Paths
 * are judged after ".." is resolved, whether given relative or absolute. Only an existing .json
 * file inside the world's "data" folder is chosen, as a book, quiz or page, and every refusal
 * carries a German reason. The last test runs the whole app with a refused file and finds that
 * reason on stderr.
 */
#include "content/data_files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "app/command_line.hpp"
#include "app/launch.hpp"
#include "content/catalogue.hpp"
#include "harness/temp_dir.hpp"

using content::choose_data_file;
using content::DataFile;
using content::DataFileKind;

namespace {

using testing_support::TempDir;
using testing_support::write_text;

// A world with a book, a quiz, two pages, a note that is no page, and a map; and a page outside it.
class PreviewFiles : public ::testing::Test {
 protected:
  PreviewFiles() {
    for (const char* file : {"data/book_02_01.json", "data/quiz_01.json", "data/anleitung.json",
                             "data/city.json", "data/notiz.txt", "maps/city.json"})
      write_text(world() / file, "{}");
    // This page sits in its own temporary folder, so any path that reaches it has to leave the
    // world.
    write_text(outside_.path() / "data" / "diplom.json", "{}");
    // A sibling of "data" holding a book-shaped name; it is refused because only the folder named
    // "data" counts.
    std::filesystem::create_directories(world() / "daten");
    write_text(world() / "daten" / "book_01_01.json", "{}");
  }

  std::filesystem::path world() const { return dir_.path() / "welt"; }

  TempDir dir_{"funkelwerk-preview-files"};
  TempDir outside_{"funkelwerk-elsewhere"};
};

TEST_F(PreviewFiles, AFileNamedForThePreviewMustBeABookQuizOrPageOfTheWorld) {
  const struct {
    std::filesystem::path given;
    std::optional<DataFile> file;
    std::string reason;  // a piece of the German message when refused
  } cases[] = {
      {"data/book_02_01.json", DataFile{DataFileKind::book, "book_02_01.json"}, ""},
      {"data/../data/quiz_01.json", DataFile{DataFileKind::quiz, "quiz_01.json"}, ""},
      {"data/anleitung.json", DataFile{DataFileKind::page, "anleitung.json"}, ""},
      {"data/book_09_09.json", std::nullopt, "gibt es nicht"},
      {"data/notiz.txt", std::nullopt, "kein Buch, kein Quiz und keine Seite"},
      {"maps/city.json", std::nullopt, "kein Buch, kein Quiz und keine Seite"},
      {"daten/book_01_01.json", std::nullopt, "Ordner „data“"},
      {"../welt/../../" + outside_.path().filename().string() + "/data/diplom.json", std::nullopt,
       "liegt nicht im Ordner der Welt"},
      {outside_.path() / "data" / "diplom.json", std::nullopt, "liegt nicht im Ordner der Welt"},
  };
  for (const auto& c : cases) {
    const content::DataFileChoice choice = choose_data_file(c.given, world());
    EXPECT_EQ(choice.file, c.file) << c.given;
    if (!c.file) {
      EXPECT_NE(choice.error.find(c.reason), std::string::npos) << c.given << ": " << choice.error;
    }
  }
  // An absolute path into the world is as good as a relative one.
  EXPECT_EQ(choose_data_file(world() / "data" / "city.json", world()).file,
            (DataFile{DataFileKind::page, "city.json"}));
}

TEST_F(PreviewFiles, TheWorldsFilesAreListedBooksFirstThenQuizzesThenPages) {
  const content::WorldDirScope scope(world());
  EXPECT_EQ(content::world_data_files(),
            (std::vector<DataFile>{{DataFileKind::book, "book_02_01.json"},
                                   {DataFileKind::quiz, "quiz_01.json"},
                                   {DataFileKind::page, "anleitung.json"},
                                   {DataFileKind::page, "city.json"}}));
}

// Refused before any window opens, with the usage status and the reason in German.
TEST_F(PreviewFiles, ThePreviewOfAFileItCannotOpenEndsWithTheUsageStatus) {
  const content::WorldDirScope scope(content::world_dir());  // the run chooses the world; this restores it
  app::Request request;
  request.action = app::Action::preview;
  request.world = world();
  request.preview_file = "maps/city.json";
  std::ostringstream said;
  // Stderr is pointed at a string stream only for the run and is restored before the checks, so a
  // failed expectation prints as usual.
  std::streambuf* const before = std::cerr.rdbuf(said.rdbuf());
  const int status = app::run(request, "funkelwerk");
  std::cerr.rdbuf(before);
  EXPECT_EQ(status, app::USAGE_ERROR_STATUS);
  EXPECT_NE(said.str().find("kein Buch, kein Quiz und keine Seite"), std::string::npos) << said.str();
}

}  // namespace
