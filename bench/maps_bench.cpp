// Map loading and drawing costs: loading the shipped maps (the test fixtures while none are shipped) and
// drawing a map of city size through the headless software renderer, with the camera over the map and away
// from it (the latter is the bare cost of culling every tile).

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "check/world_check.hpp"
#include "content/catalogue.hpp"
#include "content/fault.hpp"
#include "engine/texture.hpp"
#include "engine/window.hpp"
#include "world/game_map.hpp"
#include "world/map_load_error.hpp"
#include "world/map_loader.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path SOURCE_ROOT = FUNKELWERK_SOURCE_ROOT;

std::vector<fs::path> json_files_in(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() == ".json") files.push_back(it->path());
  }
  return files;
}

std::vector<fs::path> maps_to_load() {
  std::vector<fs::path> files = json_files_in(SOURCE_ROOT / "res" / "maps");
  return files.empty() ? json_files_in(SOURCE_ROOT / "tests" / "fixtures" / "maps" / "kinds") : files;
}

void BM_LoadAllMaps(benchmark::State& state) {
  const std::vector<fs::path> files = maps_to_load();
  for (auto _ : state) {
    engine::Texture::clear_cache();  // a start of the game reads every picture once
    for (const fs::path& file : files) {
      try {
        benchmark::DoNotOptimize(world::load_map(file));
      } catch (const world::MapLoadError& e) {
        state.SkipWithError(e.what());
        return;
      }
    }
  }
  state.counters["maps"] = static_cast<double>(files.size());
}
BENCHMARK(BM_LoadAllMaps)->Unit(benchmark::kMillisecond);

// Reading the shipped world as the start screen does before a player can start: every map loaded, then the world
// checked. Each round reads a fresh copy, saved long ago as a world in use is, so that nothing a round read
// before is still at hand.
void BM_LoadAndCheckTheWorld(benchmark::State& state) {
  const fs::path copy = fs::temp_directory_path() / ("funkelwerk-bench-world-" + std::to_string(::getpid()));
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(copy);
    fs::copy(SOURCE_ROOT / "res", copy, fs::copy_options::recursive);
    for (const auto& entry : fs::recursive_directory_iterator(copy)) {
      fs::last_write_time(entry.path(), fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    engine::Texture::clear_cache();
    const content::WorldDirScope world(copy);
    world::MapLoader loader;
    state.ResumeTiming();
    world::MapLoadStep step;
    while (!(step = loader.next()).done) {
    }
    const content::FaultCollector faults;
    benchmark::DoNotOptimize(check::check_world(copy, step.map_list.get()));
  }
  fs::remove_all(copy);
}
BENCHMARK(BM_LoadAndCheckTheWorld)->Unit(benchmark::kMillisecond);

// A 48 x 32 map like the city: ground everywhere, then decoration, walls and roofs over part of it
// (about 5,000 tiles in all).
fs::path write_city_sized_map() {
  constexpr int WIDTH = 48;
  constexpr int HEIGHT = 32;
  std::mt19937 random(7);
  const auto layer = [&](const char* name, int percent) {
    std::vector<int> data(WIDTH * HEIGHT);
    for (int& cell : data) cell = static_cast<int>(random() % 100) < percent ? 1 + static_cast<int>(random() % 4) : 0;
    return nlohmann::json{{"type", "tilelayer"}, {"name", name}, {"width", WIDTH}, {"height", HEIGHT}, {"data", data}};
  };
  const nlohmann::json map{
      {"orientation", "orthogonal"},
      {"width", WIDTH},
      {"height", HEIGHT},
      {"tilewidth", 32},
      {"tileheight", 32},
      {"tilesets",
       {{{"firstgid", 1},
         {"image", (SOURCE_ROOT / "tests/fixtures/maps/tiles/tiles.png").string()},
         {"tilewidth", 32},
         {"tileheight", 32},
         {"tilecount", 4},
         {"columns", 2}}}},
      {"layers", {layer("ground", 100), layer("deco", 60), layer("blocking", 40), layer("roof", 25)}}};
  const fs::path file = fs::temp_directory_path() / "funkelwerk_bench_city.json";
  std::ofstream(file) << map.dump();
  return file;
}

void draw_scene(benchmark::State& state, float camera_x, float camera_y) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const world::GameMap map = world::load_map(write_city_sized_map());
  engine::Window window(engine::Window::Options{1280, 720, "bench", true});
  engine::Renderer& renderer = window.renderer();
  for (auto _ : state) {
    renderer.clear({0, 0, 0});
    renderer.set_offset(camera_x, camera_y);
    map.scene.draw(renderer);
  }
  std::size_t tiles = 0;
  for (const world::SceneLayer& layer : map.scene.layers()) tiles += layer.drawn ? layer.drawn->size() : 0;
  state.counters["tiles"] = static_cast<double>(tiles);
}

void BM_DrawCitySizedMapAroundThePlayer(benchmark::State& state) { draw_scene(state, 120, 150); }
BENCHMARK(BM_DrawCitySizedMapAroundThePlayer)->Unit(benchmark::kMillisecond);

void BM_CullCitySizedMapOutOfView(benchmark::State& state) { draw_scene(state, -5000, -5000); }
BENCHMARK(BM_CullCitySizedMapOutOfView)->Unit(benchmark::kMicrosecond);

}  // namespace
