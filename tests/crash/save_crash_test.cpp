// A player file must survive the program being killed in the middle of a save: what is left is always the old
// or the new file, complete, and a half-written temporary file never shows up as a player.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "harness/temp_dir.hpp"
#include "store/json_file.hpp"

using store::read_json_file;

extern char** environ;

namespace {

using testing_support::TempDir;
using testing_support::write_text;

// Starts the saving loop and returns once it has saved at least once (it says so on its output).
pid_t start_saving(const std::filesystem::path& root, const std::filesystem::path& data_home, FILE** output) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  std::vector<std::string> env_strings{"XDG_DATA_HOME=" + data_home.string()};
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (std::string(*entry).rfind("XDG_DATA_HOME=", 0) != 0) env_strings.emplace_back(*entry);
  }
  std::vector<char*> env;
  for (auto& entry : env_strings) env.push_back(entry.data());
  env.push_back(nullptr);
  std::string program = FUNKELWERK_SAVE_STRESS;
  std::string root_arg = root.string();
  char* argv[] = {program.data(), root_arg.data(), nullptr};
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, env.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);
  *output = fdopen(pipe_ends[0], "r");
  if (spawned != 0) return -1;
  char line[32];
  if (std::fgets(line, sizeof line, *output) == nullptr) return -1;
  return pid;
}

TEST(SaveCrash, KilledAtRandomMomentsLeavesACompletePlayerFile) {
  TempDir root("funkelwerk-crash-root");
  TempDir data("funkelwerk-crash-data");
  write_text(root.path() / "res" / "data" / "book_01_01.json", R"({"Aufgaben": [{"Art": "Frage"}]})");
  const auto player_file = data.path() / "Funkelwerk" / "Kim.player";

  std::mt19937 random(2026);
  std::uniform_int_distribution<int> delay_us(0, 20'000);
  constexpr int KILLS = 400;
  for (int kill_number = 0; kill_number < KILLS; ++kill_number) {
    FILE* output = nullptr;
    const pid_t pid = start_saving(root.path(), data.path(), &output);
    ASSERT_GT(pid, 0) << "the saving loop did not start";
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    std::fclose(output);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving loop ended by itself";

    const auto contents = read_json_file(player_file);
    ASSERT_TRUE(contents.object.has_value()) << "kill " << kill_number << ": " << contents.error;
    const auto& record = *contents.object;
    // A new record holds its books and keys; the settings join it with their first change.
    ASSERT_TRUE(record.contains("books") && record["books"].is_object()) << "kill " << kill_number;
    ASSERT_TRUE(record.contains("room_keys") && record["room_keys"].is_object()) << "kill " << kill_number;
    if (record.contains("scale")) {
      ASSERT_TRUE(record["scale"].is_number_integer()) << "kill " << kill_number;
      ASSERT_GE(record["scale"].get<int>(), 50);
      ASSERT_LE(record["scale"].get<int>(), 200);
    }
  }

  // Whatever else the kills left in the folder, the only player file is Kim's.
  std::vector<std::string> players;
  for (const auto& entry : std::filesystem::directory_iterator(data.path() / "Funkelwerk")) {
    if (entry.path().extension() == ".player") players.push_back(entry.path().stem().string());
  }
  EXPECT_EQ(players, std::vector<std::string>{"Kim"});
}

}  // namespace
