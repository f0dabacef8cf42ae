// Loading a player whose file holds arbitrary bytes: the store must either take the record (and bring it in line
// with the book files) or keep the file aside and start afresh, and every getter must answer afterwards.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../fuzz_input_file.hpp"
#include "content/fault.hpp"
#include "engine/paths.hpp"
#include "store/game.hpp"
#include "store/notices.hpp"

using store::gd;
using store::take_notices;

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Memory-backed where there is such a folder: every run saves, and a save on disk waits for the flush.
  std::error_code ec;
  const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
  static const fs::path data_home = base / ("funkelwerk-fuzz-player-" + std::to_string(getpid()));
  fs::create_directories(data_home);
  std::atexit([] { std::error_code ignored; fs::remove_all(data_home, ignored); });
  setenv("XDG_DATA_HOME", data_home.c_str(), 1);
  engine::set_app_root(FUNKELWERK_FUZZ_ROOT);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fs::path file = engine::user_data_dir("Funkelwerk") / "fuzz.player";
  write_fuzz_input(file, data, size);
  const content::FaultCollector faults;  // the book files' faults, dropped with each run
  gd.init_player("fuzz");
  gd.get_scale();
  gd.get_volume();
  gd.get_avatar();
  gd.get_final();
  gd.get_max_level();
  gd.has_all_tasks();
  gd.has_all_tasks("01", "01");
  gd.has_room_key("01");
  gd.set_task("01", "01", 0);
  gd.reset();
  fs::remove(file.string() + ".broken");
  take_notices();  // the game's screens take what a load told the learner; left here they would pile up
  return 0;
}
