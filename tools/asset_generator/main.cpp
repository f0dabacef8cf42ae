// funkelwerk_assets: draws the demo world's tileset, avatars, sounds and maps, and the desktop icon.
//
//   funkelwerk_assets [res-folder]                     write everything (default: the repository's res)
//   funkelwerk_assets --preview <out> [res-folder]     draw each map of res into <out>/<map>.png
//
// The output is reproducible: a second run writes byte-identical files.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "generator.hpp"

namespace {

std::filesystem::path repository_res() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "res";
}

void print(const assets::Summary& lines) {
  for (const auto& line : lines) std::cout << line << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "--preview") {
      if (argc < 3) {
        std::cerr << "usage: funkelwerk_assets --preview <out> [res-folder]\n";
        return 2;
      }
      print(assets::render_previews(argc > 3 ? argv[3] : repository_res(), argv[2]));
      return 0;
    }
    const std::filesystem::path res = first.empty() ? repository_res() : std::filesystem::path(first);
    print(assets::write_tileset(res));
    print(assets::write_avatars(res));
    print(assets::write_sounds(res));
    print(assets::write_maps(res));
    print(assets::write_emblem(res.parent_path() / "packaging" / "icons"));
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "funkelwerk_assets: " << e.what() << '\n';
    return 1;
  }
}
