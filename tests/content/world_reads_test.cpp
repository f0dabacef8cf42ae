// A world is read from disk once: loading it (with its check), loading a player and opening every book, quiz and
// page opens each content file and map at most once. The operating system counts the openings, so no reader can
// slip past the count.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "content/catalogue.hpp"
#include "content/file_text.hpp"
#include "harness/harness.hpp"
#include "harness/temp_dir.hpp"
#include "screens/book_view.hpp"
#include "screens/help_view.hpp"
#include "screens/quiz_view.hpp"
#include "screens/world_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// Counts the openings of the files in some folders, by "folder/file".
class OpeningCounter {
 public:
  OpeningCounter() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
  ~OpeningCounter() { close(fd_); }
  OpeningCounter(const OpeningCounter&) = delete;
  OpeningCounter& operator=(const OpeningCounter&) = delete;

  void watch(const fs::path& folder) {
    const int watch = inotify_add_watch(fd_, folder.c_str(), IN_OPEN);
    ASSERT_GE(watch, 0) << folder;
    folders_[watch] = folder.filename().string();
  }

  const std::map<std::string, int>& counts() {
    alignas(inotify_event) std::array<char, 64 * 1024> buffer{};
    for (ssize_t length; (length = read(fd_, buffer.data(), buffer.size())) > 0;) {
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
        if (event->len > 0 && !(event->mask & IN_ISDIR)) ++counts_[folders_[event->wd] + "/" + event->name];
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return counts_;
  }

 private:
  int fd_;
  std::map<int, std::string> folders_;
  std::map<std::string, int> counts_;
};

TEST(WorldReads, EachContentFileAndMapIsOpenedOnceInAGame) {
  TempDir world("funkelwerk-reads");
  fs::copy(fs::path(FUNKELWERK_FIXTURES) / "check_world", world.path(), fs::copy_options::recursive);
  // Files saved a moment ago are read again each time, in case they change within the clock's tick; a world
  // being played was saved long before.
  for (const auto& entry : fs::recursive_directory_iterator(world.path())) {
    fs::last_write_time(entry.path(), fs::file_time_type::clock::now() - std::chrono::hours(1));
  }
  OpeningCounter openings;
  for (const char* folder : {"data", "maps", "tiles"}) openings.watch(world.path() / folder);

  Harness harness{world.path()};
  const content::WorldDirScope scope(world.path());
  testing::internal::CaptureStderr();  // the fixture's faults are said as usual; they are not what counts here
  start_game_as(harness, "Mia");
  for (const auto& entry : fs::directory_iterator(world.path() / "data")) {
    const std::string name = entry.path().filename().string();
    if (const auto book = content::book_of_file(name)) {
      screens::BookView view(book->room_nr, book->book_nr);
    } else if (const auto room = content::quiz_of_file(name)) {
      screens::QuizView view(*room);
    } else if (name.starts_with("help_") || name.starts_with("info_")) {
      screens::HelpView view(name, nullptr);
    }
  }

  testing::internal::GetCapturedStderr();
  const auto& counts = openings.counts();
  EXPECT_TRUE(counts.contains("data/book_01_01.json") && counts.contains("maps/city.json")) << "nothing was counted";
  for (const auto& [file, count] : counts) {
    if (file.ends_with(".json")) {
      EXPECT_EQ(count, 1) << file;
    }
  }
}

// An author who saves a file while previewing reads the new text at the next opening, whether the file grew or
// kept its size within the clock's tick; a pipe in place of a file is refused rather than waited on.
TEST(WorldReads, AFileSavedAgainIsReadAgainAndNoPipeIsWaitedOn) {
  TempDir folder("funkelwerk-reads");
  const fs::path file = folder.path() / "book_01_01.json";
  const auto save = [&](const std::string& text) { std::ofstream(file, std::ios::binary) << text; };
  save("{\"Titel\": \"A\"}");
  EXPECT_EQ(*content::read_file_text(file).text, "{\"Titel\": \"A\"}");
  save("{\"Titel\": \"B\"}");
  EXPECT_EQ(*content::read_file_text(file).text, "{\"Titel\": \"B\"}");
  save("{\"Titel\": \"Neu\"}");
  EXPECT_EQ(*content::read_file_text(file).text, "{\"Titel\": \"Neu\"}");
  fs::remove(file);
  EXPECT_EQ(content::read_file_text(file).problem, content::FileProblem::missing);
  EXPECT_EQ(content::read_file_text(folder.path()).problem, content::FileProblem::folder);
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  EXPECT_EQ(content::read_file_text(file).problem, content::FileProblem::unreadable) << "a pipe is not waited on";
}

}  // namespace
