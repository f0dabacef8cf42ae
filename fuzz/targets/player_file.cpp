// Loading a player whose file holds arbitrary bytes: the store must either take the record (and bring it in line
// with the book files) or keep the file aside and start afresh, and every getter must answer afterwards.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "../fuzz_input_file.hpp"
#include "data/game.hpp"
#include "engine/paths.hpp"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static const fs::path data_home = fs::temp_directory_path() / "funkelwerk-fuzz-player";
  fs::create_directories(data_home);
  setenv("XDG_DATA_HOME", data_home.c_str(), 1);
  engine::set_app_root(FUNKELWERK_FUZZ_ROOT);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fs::path file = engine::user_data_dir("Funkelwerk") / "fuzz.player";
  write_fuzz_input(file, data, size);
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
  return 0;
}
