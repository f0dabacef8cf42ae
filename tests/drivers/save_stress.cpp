// Keeps the store saving as fast as it can, the way a learner who changes settings and solves tasks makes it
// save, until it is killed. The crash test kills it at random moments and then reads what it left behind.
// Usage: funkelwerk_save_stress <content root>; the data folder comes from XDG_DATA_HOME.
#include <iostream>

#include "engine/paths.hpp"
#include "content/catalogue.hpp"
#include "store/game.hpp"

using store::gd;
using content::two_digits;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: funkelwerk_save_stress <content root>\n";
    return 2;
  }
  engine::set_app_root(argv[1]);
  gd.init_player("Kim");
  std::cout << "saving" << std::endl;
  for (unsigned long i = 0;; ++i) {
    gd.set_scale(50 + static_cast<int>(i % 151));
    gd.set_volume(static_cast<int>(i % 101));
    gd.set_room_key(two_digits(static_cast<int>(1 + i % 9)));
    if (i % 2 == 0) {
      gd.set_task("01", "01", 0);
    } else {
      gd.reset_task("01", "01", 0);
    }
  }
}
