#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <linux/magic.h>
#include <sys/vfs.h>

#include "engine/paths.hpp"
#include "store/game.hpp"

using store::gd;

namespace fs = std::filesystem;

namespace {

// Loading a player is dominated by how the disk treats a replaced file, so it is measured on a real disk: the
// system's temporary folder unless that lives in memory, then the build tree.
fs::path disk_folder() {
  struct statfs info {};
  const fs::path temporary = fs::temp_directory_path();
  if (statfs(temporary.c_str(), &info) == 0 && info.f_type != TMPFS_MAGIC) return temporary;
  return fs::path(FUNKELWERK_SOURCE_ROOT) / "build";
}

// A temporary content root with books "01" to "09" in rooms "01" to "09", five tasks each, and a data folder
// that already holds a player who has met all of them.
class FullWorld {
 public:
  FullWorld() {
    std::string pattern = (disk_folder() / "funkelwerk-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder: " + pattern);
    root_ = pattern;
    fs::create_directories(root_ / "res" / "data");
    for (int room = 1; room <= 9; ++room) {
      for (int book = 1; book <= 9; ++book) {
        const std::string name = "book_0" + std::to_string(room) + "_0" + std::to_string(book) + ".json";
        std::ofstream(root_ / "res" / "data" / name)
            << R"({"Titel": "Buch", "Aufgaben": [{"Typ": "Frage"}, {"Typ": "Frage"}, {"Typ": "Memory"},)"
               R"( {"Typ": "Puzzle"}, {"Typ": "Wortsuche"}]})";
      }
    }
    engine::set_app_root(root_);
    setenv("XDG_DATA_HOME", (root_ / "home").c_str(), 1);
    gd.reset();
    gd.init_player("Bench");
    gd.set_task("05", "05", 2);
  }
  ~FullWorld() {
    gd.reset();
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  FullWorld(const FullWorld&) = delete;
  FullWorld& operator=(const FullWorld&) = delete;

 private:
  fs::path root_;
};

// Choosing an existing player: read the file, sync it with 81 book files, write it once.
void BM_LoadExistingPlayer(benchmark::State& state) {
  const FullWorld world;
  for (auto _ : state) gd.init_player("Bench");
}
BENCHMARK(BM_LoadExistingPlayer)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

void BM_AdjustGameData(benchmark::State& state) {
  const FullWorld world;
  for (auto _ : state) gd.adjust_game_data();
}
BENCHMARK(BM_AdjustGameData)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

}  // namespace
